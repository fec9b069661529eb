#pragma once
// The data that the domestic-employer portal automation types in and what it hands back: the
// employer with its employees, dependants, competences and calculations, and the result list.
// Built by the domestic registration process (or by the host for the payroll), read by the portal
// controller. Lists own their items.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/uRHTypes.h"
#include "framework/DateUtils.h"

namespace ondrel {

// Result of an employer, employee or dependant on the portal (ordinal 2: registered).
enum class TStatusRetornoSPEDSocial { srNenhum, srErro, srCadastrado, srIgnorado, srIntegradoDomestico };
// Status column value of a result: registered or integrated 1, ignored 2, any other 0.
int StatusRetornoToInt(TStatusRetornoSPEDSocial prStatus);

enum class TAvisoPrevioSPEDSocial { apNenhum, apIndenizado, apTrabalhado, apDescontado, apDispensado, apSemData };

// One weekday of the working schedule: start and end of the day and of its break ("hh:mm").
class TDiaSPEDSocial {
public:
    std::string FInicioJornada, FTerminoJornada, FInicioIntervalo, FTerminoIntervalo;
    int FDescricaoDia = 0;   // day number given by the controller (Monday 0 ... Sunday 6)
    bool GetTrabalhaNoDia() const { return !FInicioJornada.empty() && !FTerminoJornada.empty(); }
    // Adds a work period (entry, exit): the first opens the day, the next ones close the break.
    void AddPeriodo(const std::string& prEntrada, const std::string& prSaida);
    int FQtdPeriodos = 0;
};

class TDependenteSPEDSocial {
public:
    int FCodCadastro = 0;
    std::string FCPF, FNome, FDataNasc;
    TDependenciaSPEDSocial FDependencia = TDependenciaSPEDSocial::deNenhum;
    bool FDependenteIRRF = false, FDependenteSalFam = false, FDependenteInvalido = false;
};

class TColaboradorSPEDSocial {
public:
    int FCodCadastro = 0;
    std::string FCPF, FDataNasc, FNome;
    std::string FPaisNascimento, FPaisNacionalidade, FPaisResidencia;
    TRacaSPEDSocial FRaca = TRacaSPEDSocial::raNenhum;
    TEstadoCivilSPEDSocial FEstadoCivil = TEstadoCivilSPEDSocial::ecNenhum;
    TGrauInstSPEDSocial FGrauInstrucao = TGrauInstSPEDSocial::giNenhum;
    int FTempoResidencia = 0, FCondicaoIngresso = 0;   // foreigner's residence time and entry condition
    std::string FCEP;
    int FTipoLogradouro = 0;   // position of the street type (GetESTipoLogradouro)
    std::string FLogradouro, FNumero, FComplemento, FBairro, FCidade, FCodigoPostal;
    bool FResideExterior = false;
    std::string FCBOCodigo, FCBODescricao;
    std::string FDataAdmissao, FDataTerminoContrato, FDataOpcaoFGTS;
    bool FClausulaAssecuratoria = false;
    int FContrato = 1;            // contract kind 1 to 5
    int FCargo = 0;               // job code
    double FSalarioFixo = 0;
    TPagamentoSPEDSocial FPagamento = TPagamentoSPEDSocial::paNenhum;
    std::string FSindicatoCNPJ, FIndicativoContratacao, FIndicativoAdm;
    int FTipoJornada = 1;         // 1: weekly table
    std::vector<std::unique_ptr<TDependenteSPEDSocial>> FDependentes;
    // FJornadaQuadro: Sunday ... Saturday.
    TDiaSPEDSocial FDomingo, FSegunda, FTerca, FQuarta, FQuinta, FSexta, FSabado;

