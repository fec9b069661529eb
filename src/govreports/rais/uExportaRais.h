#pragma once
// The RAIS export: the driver lists the companies of a base year, groups them by accounting
// office and accountant, has each company load its data, and writes one fixed-width file per
// office and accountant (split before 14000 company records), framed by the declarant's record 0
// and the counts of record 9; in the annual report's mode it fills the report's datasets instead.
#include <memory>
#include <string>

#include "framework/uObjectDAO.h"
#include "govreports/rais/uClassFormatRais.h"
#include "govreports/rais/uListaRais.h"

namespace ondrel {

class TCheckBox_Padrao_QEV;
class TComboBox_Padrao_QEV;
class TDadosEmpresa;
class TEdit;
class TEdit_Codigo_Search;
class TEdit_Codigo_Search_QEV;
class TEdit_Date_Padrao_QEV;
class TInconsistencias_QEV;
class TStringList;
class TfrStatusProcesso;

// The first base years in which eSocial replaces the RAIS: groups 1 and 2, and group 3.
constexpr int C_ANO_BASE_BLOQUEIO = 2019;
constexpr int C_ANO_BASE_BLOQUEIOG3 = 2022;
// The replacement message, its lines joined by a carriage return.
extern const std::string C_MSG_BLOQUEIO;

class TDadosEscritorio : public TClassFormatRais {
public:
    explicit TDadosEscritorio(TComponent* AOwner);
    ~TDadosEscritorio() override;
    std::string ClassName() const override { return "TDadosEscritorio"; }

    TSQLMGR* FDaoDadosEsc = nullptr;
    int FCeiVinculado = 0;
    bool FCDSRelatorio = false;
    TListaRais<TDadosEmpresa> FListEmp;
    TEdit* FedCaminho = nullptr;
    int FAno = 0;
    int FCodEsc = 0;
    int FCodCont = 0;
    bool FRetificaDados = false;
    TDateTime FDataRetificacao;
    TClientDataSet* FCDSEmpresa = nullptr;
    TClientDataSet* FCDSColaboradores = nullptr;
    bool FLayoutGenerico = false;

    void SetCeiVinculado(int prCeiVinculado) { FCeiVinculado = prCeiVinculado; }
    void CarregaDadosEscritorio();
    std::string GetSqlDadosEscritorio() const;
    void AddEmpresa(int prCodEmp, int prAno, const std::string& prFiltroCol);
    std::string GetArquivo(int prQtd);
    std::string GetStrRegistro0(int& prSequencia, const std::string& prCNPPrimeiroEstab,
                                const std::string& prNomeEmpPriEst);
    std::string GetStrRegistro9(int& prSequencia, const std::string& prCNPUltEstab, const std::string& prNomeEmpUltEst,
                                int prRegistro1, int prRegistro2);
    bool SalvaArquivo();
    void SetInconsistenciasEscritorio();

    void AddErro(const std::string& prErro) override;
    void AddAtencao(const std::string& prAtencao) override;
    void AddAviso(const std::string& prAviso) override;
    void SetInconsistenciaRel(const std::string& prTexto, int prTipo) override;

    // The files written by the last SalvaArquivo, in order.
    const std::vector<std::string>& ArquivosGravados() const { return FArquivosGravados; }

private:
    bool SalvaArquivoAtual(TStringList& prRegistros, int prCodEmpAtual);
    // Writes the file whole or not at all; empty when saved, else the error the run lists.
    std::string GravaArquivo(const std::string& prArquivo, const TStringList& prLinhas);
    void BaixaTarefa(int prCodEmp);
    TDadosBaseArquivo FDadosAux;
    int FSeqCorpo = 1;
    int FSeqCabecalho = 0;
    int FQtdArquivos = 0;
    std::vector<std::string> FArquivosGravados;
};

class TExportaRaisMgr : public TSQLMGR, public IRaisMensagens {
public:
    explicit TExportaRaisMgr(TComponent* AOwner);
    ~TExportaRaisMgr() override;
    std::string ClassName() const override { return "TExportaRaisMgr"; }
    static TExportaRaisMgr* CreateMgr(TComponent* AOwner);
    bool Inicializa() override;

    TSQLMGR* FDaoListaEmpresa = nullptr;
    TListaRais<TDadosEscritorio> FListaEscritorios;
    bool FEmpSelecionadas = false;
    TEdit_Codigo_Search_QEV* FedCodEmp = nullptr;
    TEdit_Codigo_Search* FedCodCol = nullptr;
    TEdit_Date_Padrao_QEV* FedAno = nullptr;
    TComboBox_Padrao_QEV* FcbCeiVinc = nullptr;
    TComboBox_Padrao_QEV* FcbEnvioCorres = nullptr;
    TCheckBox_Padrao_QEV* FckRaisGenerica = nullptr;
    TEdit* FedCaminho = nullptr;
    TCheckBox_Padrao_QEV* FckRetificacao = nullptr;
    TEdit_Date_Padrao_QEV* FedDataRetificacao = nullptr;
    TfrStatusProcesso* FStatus = nullptr;
    TInconsistencias_QEV* FInconsistencias = nullptr;
    TInconsistencias_QEV* FInconsistenciaRel = nullptr;

    bool Exportar();
    void CarregarDataSets(TClientDataSet*& prCdsEmpresa, TClientDataSet*& prCdsColaboradores);
    bool MontaArquivo();
    bool CarregaListaEmpresas();
    std::string GetSqlListaEmpresas();
    void VerificarFPAS(const std::string& prConsulta);
    bool BloqueioExportacaoRAIS(int prCodEmp);
    TDadosEscritorio* AddEscritorio(int prEsc, int prContador);
    static std::string GetChaveListaEsc(int prEsc, int prContador);
    void AddEmpresa(int prEsc, int prContador, int prEmpresa);
    void SetObjInconsistenciaRel(TInconsistencias_QEV* prInconsistencia) { FInconsistenciaRel = prInconsistencia; }

    void RaisAddErro(const std::string& prTexto) override;
    void RaisAddAtencao(const std::string& prTexto) override;
    void RaisAddAviso(const std::string& prTexto) override;
    void SetInconsistenciaRel(const std::string& prTexto, int prTipo) override;

    int GetAnoBase() const;

private:
    void LimpaEscritorios();
    bool Cancelado() const;
};

}  // namespace ondrel
