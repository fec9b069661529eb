#pragma once
// Manager of a contract's payroll parameters by competence month (KRHF_EMP_TCOLCON_CALC): the row
// in force at a month, with the supplementary-pension amounts of that month for the monthly and
// the salary-advance calculations, and the rows of a complementary payroll.
#include <string>

#include "people/uRHF_COLCON_CALCDB.h"
#include "people/uRH_FamiliaDBMGR.h"

namespace ondrel {

class TRHF_COLCON_CALCMGR : public TMgrFamiliaRH<TRHF_COLCON_CALCMGR, TRHF_COLCON_CALC> {
public:
    using TMgrFamiliaRH::TMgrFamiliaRH;
    std::string ClassName() const override { return "TRHF_COLCON_CALCMGR"; }

    static constexpr const char* kTabela = "KRHF_EMP_TCOLCON_CALC";
    static constexpr const char* kDataSet = "tbColCon_RHF_Calc";
    static constexpr TFamiliaTabelaRH kFamilia = TFamiliaTabelaRH::Empresa;
    static constexpr TFormaCreateMgr kCreateMgr = TFormaCreateMgr::Plano;
    static constexpr const char* kColunaRef = "BDREFCOL";

    // CreateMgr(prOwner, prCad): tpTable. CreateMgrFirst0: tpFirst0 editing, tpTable on the query
    // module. CreateMgrRef loads the structure when integrating.
    using TMgrFamiliaRH::CreateMgr;
    using TMgrFamiliaRH::CreateMgrFirst0;
    using TMgrFamiliaRH::CreateMgrRef;
    using TMgrFamiliaRH::CreateMgrRefFirst0;

    // The contract's row in force at a month.
    void Select_Nearest(int prCodEmp, int prCodCol, int prRefCol);
    // The row in force at prRef (one row at most) with the supplementary-pension amounts of the
    // entries whose period covers the month (null when there is none).
    void Select_CalculoIndividual(int prEmp, int prCol, int prRef);
    // The same for the salary advance: the amounts are 0 unless the company's calculation
    // parameter BDPAGEMP in force at the month is set.
    void Select_CalculoAdiantamentoSalarial(int prEmp, int prCol, int prRef);
    // The rows in force at prRefPag; prEmp and prCol are conditions on BDCODEMP and BDCODCOL,
    // either may be empty.
    void Select_CalculoFolhaCompl(const std::string& prEmp, const std::string& prCol, int prRefPag);

    // The statements the selectors open.
    static std::string GetSQLCalculoIndividual(int prEmp, int prCol, int prRef);
    static std::string GetSQLCalculoAdiantamentoSalarial(int prEmp, int prCol, int prRef);
    static std::string GetSQLCalculoFolhaCompl(const std::string& prEmp, const std::string& prCol);
};

}  // namespace ondrel
