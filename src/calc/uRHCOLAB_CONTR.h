#pragma once
// The calculation context of the payroll. For a company condition, a selection of employees and a
// competence month, Select_Calc loads one row per selected contract into the context's own
// dataset and, once for the whole selection, the side data that pay-item formulas read (leaves,
// absences, vacations, terminations, dependants, union, schedules, vouchers, health plans, other
// employments, company parameters of this and the previous month); then it binds itself and that
// data into the formula parser. The host walks the rows; the getters read the current row and
// position a side manager on the current employee by key search when they need one.
//
// Side managers of the layers above this one (leaves, vacations, terminations, time and
// attendance, unions and benefits) are made through uContextoCalcRegistro and kept here as
// data-access managers, read by column name.
#include <memory>
#include <string>
#include <vector>

#include "calc/uInconsistenciasCalc.h"
#include "contract/uRH_COLCONDBMGR.h"
#include "core/uRHTypes.h"
#include "framework/Currency.h"
#include "framework/DateUtils.h"

namespace ondrel {

class TParCalculo;
class TTabelasCalculo;
class TParserFormulaQEV;
class TDateTime_QEV;
class TVerbasCalc;
class TVerbasMGR;
class TVerbasEmpresaMGR;
class TEmpCalc;
class TSQLMGR;
class TStringList;
class TFeriadosMGR;
class TKRHF_BASE_TFERIEMPMGR;
class TDependentesColMGR;
class TRHF_COLCON_MVINCMGR;
class TColSHEMGR;
class TRHF_COLCON_FGTSGPSMGR;
class TKRH_EMP_TINTERMITENTEMGR;
class TKRH_EMP_TINTERMITENTE_QHDIASMGR;
class TPrepFNMGR;
class TListaVerbasValOpSaudeCalculo;

// Marital status of the contract (BDESTCIVCOL).
enum TEstadoCivil {
    tecSolteiro, tecCasado, tecDivorciado, tecViuvo, tecSeparado_judicialmente, tecUniao_estavel, tecOutros
};
// Weekday of the schedule tables (Sunday 0).
enum TDiaSemana { dsDomingo, dsSegunda, dsTerca, dsQuarta, dsQuinta, dsSexta, dsSabado };

class TRHCOLAB_CONTR : public TRH_COLCONMGR {
public:
    TRHCOLAB_CONTR(TComponent* AOwner, const std::string& prDataModule, const std::string& prTableName,
                   const std::string& prTableNamePhysicist, TTipoBancoDados prDataBaseType, TTypePost prTypePost,
                   const std::string& prFieldOrdemSeq);
    ~TRHCOLAB_CONTR() override;
    std::string ClassName() const override { return "TRHCOLAB_CONTR"; }

    // The usual way to make a context: the constructor of the actual class with
    // "dmRHEmpresaConsulta", "tbColCon_RH", "KRH_EMP_TCOLCON", database type 0, post mode 0 (the
    // constructor runs Inicializa before making the context's members).
    template <class T = TRHCOLAB_CONTR>
    static T* CreateCalc(TComponent* prOwner) {
        T* c = new T(prOwner, "dmRHEmpresaConsulta", "tbColCon_RH", "KRH_EMP_TCOLCON", dtFireBird, tpTable, "");
        c->AjustaRescisaoAoTipo();
        return c;
    }
    // The termination manager is made by the constructor, which cannot see a subclass's kind
    // (GetTipoRescisao): once the context is built, a kind other than the final one remakes it.
    void AjustaRescisaoAoTipo();
    // The acquisition-period engine's name for CreateCalc.
    static TRHCOLAB_CONTR* CreateMgr(TComponent* prOwner) { return CreateCalc(prOwner); }

    bool Inicializa() override;

