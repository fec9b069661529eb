#pragma once
// The employee contract manager: binds the contract record (KRH_EMP_TCOLCON, one row per company
// and employee code) to the host's company data modules, numbers new employees and contributors,
// answers the existence tests, and builds the navigation SQL of register screens, the
// existing-contracts lookup of imports and the dependents join of the complete employee query.
// A method either opens its SQL on the manager itself (the caller then reads the open dataset)
// or, as a class function taking an owner, creates and frees a temporary manager of its own.
//
// Codes: employees take codes below 900000, contributors from 900000 up.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/uRHRecords.h"
#include "core/uRHTypes.h"
#include "framework/Classes.h"
#include "framework/Currency.h"
#include "framework/DateUtils.h"
#include "framework/Variants.h"
#include "framework/uReferencia_QEV.h"
#include "people/uRH_COLCONDB.h"
#include "people/uColaborador.h"
#include "people/uRH_FamiliaDBMGR.h"

namespace ondrel {

class TClientDataSet;
class TParametrosRelatorio_RH;

// Which neighbouring row the record navigation of a register screen asks for.
enum TNavegationType { ntPrimeiro, ntAnterior, ntProximo, ntUltimo };


// The arguments of a transfer, as TransfereColaborador takes them.
struct TDadosTransferencia {
    int CodEmp = 0, CodEmpDestino = 0, CodCol = 0, CodColDestino = 0;
    std::string DataTran;          // dd/mm/yyyy
    int CodTran = 0;               // reason: BDCODPRES of KRH_BASE_TPREPRESC
    int ContrCol = 0;              // destination kind: 0 employee, else contributor
    int CodClasse = 0;
    bool TransferenciaSemOnus = false;   // not read: the onus comes from the reason
    int PlanoFuncao = 0, PlanoQuadro = 0, Funcao = 0, Quadro = 0;
    int PlanoCC = 0, CentroCustos = 0;
    bool EmpNaoCadastrada = false;
    std::string CNPJEmp;
    int CodSinTrab = 0;            // 0 keeps the origin's union
};

class TRH_COLCONMGR : public TMgrFamiliaRH<TRH_COLCONMGR, TRH_COLCON> {
public:
    using TMgrFamiliaRH::TMgrFamiliaRH;
    ~TRH_COLCONMGR() override;
    std::string ClassName() const override { return "TRH_COLCONMGR"; }

    static constexpr const char* kTabela = "KRH_EMP_TCOLCON";
    static constexpr const char* kDataSet = "tbColCon_RH";
    static constexpr TFamiliaTabelaRH kFamilia = TFamiliaTabelaRH::Empresa;
    static constexpr TFormaCreateMgr kCreateMgr = TFormaCreateMgr::Integracao;

    // First code of the contributors' range; employees stay below it.
    static constexpr int PrimeiroCodigoContribuinte = 900000;

    // ---- factories: all bind KRH_EMP_TCOLCON, create a TRH_COLCONMGR (also for a derived
    // manager) and set TipoCadCol to tcColCon.
    // "tbColCon_RH" on the editing module when prCad, else the query module; tpIntegracao when
    // prIntegracao, else tpTable; no structure loaded.
    static TRH_COLCONMGR* CreateMgr(TComponent* prOwner, bool prCad, bool prIntegracao);
    // "tbColCon_RH"; tpFirst0 on the editing module, tpTable on the query module.
    static TRH_COLCONMGR* CreateMgrFirst0(TComponent* prOwner, bool prCad);
    // Query module, tpTable: "tbColCon_Cons", "tbColCon_RH_Cons", "tbColCon_RH_Max",
    // "tbColCon_Medias".
    static TRH_COLCONMGR* CreateMgrCons(TComponent* prOwner);
    static TRH_COLCONMGR* CreateMgrEdit(TComponent* prOwner);
    static TRH_COLCONMGR* CreateMgrMax(TComponent* prOwner);
    static TRH_COLCONMGR* CreateMgrMedias(TComponent* prOwner);

    // ---- framework hooks
    // Resets the manager's own state; sets no column default.
    bool Inicializa() override;
    // SQL of the record navigation (first, prior, next, last) of a register of employees only
    // (tcColaborador) or contributors only (tcContribuinte); empty for any other register.
    virtual std::string GetSQLSetinhas(TNavegationType prTipo, const std::string& prCmdSetas,
                                       const std::string& prOrderBy, const std::string& prWhere);
    // Import key: the table's primary key, or company and import order while importing records
    // of the web HR product.
    virtual std::unique_ptr<TStringList> GetPKEspecial();

    // ---- imported contracts
    // Checks of the record being imported, each violation an error of the list (all run); keeps
    // the import log of FTextLog. May rewrite an empty contract type to 0 and a bank given by its
    // national number to the internal code.
    void GetInconsistenciaRegistroDAO(TInconsistencias_QEV* prLista) override;
    // "Empresa: <code>" and "Colaborador: <code>".
    std::vector<std::string> GetArrayCategoryInconsistencia() override;
    // For BDCODCOL without a value on another record: the expression that finds the code of the
    // contract of the same CPF, admission and birth in the record's company; "" otherwise.
    std::string GetValueManualCampo(const std::string& prCampo, const Variant& prValue, TObject* prDao) override;
    // With AddVerbasImportacao: the recurring pay items the record implies, after its statements.
    void AfterScriptIntegracaoRegistro(TStrings* prScript) override;
    // The contract values that drive recurring pay items, in force at a competence month (only a
    // contract whose admission is complete).
    static std::string GetSQLDadosAltColCon(int prCodEmp, int prCodCol, int prCompetencia);
    // Kept for callers; a contributor partner needs nothing kept in step.
    static void Sinc_ContribuinteSocio(TComponent* AOwner, int ACODEMP, int ACODCOL, int AREFCOL);

    // ---- code scheme
    // Next free code in company prCodEmpDest: a contributor's when prCodColCon is 1, else an
    // employee's. Raises when the employees' range is full.
    static int GetNovoCodigoCol(TComponent* prOwner, int prCodEmpDest, int prCodColCon);
    // Highest code among the company's employee contracts (by the contract flag); 0 when none.
    int GetUltimoCodigo(int prEmp);

