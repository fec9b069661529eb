#pragma once
// Manager of an employee's admission data (KRH_EMP_TCOL_ADM): the columns an import leaves alone
// and the start of the first acquisition period.
#include <string>

#include "people/uRH_COL_ADMDB.h"
#include "people/uRH_FamiliaDBMGR.h"

namespace ondrel {

class TRH_COL_ADMMGR : public TMgrFamiliaRH<TRH_COL_ADMMGR, TRH_COL_ADM> {
public:
    using TMgrFamiliaRH::TMgrFamiliaRH;
    std::string ClassName() const override { return "TRH_COL_ADMMGR"; }

    static constexpr const char* kTabela = "KRH_EMP_TCOL_ADM";
    static constexpr const char* kDataSet = "tbCol_RH_Adm";
    static constexpr TFamiliaTabelaRH kFamilia = TFamiliaTabelaRH::Empresa;

    using TMgrFamiliaRH::CreateMgr;
    using TMgrFamiliaRH::CreateMgrFirst0;

    // False for BDDATAINIAQUICOL, BDDESCCONTASSCOL and BDVINCEMPCOL on a manager built for
    // integration: an import leaves them as they are.
    bool PodeAddCampoAtu(const std::string& prCampo) override;
    // Admission date and start of the first acquisition period of the employees: prEmp and prCol
    // are conditions on BDCODEMP and BDCODCOL (either may be empty; both empty, every employee).
    void Select_PerAquis(const std::string& prEmp, const std::string& prCol);
    static std::string GetSQLPerAquis(const std::string& prEmp, const std::string& prCol);
    // Runs nothing.
    void Select_Consulta(int prEmp) {}
};

}  // namespace ondrel