    // ---- new virtuals, in this order
    virtual Currency GetValorPrevidenciaPrivada();
    virtual Currency GetValorPrevidenciaPrivada13();
    virtual Currency GetSalBaseDia();
    virtual Currency GetBaseInssNMultVinc();
    virtual Currency GetValorInssNMultVinc();
    virtual Currency GetBaseIrrfNMultVinc();
    virtual Currency GetDepfNMultVinc() { return Currency(); }
    virtual Currency GetValorIrrfNMultVinc();
    virtual int RetornaReferencia(int prRefAtual) { return prRefAtual; }
    virtual Currency GetBaseIrrfNMultVinc_SemDesconto();
    virtual Currency GetBaseIrrf13MultVinc_SemDesconto();
    virtual void CreateDaoFactoriesAntesParser(TRHCOLAB_CONTR*, const std::string&, const std::string&, int,
                                               TDateTime_QEV*, TDateTime_QEV*, TParCalculo*) {}
    virtual void CreateDaoFactories(TRHCOLAB_CONTR*, const std::string&, const std::string&, int, TDateTime_QEV*,
                                    TDateTime_QEV*, TParCalculo*) {}
    // No parser of its own: a subclass returns a new one; called here it raises the runtime's
    // abstract-method error.
    virtual TParserFormulaQEV* GetParser();
    virtual void CreateClassesPadrao() {}
    virtual void CarregaDadosFaltas(const std::string& prEmpresa, const std::string& prColaborador,
                                    const std::string& prRefIni, const std::string& prRefFim);
    virtual void CarregaDadosFeriasRef(const std::string& prEmp, const std::string& prCol, int prRef);
    virtual std::string GetDeveGerarFuncionariosDemitidosProvisao(const std::string&, const std::string&, int) {
        return "";
    }
    virtual void carregaReembolso(const std::string& prEmpresa, const std::string& prColaborador, int prRef);
    virtual void CarregaDadosSituacao(const std::string& prEmpresa, const std::string& prColaborador,
                                      const std::string& prRefIni, const std::string& prRefFim);
    virtual bool TemAumentoFolhaComp(TDateTime) { return true; }
    virtual TTipoCalculoRH GetTipoCalculo() { return tcalcTodos; }
    virtual void CarregaDadosRescisao(const std::string& prEmpresa, const std::string& prColaborador, int prReferencia);
    virtual void CarregaDadosReintegracao(const std::string& prEmpresa, const std::string& prColaborador,
                                          int prReferencia);
    virtual void CarregaDadosRescReintegracao(const std::string& prEmpresa, const std::string& prColaborador,
                                              int prReferencia);
    virtual void SetReferencia(int prRef);
    virtual void Select_Calc(TComponent* prOwner, int prRef, const std::string& prCodEmp, const std::string& prCodCol,
                             const std::string& prCodSin, const std::string& prCodCla, const std::string& prCodFuc,
                             const std::string& prCodCusto, TTabelasCalculo* prTabCalc, TParCalculo* prFiltroCalc,
                             const std::string& prDataIni, const std::string& prDataFim, bool prApenasColaboradores,
                             bool prAdiantSalarialGeral, TParserFormulaQEV* prParser, int prTipoCalc);
    virtual void Select_Sp_ColCon(int prRef, const std::string& prCodEmp, const std::string& prCodCol,
                                  const std::string& prCodSin, const std::string& prCodCla, const std::string& prCodFuc,
                                  const std::string& prCodCusto, TTabelasCalculo* prTabelas, TParCalculo* prFiltroCalc,
                                  TSituacaoFuncionario prSituacao, bool prApenasColaboradores = false,
                                  bool prAdiantSalarialGeral = false, TDateTime prDataIni = TDateTime());
    virtual void Select_EmpCalc(const std::string& prEmpresa, int prReferencia);
    virtual void Select_EmpCalcMesAnt(const std::string& prEmpresa, int prReferencia);
    virtual void FreeCalc();
    virtual TTipoRescisaoCalculo GetTipoRescisao() { return trcNormal; }
    virtual bool IsProvisao() { return false; }
    virtual Currency GetSalBaseDiaFolha_HoristaEsp(bool prVerificaReducao);
    virtual int GetRefContSind() { return FReferencia; }
    virtual void SetDAOVerbasParaRateio(TVerbasMGR* prDAOVerbas);