    // ---- existence tests
    static bool EhContribuinte(TComponent* prOwner, int prCodEmp, int prCodCol);
    static bool fExisteColaborador(TComponent* prOwner, int prEmp, int prCol);
    // Whether the CPF is already registered for another contract (rule of SP_TEMCPFCADASTRADO).
    bool TemCPFCadastrado(int prCodEmp, int prCodCol, int prReferencia, const std::string& prCPF);

    // ---- building blocks of other queries
    // Left join adding, per contract, the dependents counted for family allowance (DEPSF) and for
    // income tax (DEPIR) at competence prRef (yyyymm text); prWhereColAux and prCondTipoCol end
    // with "and" when not empty.
    static std::string fSQLLeftJoinDependentes(const std::string& prRef, const std::string& prJoinEmpresas,
                                               const std::string& prWhereColAux, const std::string& prCondTipoCol,
                                               const std::string& prApelido);
    // Existing contracts of an import: every contract column plus the time-clock code.
    static std::string GetSqlColConExistentes(const Variant& prCODEMP, const std::string& prWhere);
    // Opens that SQL in DAOColConExistentes, created on first use.
    void SetDAOColConExistentes(const Variant& prCodEmp, const std::string& prWhere);
    // Opens every key of every company on the manager itself.
    void SetDAOColConExistentes();

    // ---- transfer to another company
    // Copies the contract and the tables around it to the destination under CodColDestino,
    // closes the origin with a termination dated the day before prDataTran (dd/mm/yyyy), records
    // the transfer and carries record-card totals, vacations and the leaves in force; all in one
    // script. Answers "" on success, else a Portuguese text; never raises. With
    // prEmpNaoCadastrada only the transfer record (with prCNPJEmp) and the termination are written.
    std::string TransfereColaborador(TComponent* prOwner, int CodEmp, int CodEmpDestino, int CodCol,
                                     int CodColDestino, const std::string& prDataTran, int prCodTran,
                                     int prContrCol, int prCodClasse, bool prTransferenciaSemOnus,
                                     int prPlanoFuncao, int prPlanoQuadro, int prFuncao, int prQuadro,
                                     int prPlanoCC, int prCentroCustos, bool prEmpNaoCadastrada,
                                     const std::string& prCNPJEmp, int prCodSinTrab);
    // The statements of the last transfer's script, as run.
    const std::vector<std::string>& GetUltimoScriptTransferencia() const { return FUltimoScriptTransferencia; }

    // ---- special contracts (a month of 0 is the workstation's)
    // FGTS category 4 with eSocial category 111 in the latest FGTS row up to the month; with
    // prVerificaContrato also an accepted convocation overlapping the month.
    bool IsIntermitente(int prEmp, int prCol, int prRef, bool prVerificaContrato);
    // An accepted convocation overlapping the month; opened on the manager itself.
    bool TemAceiteIntermitente(int prEmp, int prCol, int prRef);
    bool IsVerdeAmarelo(int prEmp, int prCol, int prRef);
    static bool IsColaboradorVerdeAmarelo(TComponent* prOwner, int prEmpresa, int prColaborador);
    static bool IsContribuinteSocioCotista(TComponent* prOwner, int prEmpresa, int prColaborador);
    // Whether the selection (company below 1: all; employee below 1: all of the company) holds
    // intermittent workers, for a report (only those with an intermittent payroll in prRef when
    // given) or a calculation; the message goes back in the result or is shown. A database
    // error raises (the temporary manager is freed).
    static TRetornoIntermitente VerificaIntermitente(TComponent* prOwner, int prEmpresa, int prColaborador,
                                                     TTipoVerificacaoIntermitente prTipoTelaVerificar,
                                                     bool prRetornaInconsistencia, const std::string& prRef);

    // ---- lookups of one contract
    std::string GetNOMCOL();
    TColSexo GetSexo();
    double GetAliqIr(int prEmp, int prCol, int prRef);
    static Currency GetSalHoraHE(TComponent* prOwner, int prCodEmp, int prCodcol, int prReferenia, int prCodSal);
    static Currency GetAlteracaoSalarial(TComponent* prOwner, int prCodEmp, int prCodCol,
                                         const std::string& prReferencia, int prAlteracao);
    TDateTime GetMenorDataAdmissao(const std::string& prEmpresa, const std::string& prColaborador);
    // The web-HR identifier of a contract as text (empty below 1); the record's own getter stays.
    using TRH_COLCON::GetIDKALVO;
    std::string GetIDKALVO(int prEmp, int prCol);
    std::string GetDataAdmColExpBanco(int prEmp, int prCol);
    void GetDataServidor();
    void executaSql(const std::string& prSQL);

    // ---- positioning queries
    bool ExisteColaboradorRelatorio(int prEmp, int prCol, int prRef);
    // The calculation row of the employee for the month prRef (0: the workstation's).
    bool Search_Calc(int prEmp, int prCol, int prRef);
    bool Search_Calculo_Individual(int prCodEmp, int prCodCol, int prRefCalc);
    bool Search_Calculo_Individual_First(int prCodEmp, int prCodCol, int prRefCalc);
    bool Search_Calculo_Individual_Last(int prCodEmp, int prCodCol, int prRefCalc);
    bool Search_Calculo_Individual_Next(int prCodEmp, int prCodCol, int prRefCalc);
    bool Search_Calculo_Individual_Prior(int prCodEmp, int prCodCol, int prRefCalc);
    bool GetPrimeiroColaborador(int prCodEmpresa, int prCodColaborador, int prRefCalculo);
    bool GetUltimoColaborador(int prCodEmpresa, int prCodColaborador, int prRefCalculo);
    void Select_RT(int prCodEmp, int prCodCol);
    void Select_RT(int prCodEmp, const std::string& prCPF);
    void Select_VinculosContratos(int prCodEmp, int prCodCol, int prCodColVinc);

    // ---- the complete employee query
    // One row per contract with everything stored about it (latest reference and daily rows;
    // situation, vacation, dependents and cost centre of the competence prRef, the workstation's
    // when absent). Runs the experience-period procedure first; the text has no WHERE nor ORDER.
    std::string GetSQLColabCompleta(int prCodEmp, bool prCCusto, bool prFerias, bool prCarregarCompetencia,
                                    bool prIntegracoes, TReferencia_QEV* prRef = nullptr);
    // Opens that query for a company with the situation, worker-kind, employee and resend
    // filters, ordered by company and employee; the final text goes back in prSql.
    void getConsultaColaboradoresCompleta(int prEmp, int prRef, std::string& prSql, TTypeCodeRH prTipoCol,
                                          bool prCCusto, bool prFerias, const std::string& prCodCol,
                                          TSituacaoFuncionario prSitCol, bool prFiltrarCompetencia,
                                          bool prIntegracoesReenvio, bool prIntegracoes, bool prIntegrarCompetencia);

