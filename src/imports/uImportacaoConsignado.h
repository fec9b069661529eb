#pragma once
// Payroll-loan (worker-credit) consignations: read from the spreadsheet (CSV or XLSX) or the JSON
// file the employer downloads from the government portal, or queried from the government's REST
// service with the company's certificate; all three become TRecDadosArquivo records in a list
// the caller owns, problems become messages. The imported rows are kept in KRH_IMP_ECONSIGNADO.
#include <memory>
#include <string>

#include "framework/Classes.h"
#include "framework/Currency.h"
#include "framework/DateUtils.h"
#include "framework/uClasseTransmissaoWeb.h"
#include "framework/uObjCertificado.h"
#include "people/uRH_FamiliaDBMGR.h"
#include "records/KRH_IMP_ECONSIGNADO.h"

namespace ondrel {

class TStringList;

class TRecDadosArquivo : public TObject {
public:
    std::string ClassName() const override { return "TRecDadosArquivo"; }
    int BancoCodigo = 0;
    std::string BancoDescricao;
    std::string Contrato;
    std::string CPF;
    std::string Matricula;
    int EmpregadorTipoInscricaoCodigo = 0;
    std::string EmpregadorTipoInscricaoDescricao;
    std::string EmpregadorInscricao;
    std::string TrabalhadorNome;
    std::string EmpregadorNome;
    TDateTime DataInicio = 0;
    TDateTime DataFim = 0;
    int CompetenciaInicio = 0;
    int CompetenciaFim = 0;
    int TotalParcelas = 0;
    Currency ValorParcela;
    Currency ValorEmprestimo;
    Currency ValorLiberado;
    int QtdPagamentos = 0;
    int QtdEscrituracoes = 0;
    int CategoriaTrabalhadorCodigo = 0;
    std::string CategoriaTrabalhadorDescricao;
    int Competencia = 0;
    int InscricaoEstabelecimentoCodigo = 0;
    std::string InscricaoEstabelecimentoDescricao;
    std::string NumeroInscricaoEstabelecimento;
    bool Json = false;
    bool ArquivoBaixado = false;
    TDateTime DataAdmissao = 0;
};

class TProxyConfiguracao : public TComponent {
public:
    explicit TProxyConfiguracao(TComponent* AOwner = nullptr) : TComponent(AOwner) {}
    std::string ClassName() const override { return "TProxyConfiguracao"; }
    std::string HostProxy;
    int PortaProxy = -1;
    std::string UsrProxy;
    std::string PassProxy;   // never shown nor logged
    bool UsaProxy = false;
};

// The REST client of the worker-credit service. The host is a setting (SetHostServico, else
// ONDREL_HOST_CREDITO_TRABALHADOR); the certificate goes to the TLS library from memory.
class TConsultaWSCreditoTrabalhador : public TClasseTransmissaoWeb {
public:
    explicit TConsultaWSCreditoTrabalhador(TComponent* AOwner = nullptr);
    ~TConsultaWSCreditoTrabalhador() override;
    std::string ClassName() const override { return "TConsultaWSCreditoTrabalhador"; }

    std::string CNPJEmp;      // employer number (CNPJ or CPF), digits
    std::string Referencia;   // competence, YYYYMM
    // The certificate passes with its ownership to the client.
    std::unique_ptr<TObjCertificado> Certificado;
    long StatusRequisicao = 0;

    // The answer text: the service's body (2xx and 4xx), or an "erros" answer of our own when no
    // request may leave (throttling marker, bad employer number or competence, no certificate).
    // A transport failure or another status raises ETransmissaoWeb.
    std::string AcessaWSCreditoTrabalhador();

    std::string GetUrlServicoConsulta() override;
    std::string GetSoapActionConsulta() override { return ""; }
    std::string GetUrlServicoEnvio() override { return GetUrlServicoConsulta(); }
    std::string GetSoapActionEnvio() override { return ""; }
    std::string GetXMLEnvelopeEnvio(const std::string& s) override { return s; }
    std::string GetXMLRetornoEnvio(const std::string& s) override { return s; }
    std::string GetXMLEnvelopeConsulta(const std::string& s) override { return s; }
    std::string GetXMLRetornoConsulta(const std::string& s) override { return s; }

    static void SetHostServico(const std::string& prHost);
    static std::string HostServico();
    // The trusted CAs of the service (a PEM file): the one set, else ONDREL_CA_CREDITO_TRABALHADOR;
    // empty: the system's store. Verification itself is never switched off.
    static void SetArquivoCAServico(const std::string& prArquivo);
    static std::string ArquivoCAServico();
};

// The "erros" answer text of one message, as the service writes it.
std::string RespostaErroCreditoTrabalhador(const std::string& prCodigo, const std::string& prMensagem);

// The answer text of the REST service (prLista is not used). The certificate passes with its
// ownership.
std::string ConsultaWebServiceParcelamento(const std::string& prEmpregador, const std::string& prCompetencia,
                                           TStringList* prLista, std::unique_ptr<TObjCertificado> prCertificado,
                                           TProxyConfiguracao* prProxy);

// Reads the source into prInformacoes (records as objects, owned by the caller) and messages into
// prMensagens; true when the source was read.
bool ConverteLayouteConsignado(std::string& prResposta, const std::string& prArquivo, TStringList* prInformacoes,
                               TStringList* prMensagens, bool prConsultaWeb,
                               std::unique_ptr<TObjCertificado> prCertificado, const std::string& prEmpregador,
                               int prCompetencia, TProxyConfiguracao* prProxy);

// The readers on their own (used by ConverteLayouteConsignado; exposed for the fuzzers).
bool LeJSONConsignado(const std::string& prTexto, TStringList* prInformacoes, TStringList* prMensagens);
bool LePlanilhaConsignado(const std::string& prArquivo, TStringList* prInformacoes, TStringList* prMensagens);
bool LeLinhasPlanilhaConsignado(const std::vector<std::string>& prLinhas, const std::string& prExtensao,
                                TStringList* prInformacoes, TStringList* prMensagens);
// Amounts as the files write them: "1234.56", "1234,56", "1.234,56" (or "1,234.56"); empty is 0.
bool LeValorConsignado(const std::string& prTexto, Currency& prValor);

class TKRH_IMP_ECONSIGNADO : public TTabela_KRH_IMP_ECONSIGNADO {
public:
    using TTabela_KRH_IMP_ECONSIGNADO::TTabela_KRH_IMP_ECONSIGNADO;
};

class TKRH_IMP_ECONSIGNADOMGR : public TMgrFamiliaRH<TKRH_IMP_ECONSIGNADOMGR, TKRH_IMP_ECONSIGNADO> {
public:
    using TMgrFamiliaRH::TMgrFamiliaRH;
    std::string ClassName() const override { return "TKRH_IMP_ECONSIGNADOMGR"; }
    static constexpr const char* kTabela = "KRH_IMP_ECONSIGNADO";
    static constexpr const char* kDataSet = "tbKRH_IMP_ECONSIGNADO";
    static constexpr TFamiliaTabelaRH kFamilia = TFamiliaTabelaRH::QEV;
    static constexpr TFormaCreateMgr kCreateMgr = TFormaCreateMgr::Plano;
    using TMgrFamiliaRH::CreateMgr;
    using TMgrFamiliaRH::CreateMgrFirst0;

    // The listing: the company condition (our own fragment over I.BDCODEMP) and a competence.
    static std::string GetSQLConsulta(const std::string& prCondicaoEmpresa, int prCompetencia);
    void Select_Consulta(const std::string& prCondicaoEmpresa, int prCompetencia);
    void CarregarRegistros();
};

}  // namespace ondrel