    // ---- competence and dates
    void SetDatas(const std::string& prDataIni, const std::string& prDataFim);
    void SetDatas(TDateTime_QEV* prDataIni, TDateTime_QEV* prDataFim);
    void SetDatas(TDateTime prDataIni, TDateTime prDataFim);

    // ---- alternative loads and the text of the loads
    void Select_Ativos(const std::string& prEmpresa, const std::string& prColaborador, int prRefIni, int prRefFim);
    void SelectValoresFGTSEstornoRescisao(const std::string& prEmp, const std::string& prCol, int prRef);
    std::string GetSQLApuracao(const std::string& prCodEmp, const std::string& prCodCol, int prCompetencia,
                               int prApuracao);
    int GetRecordCount();
    void Select_ReducaoSalarial(const std::string&, const std::string&, TDateTime) {}
    // The absence window of the competence prRef by the company's closing day (yyyymm texts).
    void GetJanelaFaltas(int prRef, std::string& prRefIni, std::string& prRefFim);
    const std::string& SelectCount() const { return FSelectCount; }

    // ---- positioning
    bool FindRescisao();
    bool FindReintegracao();
    bool FindContrato();
    bool FindSindicato();
    TDAOFactory* GetDAOSind();
    TDAOFactory* GetDAOFeriSind();
    TDAOFactory* GetDAOSindAvPrev();
    TVerbasEmpresaMGR* GetDAOVerbaEmp();
    TSQLMGR* GetDAOReembolso();
    TSQLMGR* getDaoReembolsoDep();
    TSQLMGR* GetDaoVerbasReembolso();

    // ---- column reads of the row
    bool GetCalcAdiantamento();
    bool GetCalcDsrHE();
    bool GetCalcDsrRV();
    bool GetCalcDsrSal();
    bool GetCalcValeRefeicao();
    bool GetCalcValeTransp();
    int GetCategoria();
    int GetCategoriaeSocial();
    TClasseFunc GetClasse();
    int GetCodFuncaoDia();
    int GetPlaFuncaoDia();
    int GetCodigoTransferenciaEntrada();
    int GetCodSind();
    TTipoColConTerc GetContrCol();
    TDateTime GetDataDia();
    TDateTime GetDataFimPrazo01();
    TDateTime GetDataFimPrazo02();
    int GetDiasPrazo01();
    int GetDiasPrazo02();
    TDateTime GetDataIniPerAquis();
    TDateTime GetDataTransferencia();
    bool GetDescContrSind();
    bool GetDescContrAss();
    TEstadoCivil GetEstadoCivil();
    TColFormaPag GetFormaPgto();
    Currency GetHorasMensais();
    Currency GetHorasSemanais();
    Currency GetHorasDiarias();
    bool GetIgnoraFaltasFerias();
    TColIncAdic GetIncidInsalub();
    TColIncAdic GetIncidPericul();
    TColIncAdic GetIncidNoturno();
    int GetIndicadorMV();
    bool GetNaoArredondar();
    int GetNroDepIr();
    int GetNroDepSF();
    Currency GetPercAdicInsalub();
    Currency GetPercAdicPericul();
    Currency GetPercAdicNoturno();
    Currency GetPercDescFPAS();
    Currency GetPercFGTS();
    Currency GetPercGorj();
    Currency GetPercIRExterior();
    Currency GetPercRAT();
    Currency GetSalarioInicial();
    bool GetSindicalizado();
    int GetTipoAdmissao();
    TColTipoCol GetTipoColaborador();
    // optional columns
    int GetCodContrato();
    TDateTime GetDataIniServTI();
    int GetPlanoCentrosDeCustos();
    bool GetIsAulista();