    // ---- process and report selects (fragments name the bare columns)
    // Registration data of the configurable report with the month's cost-centre apportionment.
    void SelectDadosCadastrais(const std::string& prCodEmp, int prCompetencia, TTipoAgrupamento prAgrupaPor,
                               const std::string& prFiltroCol);
    // The rotating-schedule report; true when a row came back.
    bool SelectRelEscalaRevezamento(const std::string& prEmp, const std::string& prCol, const std::string& prCC,
                                    const std::string& prSindicato, const std::string& prClasse,
                                    const std::string& prFuncao, TSituacaoFuncionario prSituacao, int prRef,
                                    int prOrdem);
    // Employees of the recurring pay-item launch. EConvertError for a competence that is no yyyymm.
    void SelectLancaVerbasSim(const std::string& prEmp, const std::string& prCol, const std::string& prCla,
                              const std::string& prSin, int prRef, bool prResc, bool prSit, bool prFer);
    void Select_LancamentoAcertoCaged(int prEmp, int prCol);
    void Select_Adm_Resc_Categorias(int prEmp, int prRef);
    void SelectColaboradoresProcessoAlocacao(const std::string& prCodEmp, int prCompetencia);
    // INSS and IRRF bases and amounts that the origin contract of each transferred-in employee has
    // in the competence, under the destination's codes (the normal and the intermittent payroll's
    // month, each once, whole or as its service takers' sums).
    static std::string GetSQLBasesTransf(const std::string& prCodEmp, const std::string& prCodCol,
                                         int prReferencia);
    // The enrolment listing: company and personal data of the employees in the situation of the month.
    static std::string GetSqlCadastramentoColaborador(const std::string& prEmp, const std::string& prCol, int prRef,
                                                      TSituacaoFuncionario prFiltro,
                                                      TTipoComboOrdenacao prOrdenacao);
    // The employees of the dependants record cards; prTipoDependente does not change the text.
    static std::string GetSqlColaboradoresFichaDependentes(const std::string& prEmp, const std::string& prCol,
                                                           int prRef, TSituacaoFuncionario prFiltro,
                                                           int prTipoDependente, TTipoComboOrdenacao prOrdenacao);
    // The transport-voucher declaration; leaves the competence on prComp.
    void Select_BeneficioVT(const std::string& prEmp, const std::string& prCol, const std::string& prSind,
                            const std::string& prCla, const std::string& prFuc, int prComp,
                            TSituacaoFuncionario prSitCol, TTipoComboOrdenacao prOrdem);
    // The two tabs of the individual calculation screen; both leave the competence on prRef.
    void Select_Calc_Ind_Aba_Admissionais(int prEmp, int prCol, int prRef);
    void Select_Calc_Ind_Aba_Cadastrais(int prEmp, int prCol, int prRef);
    // The company's employees without a termination of a competence before prRef.
    void Select_Processo_Calc(int prEmp, int prRef);
    // The employees of the entry sheet: admitted by the month's end, not terminated by the month
    // and not on leave the whole month.
    void SelectPlanilhaLancamentos(int prCodEmp, int prReferencia);
    // The RDT correction form; company and employee restrict only when above 0, prRef 0 is the
    // workstation's competence, which is left on the manager.
    void Select_RDT(int prEmp, int prCol, int prRef);

    // ---- properties
    TTypeCodeRH GetTipoCadCol() const { return FTipoCadCol; }
    void SetTipoCadCol(TTypeCodeRH prValor) { FTipoCadCol = prValor; }
    bool GetAddVerbasImportacao() const { return FAddVerbasImportacao; }
    void SetAddVerbasImportacao(bool prValor) { FAddVerbasImportacao = prValor; }
    TRH_COLCONMGR* GetDAOColConExistentes() const { return FDAOColConExistentes; }
    // Stores the reference; frees nothing.
    void SetFDAOColConExistentes(TRH_COLCONMGR* prValor) { FDAOColConExistentes = prValor; }
    bool GetChamadoRelatorio() const { return FChamadoRelatorio; }
    void SetChamadoRelatorio(bool prValor) { FChamadoRelatorio = prValor; }
    TClientDataSet* GetClientDataSet() const { return FClientDataSet; }
    int GetEmpresaAnterior() const { return FEmpresaAnt; }
    void SetEmpresaAnterior(int prValor) { FEmpresaAnt = prValor; }
    int GetTipoHorarioAnt() const { return FTipoHorarioAnt; }
    void SetTipoHorarioAnt(int prValor) { FTipoHorarioAnt = prValor; }
    // Keeps a reference to the caller's list (not owned).
    void SetTextLog(TStrings* prTextLog) { FTextLog = prTextLog; }

    // True while the manager serves an import of records of the web HR product.
    bool FImpKalvo = false;
    // The caller's log list, when assigned.
    TStrings* FTextLog = nullptr;

private:
    static TRH_COLCONMGR* ComTipoCadColCon(TRH_COLCONMGR* prMgr);
    std::string SQLCalculoIndividual(int prCodEmp, int prRefCalc, const std::string& prCondCol,
                                     const std::string& prOrdem) const;
    bool AbreCalculoIndividual(int prCodEmp, int prRefCalc, const std::string& prCondCol, const std::string& prOrdem);
    bool ExtremoColaborador(int prCodEmpresa, int prCodColaborador, int prRefCalculo, const char* prOrdem);

    bool FAddVerbasImportacao = false;
    TClientDataSet* FClientDataSet = nullptr;
    TRH_COLCONMGR* FDAOColConExistentes = nullptr;
    TTypeCodeRH FTipoCadCol = tcColCon;
    int FEmpresaAnt = 0;
    bool FChamadoRelatorio = false;
    std::vector<THorarioContratoIndeterminado> FHorarioContratoIndeterminado;
    std::vector<TQuantidadeRegistrosRetorno> FQuantidadeRegistrosRetorno;
    int FTipoHorarioAnt = 0;
    std::vector<std::string> FUltimoScriptTransferencia;

