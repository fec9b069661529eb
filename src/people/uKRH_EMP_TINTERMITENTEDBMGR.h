#pragma once
// Intermittent-work convocations: the calculation's and the screens' selectors, the tests of an
// intermittent employee, the report texts, and the convocations kept for an intermittent
// employee on leave (one per competence month, flagged BDLANCSITUACAO and born accepted).
// The acceptances and the work days are in their own units; the work-day manager is included
// here for the callers that read both.
#include <string>

#include "core/uRHTypes.h"
#include "framework/DateUtils.h"
#include "people/uKRH_EMP_TINTERMITENTE_QHDIASDBMGR.h"
#include "people/uRH_FamiliaDBMGR.h"
#include "records/KRH_EMP_TINTERMITENTE.h"

namespace ondrel {

class TKRH_EMP_TINTERMITENTE : public TTabela_KRH_EMP_TINTERMITENTE {
public:
    using TTabela_KRH_EMP_TINTERMITENTE::TTabela_KRH_EMP_TINTERMITENTE;
};

class TKRH_EMP_TINTERMITENTEMGR : public TMgrFamiliaRH<TKRH_EMP_TINTERMITENTEMGR, TKRH_EMP_TINTERMITENTE> {
public:
    using TMgrFamiliaRH::TMgrFamiliaRH;
    std::string ClassName() const override { return "TKRH_EMP_TINTERMITENTEMGR"; }
    static constexpr const char* kTabela = "KRH_EMP_TINTERMITENTE";
    static constexpr const char* kDataSet = "tbKRH_EMP_TINTERMITENTE";
    static constexpr TFamiliaTabelaRH kFamilia = TFamiliaTabelaRH::Empresa;
    static constexpr TFormaCreateMgr kCreateMgr = TFormaCreateMgr::Integracao;
    using TMgrFamiliaRH::CreateMgr;
    using TMgrFamiliaRH::CreateMgrFirst0;

    // ---- selectors
    // Accepted convocations whose service period overlaps the range; prEmp and prCol are
    // conditions on BDCODEMP and BDCODCOL (the employee one only with a company one; the
    // multi-selection fragment goes in unchanged); a non-zero contract keeps that convocation.
    static std::string GetSQLCalculo(const std::string& prEmp, const std::string& prCol, TDateTime prDataIni,
                                     TDateTime prDataFim, int prCodContrato = 0);
    void Select_Calculo(const std::string& prEmp, const std::string& prCol, TDateTime prDataIni, TDateTime prDataFim,
                        int prCodContrato = 0);
    // The rows that exist only for the termination calculation (prRef is not read).
    void Select_Calc_Ind_Rescisao(int prEmp, int prCol, int prRef);
    // The consultation list at the host's month: neither leave-generated nor termination-only
    // rows; company and employee when non-zero (the employee only with a company).
    void Select_Consulta(int prEmp, int prCol);
    // The rows of an employee, but termination-only ones; of one contract when non-zero, overlapping
    // a competence month when non-zero.
    void Select_Edit(int prEmp, int prCol, int prContrato, int prRef);
    // For the convocation import: overlapping the month, or (prTodosPosteriores) starting in it or
    // later; only accepted ones with prComAceite.
    void Select_LancamentoConvocacao(int prEmp, int prCol, int prRef, bool prComAceite, bool prTodosPosteriores);
    // Per employee (all of the company with employee 0), the convocation with the highest number
    // below 999999 and its eSocial code.
    void Select_MaxContrato(int prEmp, int prCol);
    static std::string GetSQLMaxContrato(int prEmp, int prCol);

    // ---- tests (never raise)
    // The FGTS/GPS row in force at the host's month has category 4 and eSocial category 111.
    bool IsIntermitente(int prEmp, int prCol);
    // The calculation may run: not an intermittent employee (at the connection's competence), or
    // an accepted convocation overlaps prRef (of contract prCodCont when non-zero).
    bool GetVerificaCalculoIntermitente(int prEmp, int prCol, int prCodCont, int prRef);
    // An integrated eSocial event of kind 45 whose key ends with "_" and the contract number.
    bool GetExisteEventoIntegradoParaContrato(int prEmpresa, int prColaborador, int prContrato);

    // ---- report texts. The fragments are the caller's SQL; the join of the situation filter and
    // the report's quoted values are literals made by the quoting helper.
    static std::string GetSQLReciboIntermitente(const std::string& prCodEmp, const std::string& prCodCol,
                                                const std::string& prContrato, const std::string& prDataIni,
                                                const std::string& prDataFim, bool prVerbasDem,
                                                TSituacaoFuncionario prSitCol, const std::string& prCodTPCC,
                                                const std::string& prCodSinTrab, const std::string& prCodCla,
                                                const std::string& prCodFuncao, const std::string& prEmissao,
                                                const std::string& prOrdem, bool prImprimiCC, bool prFolhaComp,
                                                const std::string& prDataPgtoInicial,
                                                const std::string& prDataPgtoFinal);
    static std::string GetSQlRelatorioIntermitente(TComponent* prOwner, const std::string& prEmpresas,
                                                   const std::string& prMultEmpresas,
                                                   const std::string& prCodIntermitente,
                                                   const std::string& prCodMultIntermitente,
                                                   const std::string& prCodContrato, const std::string& prDataInicial,
                                                   const std::string& prDataFinal, const std::string& prTipoCentroCusto,
                                                   const std::string& prOrdemImpressao, bool prVerbasDem);
    static std::string GetSQlRelatorioIntermitenteComp(
        TComponent* prOwner, const std::string& prEmpresas, const std::string& prMultEmpresas,
        const std::string& prCodIntermitente, const std::string& prCodMultIntermitente,
        const std::string& prCodContrato, const std::string& prDataInicial, const std::string& prDataFinal,
        const std::string& prDataPgtoInicial, const std::string& prDataPgtoFinal,
        const std::string& prTipoCentroCusto, const std::string& prOrdemImpressao, bool prVerbasDem);

    // ---- convocations of employees on leave
    // Keeps, for the competence month, one leave-generated convocation per employee that already
    // has one and is on a leave in the month: the month's row has its end moved to the leave's end
    // when the leave ends in the month; without one, a new row (numbered by the database) with its
    // acceptance is written in one transaction. prEmps, prCols: conditions on BDCODEMP/BDCODCOL.
    // Answers the number of the last convocation found or created (0: none).
    int GerenciaContratosNaReferencia(const std::string& prEmps, const std::string& prCols, int prRef,
                                      bool prCalcGeral = false);
    // Deletes the leave-generated convocations starting on or after prDataIni (and, with a
    // prDataFim, ending on or before it), with their acceptance, work days and payroll results,
    // all in one transaction.
    void ExcluiContratoFolhaSituacao(int prCodEmp, int prCodCol, TDateTime prDataIni, TDateTime prDataFim);
    // Payroll results of a convocation (the rows stay open, with the effective payment date).
    bool TemFolha(int prEmp, int prCol, int prContrato);
    // Payroll results of a leave-generated convocation in the competence month.
    bool TemFolhaSituacaoNaCompetencia(int prCodEmp, int prCodCol, int prRef);
    // Any intermittent payroll result in the months of the period.
    bool TemFolhaNoPeriodo(int prCodEmp, int prCodCol, TDateTime prDataIni, TDateTime prDataFim);

    // The payment date of a generated convocation: with a payment rule (prPagEmp <> 0) the
    // company's last working day of the month, else the fifth working day of the next month.
    static TDateTime DataPagamentoSituacao(int prCodEmp, int prPagEmp, int prRef);
};

}  // namespace ondrel