    // ---- competence and derived values
    int GetRefCol() const { return FReferencia; }
    std::string GetReferenciaStr() const;
    bool AdmitidoNoMes();
    bool GetContratoIntermitente();
    bool GetContratoVerdeAmarelo();
    bool fColContribuinte();
    bool Horista();
    bool Mensalista();
    bool GetTransferenciaMes();
    bool GetTransfEntMatrizFilial();
    int GetDataAumProjecao_AAAAMM() const;
    int GetCategoriaPorCompetencia(int prCompetencia);
    int GetCategoriaeSocialPorCompetencia(int prCompetencia);
    bool IsIntermitentePorCompetencia(int prCompetencia);
    bool GetTemDiaSemana(TDiaSemana prDiaSemana);
    bool EstaEmSit();
    TDateTime GetDataServidor();
    TDateTime GetHoraServidor();

    // ---- union
    std::string GetDescSind();
    int GetCodIndSindicato();
    TDateTime GetInicioHoraNoturna();
    TDateTime GetFinalHoraNoturnaOrig();
    TDateTime GetFinalHoraNoturna();
    Currency GetPerAdicNotSind();
    Currency GetPisoSalarialSind();
    TTipoLimiteMedias13 GetLimite13();
    TLiminarAvisoPrevioIndenizadoST GetLiminarAvisoPrevioInd();
    bool GetMesRescisaoMedias();
    TMesRescisaoMediasSind GetTipoMesRescisaoMedias();
    int GetPlanoMedSind();
    int GetVerbaAcordoFeriado();
    int GetVerbaMultaRescisorio();

    // ---- termination
    bool GetIsRescisao();
    int GetCodPRes();
    int GetCodMotRescESocial();
    TDateTime GetDataRescisao();
    int GetDataRescisao_AAAAMM();
    TDateTime GetDataNotificacao();
    TDateTime GetDataPagRescisao();
    TDateTime GetDataProjecaoAvisoPrevio();
    bool GetDemitidoNoMes();
    bool GetProjecaoAvisoNoMes();
    int GetDiasAvisoTrabalhado();
    int GetDiasAvisoIndenizado();
    int GetDiasAvPrevPResc();
    TAvPResc GetTipoAvisoPrevioPResc();
    TGRPResc GetGRRFPResc();
    TIniPResc GetIniciativaPResc();
    bool GetEstabilidadePResc();
    bool GetJustaCausaPResc();
    bool GetFerias13IndenizadoPResc();
    bool GetCalcFGTSMesAnterior();
    bool GetDescansoIndenizado();
    Currency GetSaldoFgts();
    bool GetTransferencia();
    Currency GetPercMulta40();
    Currency GetPercMulta10();

    // ---- reinstatement
    TDateTime GetDataReintegracao();
    bool ReintegradoNoMes();

    // ---- dependants
    int DependenteMenor(int prIdade);
    int DependenteMenorMeses(int prMeses);
    // The dependants counted at the competence for income tax and for family allowance (the
    // dependant manager's NroDep: entitlement by kinship, age and flags; without dependant rows,
    // the counts of the payroll parameters).
    int NroDependentesIR();
    int NroDependentesSF();
    bool TemDependenteMenorAnos(int prAnos);
    bool TemDependenteMenorMeses(int prMeses);

    // ---- other employments (kind 0 monthly, 1 thirteenth)
    Currency GetBaseInss13MultVinc();
    Currency GetValorInss13MultVinc();
    Currency GetBaseIrrf13MultVinc();
    Currency GetValorIrrf13MultVinc();

    // ---- bases at the origin company of an incoming transfer
    Currency GetBaseINSSTransferencia();
    Currency GetValorINSSTransferencia();
    Currency GetBaseIRTransferencia();
    Currency GetBaseIRTransferenciaSemDesconto();
    Currency GetValorIRTransferencia();

    static bool GetPodeCalcularINSSTransf(int prEmpresa, TDateTime prDataTransf, TComponent* prOwner,
                                          int prColaborador, bool prVerficarCol);
    bool GetPodeCalcularINSSTransfInterno(int prEmpresa, TDateTime prDataTransf, TComponent* prOwner,
                                          int prColaborador, bool prVerficarCol);