    // ==== situation selections, schedule descriptions, registration form and dependants cards
public:
    // -- selections of the company's contracts by situation; each hands its SQL back in prSql and
    // opens it on the manager. The plain family reads KRH_SP_CONS_COL_NOVO at the workstation's
    // month with the sector name; prTipoCol chooses employees, contributors, interns or all.
    void getSomenteAtivos(int CODEMP, std::string& prSql, TTipoColFiltroClasse prTipoCol);
    void getSomenteAdmitidosMes(int CODEMP, std::string& prSql, TTipoColFiltroClasse prTipoCol);
    void getSomenteAfastados(int CODEMP, std::string& prSql, TTipoColFiltroClasse prTipoCol);
    void getSomenteDemitidos(int CODEMP, std::string& prSql, TTipoColFiltroClasse prTipoCol);
    void getSomenteDemitidosMes(int CODEMP, std::string& prSql, TTipoColFiltroClasse prTipoCol);
    // The complete family: every column of the complete employee query at month prRef, ordered by
    // company and employee; tcColCon all contracts, tcContribuinte contributors, any other value
    // employees (a contract without a flag is an employee).
    void getSomenteAtivosCompleta(int prEmp, int prRef, std::string& prSql, TTypeCodeRH prTipoCol);
    void getSomenteAdmitidosMesCompleta(int prEmp, int prRef, std::string& prSql, TTypeCodeRH prTipoCol);
    void getSomenteAfastadosCompleta(int prEmp, int prRef, std::string& prSql, TTypeCodeRH prTipoCol);
    void getSomenteDemitidosCompleta(int prEmp, int prRef, std::string& prSql, TTypeCodeRH prTipoCol);
    void getSomenteDemitidosMesCompleta(int prEmp, int prRef, std::string& prSql, TTypeCodeRH prTipoCol);
    // Active interns (class group 5).
    void getSomenteAtivosCompletaEst(int prEmp, int prRef, std::string& prSql);
    // Active employees of the month with address, contact and salary data for health-plan
    // operators; prEmpresa and prColaborador are conditions on BDCODEMP and BDCODCOL (or empty).
    void GetColabAtualizaDadosConvenio(const std::string& prEmpresa, const std::string& prColaborador,
                                       int prReferencia);

    // -- working schedules as Portuguese text (weekdays 1 to 7 are Sunday to Saturday)
    // Per-day texts (Sunday to Saturday) and a one-line summary of the employee's schedule; the
    // queries are opened on the manager itself.
    void GetHorarios(int prCODEMP, int prCODCOL, std::array<std::string, 7>& prSemHor, std::string& prHorRed,
                     bool prDestacaDSR, bool prDescQHCompleto);
    // The schedule description of kind prHorarioTrabalho (0 to 9) for the whole week (prDiaSemana
    // 0) or one weekday. One query per company, kind and weekday builds every employee's text;
    // later calls read the cache. A kind outside 0 to 9 raises.
    std::string GetHorariosContratoIndeterminado(TComponent* prOwner, int prCodemp, int prCodCol,
                                                 int prHorarioTrabalho, int prDiaSemana);
    // Entry (prEntradaouSaida) or exit "hh:mm" of pair prCodigoHorario on a working day (weekday
    // prDiaSemana, 0 any); empty when none or when a code is 0.
    static std::string QuadroHora(TComponent* prOwner, int prCodEmp, int prCodCol, int prDiaSemana,
                                  int prCodigoHorario, bool prEntradaouSaida);
    // Total hours "hh:mm": prTipo 1 the week, 0 five weeks, 2 weekday prDias; else empty.
    static std::string GetTotalHoras(TComponent* prOwner, int prCodEmp, int prCodcol, int prTipo, int prDias);
    // Weekly rest weekdays (0 Sunday to 6 Saturday) of the schedule in force in prRef;
    // prNaoTemQuadroDeHorario tells that the company or the employee has none.
    static std::vector<int> GetDiasDeDescanco(TComponent* AOwner, int prCodEmp, int prCodCol, int prRef,
                                              bool& prNaoTemQuadroDeHorario);

    // -- registration form: opens KRHF_SP_FICHA_REG_COLABORADOR and copies it into the client
    // dataset with the schedule texts of each employee. prFuncao, prCentroCusto and prSindicato
    // are codes (or empty); a cost centre may also be a condition written with the alias CC.
    // EConvertError for a code that is no whole number.
    bool GetRelatorioRegistroColaborador(const std::string& prEmpresa, const std::string& prColaborador,
                                         int prModelo, int prReferencia, int prOrdemImpressao,
                                         const std::string& prClasse, const std::string& prFuncao,
                                         const std::string& prCentroCusto, const std::string& prSindicato,
                                         TSituacaoFuncionario prSitCol, bool prDestacarDSR, const std::string& prObs,
                                         bool prDescQHCompleto);

