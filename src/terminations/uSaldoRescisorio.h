#pragma once
// The employee's FGTS balance for the termination fine and the FGTS statement of employees, both
// read from the FGTS ledger the database keeps from the stored payroll bases (KRHF_SP_FICHAFGTS2,
// KRHF_SP_EXTRATO_FGTS). Bound to the termination table only to run its own queries.
#include <string>

#include "core/uRHTypes.h"
#include "framework/Currency.h"
#include "framework/uObjectDAO.h"

namespace ondrel {

class TSQLMGR;

class TSaldoRescisorio : public TDAOFactory {
public:
    using TDAOFactory::TDAOFactory;
    std::string ClassName() const override { return "TSaldoRescisorio"; }

    // dmRHEmpresaCadastro when prCad, else dmRHEmpresaConsulta; dataset "tbSaldoRescisorio" on
    // KRH_EMP_TRESCISAO, post mode 0.
    static TSaldoRescisorio* CreateMgr(TComponent* prOwner, bool prCad);

    // The FGTS balance after the month prReferencia (yyyymm). For a domestic employer (FPAS 868 in
    // the company's GPS parameters in force at the month) the balance stops at 201509; 0 when the
    // employee has no deposit.
    Currency GetSaldoRescisorio(int prEmpresa, int prColaborador, int prReferencia);
    // The FGTS statement at the month prReferencia, line by line with each employee's totals:
    // prCodEmp, prCodCol and prCC are conditions on BDCODEMP, BDCODCOL and the cost centre
    // BDCODTPCC that the ledger procedure checks and applies (empty: none); prClasse, prSind and
    // prFuc conditions on BDCODCLA, BDCODSINTRAB and BDCODTFUC; prSitCol the employees'
    // situation in the month. Ordered by company (by its name first when prOrdem is not 0),
    // employee (by name first likewise) and date.
    void SelectExtratoFGTS(int prOrdem, const std::string& prCodEmp, const std::string& prCodCol, int prReferencia,
                           const std::string& prCC, const std::string& prClasse, const std::string& prSind,
                           const std::string& prFuc, TSituacaoFuncionario prSitCol);
    // The statement SelectExtratoFGTS opens.
    static std::string GetSQLExtratoFGTS(int prOrdem, const std::string& prCodEmp, const std::string& prCodCol,
                                         int prReferencia, const std::string& prCC, const std::string& prClasse,
                                         const std::string& prSind, const std::string& prFuc,
                                         TSituacaoFuncionario prSitCol);

private:
    TSQLMGR* FSQL = nullptr;   // owned by this object
};

}  // namespace ondrel