    // ---- properties
    TParserFormulaQEV* Parser() const { return FParser; }
    void SetParser(TParserFormulaQEV* v) { FParser = v; }
    int Referencia() const { return FReferencia; }
    void SetReferenciaCampo(int v) { FReferencia = v; }
    int ReferenciaGozoFer() const { return FReferenciaGozoFer; }
    void SetReferenciaGozoFer(int v) { FReferenciaGozoFer = v; }
    bool NaoMudarSalario() const { return FNaoMudarSalario; }
    void SetNaoMudarSalario(bool v) { FNaoMudarSalario = v; }
    TDateTime DataAumProjecao() const { return FDataAumProjecao; }
    void SetDataAumProjecao(TDateTime v) { FDataAumProjecao = v; }
    bool BuscaVerbas() const { return FBuscaVerbas; }
    void SetBuscaVerbas(bool v) { FBuscaVerbas = v; }
    TStringList* RateioDepOpSaude() const { return FSLRatDepOpSaude; }
    TPrepFNMGR* DAOPrepFolhaNormal() const { return FDAOPrepFolhaNormal; }
    void SetDAOPrepFolhaNormal(TPrepFNMGR* v) { FDAOPrepFolhaNormal = v; }
    TDAOFactory* DAOFer() const { return FDAOFer; }
    void SetDAOFer(TDAOFactory* v) { FDAOFer = v; }
    TDAOFactory* DAOFerRef() const { return FDAOFerRef; }
    void SetDAOFerRef(TDAOFactory* v) { FDAOFerRef = v; }
    TDependentesColMGR* DAODep() const { return FDAODep; }
    void SetDAODep(TDependentesColMGR* v) { FDAODep = v; }
    TDAOFactory* DAOReducaoSalario() const { return FDAOReducaoSalario; }
    void SetDAOReducaoSalario(TDAOFactory* v) { FDAOReducaoSalario = v; }