    // -- dependants record cards (texts only): [0] employees, [1] dependants
    std::vector<std::string> GetSqlFichaIR(const std::string& prEmp, const std::string& prCol, int prRef,
                                           TSituacaoFuncionario prFiltro, int prTipoDependente,
                                           TTipoComboOrdenacao prOrdenacao);
    std::vector<std::string> GetSqlFichaSF(const std::string& prEmp, const std::string& prCol, int prRef,
                                           TSituacaoFuncionario prFiltro, int prTipoDependente,
                                           TTipoComboOrdenacao prOrdenacao);
    std::string GetSqlFichaSF_SomenteDados(const std::string& prEmp, const std::string& prCol, int prRef,
                                           TSituacaoFuncionario prFiltro, int prTipoDependente,
                                           TTipoComboOrdenacao prOrdenacao);

private:
    void AbreSituacaoSimples(int prEmp, std::string& prSql, TTipoColFiltroClasse prTipoCol, const char* prProc,
                             bool prNomeSocial);
    void AbreSituacaoCompleta(int prEmp, int prRef, std::string& prSql, const std::string& prRestricao,
                              const std::string& prCondicao);
    // The weekday the contract-description cache was built for (part of its key).
    int FDiaSemanaHorarioAnt = 0;

public:
    // ---- income-tax (IRRF) bases report
    // Opens, per company, employee or autonomous worker, month and receipt code, the bases and the
    // tax withheld by kind of payment, from the stored results (SP_KRHF_DADOS_IR_*) and the
    // autonomous workers' service payments. Leaves the competence on the period's last month; true
    // when a row came back. prCentroCusto must be a whole number (EConvertError before any SQL).
    // With neither part (prColNenhum and prAutNenhum) the columns open without a row.
    bool GetSqlRelBasesIRRFNovo(int prOrdemImpressao, const std::string& prColaboradores, int prRefIni, int prRefFim,
                                bool prColNenhum, bool prAutNenhum, TSituacaoFuncionario prSituacao,
                                bool prComRetencao, bool prPuxaFiliais, const std::string& prAutonomos,
                                bool prDetalhado, const std::string& prCentroCusto, const std::string& prJoinCol,
                                const std::string& prEmpresas, const std::string& prSind, bool prComCodTer,
                                bool prBasePorCompetenciaFolha, bool prRelConf);
    // The text GetSqlRelBasesIRRFNovo runs; prRefFimUsada receives the period's last month.
    std::string GetTextoRelBasesIRRFNovo(int prOrdemImpressao, const std::string& prColaboradores, int prRefIni,
                                         int prRefFim, bool prColNenhum, bool prAutNenhum,
                                         TSituacaoFuncionario prSituacao, bool prComRetencao, bool prPuxaFiliais,
                                         const std::string& prAutonomos, bool prDetalhado,
                                         const std::string& prCentroCusto, const std::string& prJoinCol,
                                         const std::string& prEmpresas, const std::string& prSind, bool prComCodTer,
                                         bool prBasePorCompetenciaFolha, bool prRelConf,
                                         int* prRefFimUsada = nullptr) const;
    // The older report over VW_UNION_BASES_IR (prOwner is not used).
    bool GetSQlRelBasesIRRF(TComponent* prOwner, int prOrdemImpressao, const std::string& prEmpresas,
                            const std::string& prColaboradores, int prRefIni, int prRefFim,
                            TSituacaoFuncionario prSituacao, bool prComRetencao);
    static std::string GetTextoRelBasesIRRF(int prOrdemImpressao, const std::string& prEmpresas,
                                            const std::string& prColaboradores, int prRefIni, int prRefFim,
                                            TSituacaoFuncionario prSituacao, bool prComRetencao);
    // ---- employee reports and the annual record card
public:
    // Each opens its text on the manager itself and leaves the result for the report. Company,
    // employee and autonomous-worker conditions name the bare columns BDCODEMP, BDCODCOL and
    // BDCODTER. Schedule history: the changes up to the last day prUltDiaMes (mm/dd/yyyy), dated
    // from prRefIni (empty: any time before) to prRefFim; prOrdem "Código" orders by code, else by
    // name; prSomenteAlteracao "1" keeps only the rows whose time table changed. A date text that
    // is no date, or a change flag other than "0" and "1", raises EConvertError before any SQL.
    void Select_RelatorioHistoricoHorarios(const std::string& prEmp, const std::string& prCol,
                                           const std::string& prOrdem, const std::string& prUltDiaMes,
                                           const std::string& prRefIni, const std::string& prRefFim, TDateTime prRef,
                                           bool prCentroCusto, TSituacaoFuncionario prSituacao,
                                           const std::string& prSomenteAlteracao);
    // The month-by-month follow-up of the companies; prAgrupa sums branches into their head office.
    void Select_RelatorioAcompanhamento(const std::string& prEmp, int prRefIni, int prRefFim, bool prFiliais,
                                        bool prAgrupa);
    // The employee cost report: per company, branch, cost centre, month and employee.
    void Select_RelatorioCustoColaborador(const std::string& prEmp, const std::string& prCol, const std::string& prAut,
                                          int prRefIni, int prRefFim, TSituacaoFuncionario prSitCol,
                                          TTipoComboOrdenacao prOrdem, bool prPorCC, bool prAgruparFiliais,
                                          const std::string& prFCC, const std::string& prFCla,
                                          const std::string& prFSind, const std::string& prFFuc);
    // Its chart: one row per company and month (no rows without prGraf), indexed "BDCODEMP;BDREF2".
    void Select_RelatorioCustoColaboradorGraf(const std::string& prEmp, const std::string& prCol,
                                              const std::string& prAut, int prRefIni, int prRefFim,
                                              TSituacaoFuncionario prSitCol, const std::string& prFCC,
                                              const std::string& prFCla, const std::string& prFSind,
                                              const std::string& prFFuc, bool prGraf, bool prAgruparFiliais);
    // Its provisions, per company, employee and month.
    void Select_RelatorioCustoColaboradorProvisoes(const std::string& prEmp, const std::string& prCol, int prRefIni,
                                                   int prRefFim, TSituacaoFuncionario prSitCol,
                                                   bool prAgruparFiliais, const std::string& prFCC,
                                                   const std::string& prFCla, const std::string& prFSind,
                                                   const std::string& prFFuc);
    // The cost report of the configurable-report engine for one month, with the IRRF withheld of
    // each employee (BDVALORIRRF) filled in memory from the IRRF bases report.
    void Select_RelatorioCustoColaborador_7186(const std::string& prEmp, const std::string& prCol,
                                               const std::string& prAut, int prRefIni, TSituacaoFuncionario prSitCol,
                                               TTipoComboOrdenacao prOrdem, const std::string& prFCC,
                                               const std::string& prFCla, const std::string& prFSind,
                                               const std::string& prFFuc, bool prRELCONF, bool prAgrupaPorCC);
    // The configurable employee report with each employee's FGTS and eSocial categories.
    void Select_RelatorioConfiguravelColaborador(const std::string& prEmp, const std::string& prCol,
                                                 const std::string& prAut, int prRefIni, int prRefFim,
                                                 TSituacaoFuncionario prSitCol, TTipoComboOrdenacao prOrdem,
                                                 const std::string& prFCC, const std::string& prFCla,
                                                 const std::string& prFSind, const std::string& prFFuc,
                                                 const std::string& prSetor, TTipoAgrupamento prAgrupaPor,
                                                 bool prApresentarCCustoPagtoIR);
    // The health-plan report of a month. Only tcSomenteAtivos, tcTodosFuncionarios and
    // tcSomenteDemitidos are known to it: another situation raises Exception (a Portuguese text
    // naming it) before any SQL. prFCla, prFSind and prFFuc are not used.
    void Select_RelatorioPlanoSaudeColaborador(const std::string& prEmp, const std::string& prCol, int prCompetencia,
                                               TSituacaoFuncionario prSitCol, TTipoComboOrdenacao prOrdem,
                                               const std::string& prFCla, const std::string& prFSind,
                                               const std::string& prFFuc, const std::string& prCodTipoConv,
                                               bool prDetalharTotalizadores, bool prQuebrarOperadora);
    // Services of autonomous workers dated in the period.
    void Select_RelServicosAutonomos(const std::string& prEmp, const std::string& prAut, int prRefIni, int prRefFim,
                                     bool prSoCalculos, TTipoComboOrdenacao prOrdemRel, bool prPorCC);
    // Annual record card: FGTS, INSS, IRRF and RAIS bases per employee (BDTIPOCOL 0) or autonomous
    // worker (1) and month; "<NULO>" as prCol or prAut leaves that part out, both: an empty result
    // with the columns. prZerado: the columns only.
    void Select_RelatorioFichaFinanceiraAnual_Bases(const std::string& prEmp, const std::string& prCol,
                                                    const std::string& prAut, int prRefIni, int prRefFim,
                                                    bool prZerado);
    // Annual record card: pay items summed per person, pay item and month, with the registration
    // data in force at prRefFim (left as the manager's competence). prCodTPCC is not used.
    void Select_RelatorioFichaFinanceiraAnual_Verbas(const std::string& prEmp, const std::string& prCol,
                                                     const std::string& prAut, int prRefIni, int prRefFim,
                                                     const std::string& prCodSind, const std::string& prCodCla,
                                                     const std::string& prCodFuc, const std::string& prCodTPCC);
    // FGTS bases of terminated employees per month, up to February 2024.
    void Select_FGTS_BasesValores(const std::string& prEmp, const std::string& prCol, const std::string& prRef,
                                  TDateTime prDataServidor, TSituacaoFuncionario prSituacao, int wCodCCTom);
private:
    // The IRRF withheld of each row of the open cost result (BDVALORIRRF, edited in memory) from
    // the IRRF bases report of the month: asks the report, then copies its totals.
    void PreencheIRRFCusto7186(const std::string& prEmp, const std::string& prCol, const std::string& prAut,
                               int prRef, TSituacaoFuncionario prSitCol, TTipoComboOrdenacao prOrdem,
                               const std::string& prFCC);
    // Copies BDTOTAL of the IRRF result found by company, employee and month into BDVALORIRRF.
    void CopiaIRRFCusto7186(TDAOFactory* prIRRF);
    // ---- yearly income-tax and FGTS bases reports, salary changes
public:
    // Every income-tax row of the base year, for employees (prCol) and autonomous workers (prAut);
    // prOwner, prOrdemRel, prTipoCalc, prComRetencao and both minimum incomes do not change the
    // query. Neither part asked for: an empty result with the columns, and false.
    bool GetSQlRelatorioAnualIR(TComponent* prOwner, int prOrdemRel, const std::string& prEmpresas,
                                const std::string& prColaboradores, const std::string& prSindicato,
                                const std::string& prClasse, const std::string& prFuncao, int prAnoBase,
                                int prTipoCalc, bool prComRetencao, double prRendAnualMinimo,
                                double prRendAnualMinimoAut, bool prAut, const std::string& prAutonomos, bool prCol,
                                bool prAtualizaTABELAParaDescSimpli);
    // Its text, the lines joined by line breaks (empty when neither part is asked for).
    static std::string GetTextoRelatorioAnualIR(const std::string& prEmpresas, const std::string& prColaboradores,
                                                const std::string& prSindicato, const std::string& prClasse,
                                                const std::string& prFuncao, int prAnoBase, bool prAut,
                                                const std::string& prAutonomos, bool prCol,
                                                bool prAtualizaTABELAParaDescSimpli);
    // FGTS bases and deposits per company, employee and month over the selected companies. The
    // four codes are whole numbers or empty (EConvertError otherwise, before any SQL); prColNenhum
    // gives an empty result with the columns, and false.
    bool GetSqlRelBasesFGTS(const std::string& prColaboradores, int prOrdemImpressao, int prRefIni, int prRefFim,
                            bool prPuxaFiliais, bool prDetalhado, bool prColNenhum, TSituacaoFuncionario prSituacao,
                            const std::string& prCentroCusto, const std::string& prSindicato,
                            const std::string& prClasse, const std::string& prFuncao);
    static std::string GetTextoRelBasesFGTS(const std::string& prColaboradores, int prOrdemImpressao, int prRefIni,
                                            int prRefFim, bool prPuxaFiliais, bool prColNenhum,
                                            TSituacaoFuncionario prSituacao, const std::string& prCentroCusto,
                                            const std::string& prSindicato, const std::string& prClasse,
                                            const std::string& prFuncao);
    // The salary changes of the date range (prOwner is not used); prSemAlteracao merges in every
    // selected employee without a change, with the salary in force before the range.
    bool GetSQlRelAlteracaoSalarial(TComponent* prOwner, int prOrdemImpressao, const std::string& prEmpresas,
                                    const std::string& prColaboradores, TSituacaoFuncionario prSituacao,
                                    TDateTime prDataIni, TDateTime prDataFim, const std::string& prCentro,
                                    const std::string& prSindicato, const std::string& prClasse,
                                    const std::string& prFuncao, const std::string& prSetor, int prQuebra,
                                    bool prSemAlteracao);
    // The text of the changes (prSemAlteracaoAux false) or of the salary in force at prDataIni
    // (true), with the situation evaluated in the month prRefSituacao.
    std::string GetTextoRelAlteracaoSalarial(bool prSemAlteracaoAux, const std::string& prEmpresas,
                                             const std::string& prColaboradores, TSituacaoFuncionario prSituacao,
                                             TDateTime prDataIni, TDateTime prDataFim, int prRefSituacao,
                                             const std::string& prCentro, const std::string& prSindicato,
                                             const std::string& prClasse, const std::string& prFuncao,
                                             const std::string& prSetor, int prQuebra, bool prSemAlteracao) const;