    std::string GetLogradouro() const { return FLogradouro; }
    int GetContrato() const { return FContrato; }
    int GetCargo() const { return FCargo; }
    bool GetEstrangeiro() const { return FResideExterior; }
    int GetTipoJornada() const { return FTipoJornada; }
    // The day of the schedule by weekday 1 Monday ... 7 Sunday (0 is Sunday too; nullptr otherwise).
    TDiaSPEDSocial* DiaSemana(int prDia);
};

class TVerbaSPEDSocial {
public:
    int FCodigo = 0;   // portal rubric
    int FVerba = 0;    // the system's pay item linked to it
    double FValor = 0;
};

class TFolhaSPEDSocial {
public:
    std::vector<std::unique_ptr<TVerbaSPEDSocial>> FProventos, FDescontos;
};

class TRescisaoSPEDSocial {
public:
    int FMotivo = 0;
    std::string FDataDesligamento, FDataAvisoPrevio, FDataPagamento;
    TAvisoPrevioSPEDSocial FTipoAvisoPrevio = TAvisoPrevioSPEDSocial::apNenhum;
    double FPercPensaoAlimFGTS = 0;
    bool PossuiRescisao() const { return FMotivo > 0 && !FDataDesligamento.empty(); }
    bool GetAvisoPrevio() const { return FTipoAvisoPrevio != TAvisoPrevioSPEDSocial::apNenhum; }
};

class TCalculoSPEDSocial {
public:
    int FColaborador = 0;
    std::string FCPFColab;
    TFolhaSPEDSocial FFolhaMensal;
    TRescisaoSPEDSocial FDadosRescisao;
};

class TCompetenciaSPEDSocial {
public:
    std::string FCompetencia;     // "mm/yyyy"
    bool FDecimoTerc = false;
    std::string FDataPagamento;
    std::vector<std::unique_ptr<TCalculoSPEDSocial>> FCalculos;
};

class TCertificadoDigitalSPEDSocial {
public:
    std::string FDocumento;   // CNPJ or CPF of the holder
};

class TEmpresaSPEDSocial {
public:
    int FCodCadastro = 0;
    std::string FDescricao;
    std::string FCPF;             // the employer's CNPJ or CPF
    std::string FCodigoAcesso;    // CPF of the government sign-in account
    std::string FSenhaAcesso;
    std::string FNomeContaAcesso = "gov.br";   // name of the government sign-in account's site
    std::string FPerfilAcesso;    // "tpacProcurador": acts through an attorney
    std::string FTelefoneFixo, FCelular, FEmail, FCEP;
    int FTipoLogradouro = 0;
    std::string FLogradouro, FNumero, FComplemento, FBairro;
    std::vector<std::unique_ptr<TColaboradorSPEDSocial>> FColaboradores;
    std::vector<std::unique_ptr<TCompetenciaSPEDSocial>> FCompetencias;
    std::unique_ptr<TCertificadoDigitalSPEDSocial> FCertificadoDigital;   // nullptr: signs in with the account
};

using TListaEmpresaSPEDSocial = std::vector<std::unique_ptr<TEmpresaSPEDSocial>>;

// Results.
class TDependenteRetornoSPEDSocial {
public:
    int FCodCadastro = 0;
    TStatusRetornoSPEDSocial FStatus = TStatusRetornoSPEDSocial::srNenhum;
    TDateTime FDataIntegracao = 0;
};
class TColaboradorRetornoSPEDSocial {
public:
    int FCodCadastro = 0;
    TStatusRetornoSPEDSocial FStatus = TStatusRetornoSPEDSocial::srNenhum;
    TDateTime FDataIntegracao = 0;
    std::vector<std::unique_ptr<TDependenteRetornoSPEDSocial>> FDependentes;
};
class TEmpresaRetornoSPEDSocial {
public:
    int FCodCadastro = 0;
    TStatusRetornoSPEDSocial FStatus = TStatusRetornoSPEDSocial::srNenhum;
    TDateTime FDataIntegracao = 0;
    std::vector<std::unique_ptr<TColaboradorRetornoSPEDSocial>> FColaboradores;
    TColaboradorRetornoSPEDSocial* Colaborador(int prCodigo);
};
class TListaEmpRetornoSPEDSocial {
public:
    std::vector<std::unique_ptr<TEmpresaRetornoSPEDSocial>> FItens;
    TEmpresaRetornoSPEDSocial* Empresa(int prCodigo);
    std::string FMensagemRetorno;   // message of the portal process for the caller, when any
};

// Callbacks of the portal process.
using TInconsEmpresaSPEDSocial = std::function<void(TEmpresaSPEDSocial*, const std::string&, int)>;
using TInconsColSpedSocial = std::function<void(TEmpresaSPEDSocial*, TColaboradorSPEDSocial*, const std::string&)>;
using TInconsDepSPEDSocial =
    std::function<void(TEmpresaSPEDSocial*, TColaboradorSPEDSocial*, TDependenteSPEDSocial*, const std::string&)>;
using TInconsCompetenciaSPEDSocial =
    std::function<void(TEmpresaSPEDSocial*, TCompetenciaSPEDSocial*, const std::string&)>;
using TInconsCalculoSPEDSocial =
    std::function<void(TEmpresaSPEDSocial*, TCompetenciaSPEDSocial*, TCalculoSPEDSocial*, const std::string&)>;
using TOnUpdateStatus = std::function<void(const std::string&, int, int, bool)>;
using TOnTrocaEmpresa = std::function<void()>;
using TOnDownloadGuia = std::function<void(TEmpresaSPEDSocial*, TCompetenciaSPEDSocial*, const std::string&)>;
using TOnDownloadRecibo = TOnDownloadGuia;
using TOnDownloadTermoResc =
    std::function<void(TEmpresaSPEDSocial*, TCompetenciaSPEDSocial*, TCalculoSPEDSocial*, const std::string&)>;
using TOnDownloadFGTSResc = TOnDownloadTermoResc;

}  // namespace ondrel