    TVerbasCalc* Verbas() const { return FVerbas; }
    TVerbasCalc* VerbasNao() const { return FVerbasNao; }
    TVerbasCalc* VerbasNaoCons() const { return FVerbasNaoCons; }
    TVerbasCalc* VerbasOutras() const { return FVerbasOutras; }
    TVerbasCalc* VerbasEspeciais() const { return FVerbasEspeciais; }
    TVerbasCalc* VerbasManuais() const { return FVerbasManuais; }
    TVerbasCalc* VerbasPropResc() const { return FVerbasPropResc; }
    int MesCalc() const { return FMesCalc; }
    int AnoCalc() const { return FAnoCalc; }
    TDateTime_QEV* PriDiaRef() const { return FPriDiaRef; }
    TDateTime_QEV* UltDiaRef() const { return FUltDiaRef; }
    bool ApenasRateio() const { return FApenasRateio; }
    TInconsistenciasCalc* InconsistenciasCalc() const { return FInconsistenciasCalc; }
    TDAOFactory* DAOFal() const { return FDAOFal; }
    TDAOFactory* DAOSit() const { return FDAOSit; }
    TFeriadosMGR* DAOFeriados() const { return FDAOFeriados; }
    TDAOFactory* DAOPEstab() const { return FDAOPEstab; }
    TEmpCalc* DAOEmp() const { return FDAOEMP; }
    TEmpCalc* DAOEmpMesAnt() const { return FDAOEMPMesAnt; }
    TRHF_COLCON_MVINCMGR* DAOConCon_MVinc() const { return FDAOConCon_MVinc; }
    TVerbasMGR* DAOVerbas() const { return FDAOVerbas; }
    TDAOFactory* DAOQHDias() const { return FDAOQHDias; }
    TDAOFactory* DAOQHDiasHN() const { return FDAOQHDiasHN; }
    TColSHEMGR* DAOSalHorEsp() const { return FDAOSalHorEsp; }
    TDAOFactory* DAOItinerarios() const { return FDAOItinerarios; }
    TDAOFactory* DAOConvRefeicao() const { return FDAOConvRefeicao; }
    TDAOFactory* DAOApValeTrans() const { return FDAOApValeTrans; }
    TDAOFactory* DAOApValeRef() const { return FDAOApValeRef; }
    TDAOFactory* DAOBasesTransf() const { return FDAOBasesTransf; }
    // The salary rows of the selection in force on some day of the month (BDCODEMP, BDCODCOL,
    // BDDATAEFEITO, BDDATACOL, BDSEQCALCDIA, BDSALBASECOL): loaded by Select_Calc, nil before.
    TDAOFactory* DAOSalariosMes() const { return FDAOSalariosMes; }
    static std::string GetSQLSalariosMes(const std::string& prCodEmp, const std::string& prCodCol, int prRef);
    TDAOFactory* DAOConvSaude() const { return FDAOConvSaude; }
    TDAOFactory* DAOConvSaudeFormula() const { return FDAOConvSaudeFormula; }
    TDAOFactory* DAOEstabilidades() const { return FDAOEstabilidades; }
    TKRHF_BASE_TFERIEMPMGR* DAOFeriEmp() const { return FDAOFeriEmp; }
    TKRH_EMP_TINTERMITENTEMGR* DAOContratoInterm() const { return FDAOContratoInterm; }
    TKRH_EMP_TINTERMITENTE_QHDIASMGR* DAOContratoIntermQH() const { return FDAOContratoIntermQH; }
    TDAOFactory* DAOFaixasSaude() const { return FDAOFaixasSaude; }
    TDAOFactory* DAOReducaoEstabilidade() const { return FDaoReducaoEstab; }
    TDAOFactory* DAORescReintegracao() const { return FDAORescReintegracao; }
    TDAOFactory* DAOReintegracao() const { return FDAOReintegracao; }
    TDAOFactory* DAOLancPrevComp() const { return FDAOLancPrevComp; }
    TDAOFactory* DAORescisao() const { return FDAORescisao; }
    TRHF_COLCON_FGTSGPSMGR* DAORHFFGTSGPS() const { return FDAORHFFGTSGPS; }
    TSQLMGR* _DAOAuxiliar() const { return F_DAOAuxiliar; }
    TListaVerbasValOpSaudeCalculo* LOpSaude() const { return FLOpSaude; }
    TStringList* CacheSindicato() const { return FCacheSindicato; }