    // --- Labour-ministry lists, movement, experience-contract and termination-receipt reports,
    // --- income statements, associated pay items and the cash-payment breakdown.
public:
    // Admissions and terminations of a period (layout prModelo); true when rows came back.
    bool GetSQlRelMovimentacaoAdmRec(TComponent* prOwner, int prOrdemImpressao, const std::string& prEmpresas,
                                     const std::string& prColaboradores, int prRefIni, int prRefFim,
                                     int prSindicato, int prClasse, int prFuncao, int prFiltraADM,
                                     int prFiltraRESC, int prListaEstagiarios, int prModelo);
    // The same text with a third layout (the staff movement procedure), not run.
    std::string GetSQlRelMovimentacaoAdmRecString(TComponent* prOwner, int prOrdemImpressao,
                                                  const std::string& prEmpresas, const std::string& prColaboradores,
                                                  int prRefIni, int prRefFim, int prSindicato, int prClasse,
                                                  int prFuncao, int prFiltraADM, int prFiltraRESC,
                                                  int prListaEstagiarios, int prModelo, int prCodTPCC,
                                                  const std::string& prFiltroCC);
    // Experience-contract expiries between two dates. prColaboradores is not used.
    bool GetSQlRelPrevisaoContratoExp(TComponent* prOwner, int prOrdemImpressao, const std::string& prEmpresas,
                                      const std::string& prColaboradores, const std::string& prCodCC,
                                      const std::string& prSindicato, const TDateTime_QEV& prDataInicial,
                                      const TDateTime_QEV& prDataFinal, int prModelo, TSituacaoFuncionario prSitCol,
                                      bool prAgrupaCC);
    // Preview of termination receipts.
    bool GetSQlRelReciboPreviaRescisao(TComponent* prOwner, int prOrdemImpressao, int prModelo,
                                       const std::string& prEmpresas, const std::string& prColaboradores,
                                       int prRefIni, int prRefFim, int prSindicato, int prClasse, int prFuncao,
                                       int prTipoFiltro);
    // Termination receipts; layout 4 gives the values of the GRRF guide (prTipoFolha 1: the
    // complementary payroll). prWhere is a fragment of our own classes.
    bool GetSQlRelReciboRescisao(TComponent* prOwner, int prOrdemImpressao, int prModelo,
                                 const std::string& prEmpresas, const std::string& prColaboradores, int prRefIni,
                                 int prRefFim, int prSindicato, int prClasse, int prFuncao, int prTipoFiltro,
                                 int prTipoFolha, int prDtPgtoIni, int prDtPgtoFim, const std::string& prWhere,
                                 const std::string& prDataFim);
    // Yearly income statement of employees.
    bool GetSQlRelDeclaracaoRendimentos(TComponent* prOwner, int prOrdemImpressao, const std::string& prEmpresas,
                                        const std::string& prColaboradores, int prAnoBase, int prSindicato,
                                        int prClasse, int prFuncao);
    // The same for domestic employees, ordered by the procedure.
    bool GetSQlRelDeclaracaoRendimentosDomesticos(TComponent* prOwner, const std::string& prEmpresas,
                                                  const std::string& prColaboradores,
                                                  const std::string& prDataEmissao, const std::string& prAnoBase,
                                                  const std::string& prTomador, const std::string& prClasse,
                                                  const std::string& prSindicato, const std::string& prFuncao,
                                                  int prOrdemImpressao, int prSituacao);
    // Recurring pay items of each employee (prTipoVerba 0: both kinds). Union, class and function
    // are not used.
    bool GetSQlRelVerbasAssociadas(TComponent* prOwner, int prOrdemRel, int prTipoVerba,
                                   const std::string& prEmpresas, const std::string& prColaboradores, int prRef,
                                   int prSindicato, int prClasse, int prFuncao, bool prSomenteAtivas);
    // The employee list of the second layout of that report: the text, and the text run.
    static std::string GetSQlRelVerbasAssociadas2Sql(const std::string& prEmpresas, const std::string& prColaboradores,
                                                     const std::string& prSindicato, const std::string& prClasse,
                                                     const std::string& prFuncao, int prRef,
                                                     TTipoComboOrdenacao prOrdemRel, TSituacaoFuncionario prSituacao);
    bool GetSQlRelVerbasAssociadas2(const std::string& prEmpresas, const std::string& prColaboradores,
                                    const std::string& prSindicato, const std::string& prClasse,
                                    const std::string& prFuncao, int prRef, TTipoComboOrdenacao prOrdemRel,
                                    TSituacaoFuncionario prSituacao);
    // Notes and coins of a currency plan; both codes must be whole numbers (EConvertError otherwise).
    bool GetSQlRelCelulasMoedasCab(TComponent* prOwner, const std::string& prPlanoMoeda,
                                   const std::string& prTipoNota);
    // Net pay of the month to be broken into notes and coins, per employee (prModelo > 0) or company.
    bool GetSQlRelCelulasMoedasCalculo(TComponent* prOwner, int prModelo, const std::string& prEmpresas,
                                       const std::string& prColaboradores, int prRef,
                                       const TParametrosRelatorio_RH& prParams);
    // The labour-ministry list of the staff at an issue date (dd/mm/yyyy, EConvertError when it is
    // no date), and the disabled employees whose contracts ended in the five years up to it.
    void GetSQLRelatorioMTE(const std::string& prEmp, const std::string& prCol, const std::string& prDataEmissao,
                            TTipoComboOrdenacao prOrdenacao, TSituacaoFuncionario prSitCol,
                            const std::string& prSind, const std::string& prCla, const std::string& prFunc);
    void GetSQLRelatorioMTEDeficientes(const std::string& prEmp, const std::string& prCol,
                                       const std::string& prDataEmissao, TTipoComboOrdenacao prOrdenacao,
                                       const std::string& prSind, const std::string& prCla,
                                       const std::string& prFunc);
    // The DMN form's data of each employee at an issue date (dd/mm/yyyy, EConvertError when it is
    // no date): company, person, documents and address, the codes decoded, and the form's version,
    // issue date and request number echoed in every row.
    void GetSQLRelDMN(const std::string& prEmp, const std::string& prCol, const std::string& prDataEmissao,
                      TTipoComboOrdenacao prOrdenacao, TSituacaoFuncionario prSituacao, const std::string& prTomador,
                      const std::string& prSind, const std::string& prClasse, const std::string& prFuncao,
                      const std::string& prVersaoModelo, const std::string& prRequerimento);
private:
    // The termination receipt joined to the GRRF guide's data and values.
    void ValoresParaGRRF(const std::string& prEmp, const std::string& prCol, int prRefIni, int prRefFim,
                         int prSindicato, int prClasse, int prFuncao, int prTipoFiltro, int prTipoFolha,
                         int prDtPgtoIni, int prDtPgtoFim, const std::string& prWhere, const std::string& prDataFim,
                         const std::string& prOrdem);
    // ---- partner export selects (Dynamics, Sodexo, SIGA, OneFlow)
public:
    // Pay-item values of the competences prRefIni..prRefFim for the Dynamics ERP, one row per
    // company, person, cost centre, month and pay item, for the chosen calculation kinds; without
    // any kind, an empty result with the same columns. The manager's competence is kept.
    void SelectExportacaoDynamics(const std::string& prEmp, const std::string& prCodTpcc, int prRefIni, int prRefFim,
                                  const TTiposCheckListBoxCalc& prTipoCalcs);
    // One row per employee with the benefit of the kind for the Sodexo card file: 1 meal vouchers,
    // 2 transport vouchers, 3 to 5 the Sodexo entries of kinds 0 to 2. Nothing is done for a
    // competence of 0 or a kind outside 1 to 5; prCol counts only with a company fragment.
    void SelectExportacaoSODEXO(const std::string& prEmp, const std::string& prCol, TSituacaoFuncionario prSituacao,
                                int prRef, int prTipo);
    // The employees of the SIGA transport-voucher file; nothing is done for a competence of 0.
    void SelectExportacaoValeTransporteSIGA(const std::string& prEmp, const std::string& prCol,
                                            TSituacaoFuncionario prSituacao, int prRef, int prCodSind,
                                            int prCodClasse);
    // The rows of the BLUMOB transport-voucher file (SP_EXPORTACAO_VT_BLUMOB) for the situation,
    // and the employees it leaves out marked (BDPENDENCIAVT 1: no voucher calculation of the
    // month; 2: not set to receive the voucher) for the writer to report; nothing is done for a
    // competence of 0, and the manager's competence is kept.
    void SelectExportacaoValeTransporteBLUMOB(const std::string& prEmp, const std::string& prCol,
                                              TSituacaoFuncionario prSituacao, int prRef, int prCodSind,
                                              int prCodClasse);
    // The employee list for OneFlow of competence prCompetencia (six digits, yyyymm: anything
    // else raises EConvertError before any SQL).
    void GetColaboradoresOneFlow(const std::string& prEmp, const std::string& prCol, const std::string& prCompetencia,
                                 TSituacaoFuncionario prSitCol);
    // The fixed-width employee extract: every column but the company a text of its own width.
    void GetColaboradores(const std::string& prEmp, const std::string& prCol, const std::string& prCompetencia,
                          TSituacaoFuncionario prSitCol);
    // ---- consultations and lookups of one contract or person
    // The name, contract kind, class and class group at prRef (left as the competence); 0 as a
    // code leaves that condition out.
    void SelectEditColCon(int prEmp, int prCol, int prRef);
    void SelectConsultaSituacao(int prEmp, int prCol);
    bool Select_Adm(int prEmp, int prCol);
    // The highest employee (a contract without the flag is one) or contributor code of a
    // company, one row per registration competence of that contract.
    void SelectMaxColaborador(int prCODEMP);
    void SelectMaxContribuinte(int prCODEMP);
    void Select_EditVinculosContratos(int prCodEmp, int prCodCol);
    void Select_LoadListaObjetos(int prCodEmp, int prCodigo, int prReferencia);
    // The contract of a CPF with these admission and birth dates; a repeated question answered
    // by the open row runs no query.
    bool GetEmpresaColaborador_ImportacaoMG(const std::string& prCPFCol, TDateTime prDataNascCol,
                                            TDateTime prDataAdmCol);
    bool GetEmpresaColaborador_ImportacaoMG(int prCodEmp, int prCodCol, int prCodDpn);
    void Select_ImportacaoPis(int prCodEmp, int prCodCol);
    // Dates as dd/mm/yyyy: a text that is no date raises EConvertError before any SQL.
    void Select_ImportacaoPis(const std::string& prNome, const std::string& prCPF, const std::string& prDataAdm,
                              const std::string& prDataNasc);
    // The contracts of the companies the current user may see (Emp 0: all of them) at the
    // workstation's competence; prFiltro 1 active in the month, 2 terminated, 3 admitted in the
    // month, 4 terminated in the month. Returns the text.
    std::string getConsultaColaboradoresEmpresa(int Emp, int prFiltro);
    // Per company (the result indexed by BDCODEMP), the month's admissions (BDADM), employees
    // at the month's opening (BDATIVOSANT) and terminations (BDDEM); prEmpresa a condition on
    // BDCODEMP or empty. The manager's competence becomes prAnoMes.
    void SelectTotalAdmitidosMes(const std::string& prEmpresa, int prAnoMes);
    void SelectTotalAtivosMes(const std::string& prEmpresa, int prAnoMes);
    void SelectTotalDemitidosMes(const std::string& prEmpresa, int prAnoMes);
    // ---- consultation grids over the contract procedures, and the report product's lists
    // A company's contracts at the workstation's competence, the text returned in prSql; company
    // 0 opens an empty result that only gives the grid its columns.
    void getConsultaColaboradores(int CODEMP, std::string& prSql);
    void getConsultaColCon(int CODEMP, std::string& prSql, TTipoColFiltroClasse prTipoCol);
    void getConsultaColaboradoresESocial(int CODEMP, std::string& prSql);
    // The company's contributors; the manager's competence becomes the workstation's.
    std::string getConsultaContribuintes(int CODEMP);
    // The companies listed to the maker's report product, and their employees active in the
    // workstation's competence (prEmpresas: company codes separated by commas, or empty for all;
    // anything else raises EConvertError before any SQL).
    void SelectEmpresasQEVReport();
    void SelectColaboradoresQEVReport(const std::string& prEmpresas);
};

}  // namespace ondrel