    // The acquisition-period engine reads the competence as a field.
    int FReferencia = 0;

protected:
    int FMesCalc = 0, FAnoCalc = 0;
    int FReferenciaGozoFer = 0;
    TDateTime_QEV* FPriDiaRef = nullptr;
    TDateTime_QEV* FUltDiaRef = nullptr;
    TVerbasCalc* FVerbas = nullptr;
    TVerbasCalc* FVerbasOutras = nullptr;
    TVerbasCalc* FVerbasNao = nullptr;
    TVerbasCalc* FVerbasNaoCons = nullptr;
    TVerbasCalc* FVerbasEspeciais = nullptr;
    TVerbasCalc* FVerbasManuais = nullptr;
    TVerbasCalc* FVerbasPropResc = nullptr;
    TVerbasMGR* FDAOVerbas = nullptr;
    TDAOFactory* FDAOFal = nullptr;
    TDAOFactory* FDAOSind = nullptr;
    TDAOFactory* FDAOPEstab = nullptr;
    TDAOFactory* FDAOSit = nullptr;
    TDAOFactory* FDAOFer = nullptr;
    TDependentesColMGR* FDAODep = nullptr;
    TFeriadosMGR* FDAOFeriados = nullptr;
    TEmpCalc* FDAOEMP = nullptr;
    TRHF_COLCON_MVINCMGR* FDAOConCon_MVinc = nullptr;
    TDAOFactory* FDAOQHDias = nullptr;
    TDAOFactory* FDAOQHDiasHN = nullptr;
    TColSHEMGR* FDAOSalHorEsp = nullptr;
    TDAOFactory* FDAOItinerarios = nullptr;
    TDAOFactory* FDAOConvRefeicao = nullptr;
    TDAOFactory* FDAOApValeTrans = nullptr;
    TDAOFactory* FDAOApValeRef = nullptr;
    TDAOFactory* FDAOBasesTransf = nullptr;
    TDAOFactory* FDAOSalariosMes = nullptr;
    TDAOFactory* FDAOConvSaude = nullptr;
    TDAOFactory* FDAOConvSaudeFormula = nullptr;
    TSQLMGR* FDAOServidor = nullptr;
    TDAOFactory* FDAOEstabilidades = nullptr;
    TSQLMGR* FDAOReembolso = nullptr;
    TSQLMGR* FDaoReembolsoDep = nullptr;
    TSQLMGR* FDaoVerbasReembolso = nullptr;
    TParserFormulaQEV* FParser = nullptr;
    TInconsistenciasCalc* FInconsistenciasCalc = nullptr;
    TKRHF_BASE_TFERIEMPMGR* FDAOFeriEmp = nullptr;
    TEmpCalc* FDAOEMPMesAnt = nullptr;
    TKRH_EMP_TINTERMITENTEMGR* FDAOContratoInterm = nullptr;
    TKRH_EMP_TINTERMITENTE_QHDIASMGR* FDAOContratoIntermQH = nullptr;
    TDAOFactory* FDAOFaixasSaude = nullptr;
    TDAOFactory* FDAOReducaoSalario = nullptr;
    TDAOFactory* FDaoReducaoEstab = nullptr;
    TRHF_COLCON_FGTSGPSMGR* FDAORHFFGTSGPS = nullptr;
    bool FNaoMudarSalario = false;
    TDateTime FDataAumProjecao;
    TDAOFactory* FDAOLancPrevComp = nullptr;
    TDAOFactory* FDAORescisao = nullptr;
    TSQLMGR* F_DAOAuxiliar = nullptr;
    TDAOFactory* FDAOReintegracao = nullptr;
    TDAOFactory* FDAORescReintegracao = nullptr;
    TStringList* FCacheSindicato = nullptr;
    TDAOFactory* FDAOFerRef = nullptr;
    bool FBuscaVerbas = true;
    bool FCreateParaRateio = false;
    TPrepFNMGR* FDAOPrepFolhaNormal = nullptr;
    TVerbasEmpresaMGR* FDAOVerbaEmp = nullptr;
    // The company and load (FSelectCalcs) whose pay items FDAOVerbaEmp holds.
    int FEmpVerbaEmp = -1;
    int FCargaVerbaEmp = -1;
    int FSelectCalcs = 0;
    TStringList* FSLRatDepOpSaude = nullptr;
    std::string FSelectCount;
    bool FHomologaNet = false;
    bool FApenasRateio = false;
    Currency FSalApenasRateio;
    bool FCarregaTodos = true;
    TListaVerbasValOpSaudeCalculo* FLOpSaude = nullptr;

private:
    void CriaListasVerbas();
    void LiberaListasVerbas();
    void VinculaParser();
    // The optional column of the row, nullptr when the query does not deliver it.
    TField* CampoOpcional(const char* prCampo);
    bool EstaNoColaborador(TDAOFactory* prMgr);
    Currency SomaMultVinc(int prTipo, const char* prCampo);
    Currency SomaTransf(const char* prCampo1, const char* prCampo2 = nullptr);
    int ContaDependentes(bool prMeses, int prLimite, TDateTime prData, bool prParaNoPrimeiro, bool prMenorQue);
    // The current employee's dependants' birth dates, in the dependants' order: formulas ask the
    // age tests several times per employee, so they are read once per employee and load.
    const std::vector<TDateTime>& NascimentosDependentes(int prEmp, int prCol);
    struct TNascimentosDep {
        int Emp = -1, Col = -1;
        const TClientDataSet* DS = nullptr;
        uint64_t Versao = 0;
        std::vector<TDateTime> Datas;
    } FNascimentosDep;
    TDateTime CampoData(TDAOFactory* prMgr, const char* prCampo);
};

}  // namespace ondrel
