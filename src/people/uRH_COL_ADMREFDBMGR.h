#pragma once
// Manager of an employee's admission facts by competence month (KRH_EMP_TCOL_ADMREF).
#include <string>

#include "people/uRH_COL_ADMREFDB.h"
#include "people/uRH_FamiliaDBMGR.h"

namespace ondrel {

class TRH_COL_ADMREFMGR : public TMgrFamiliaRH<TRH_COL_ADMREFMGR, TRH_COL_ADMREF> {
public:
    using TMgrFamiliaRH::TMgrFamiliaRH;
    std::string ClassName() const override { return "TRH_COL_ADMREFMGR"; }

    static constexpr const char* kTabela = "KRH_EMP_TCOL_ADMREF";
    static constexpr const char* kDataSet = "tbKRH_EMP_TCOL_ADMREF";
    static constexpr TFamiliaTabelaRH kFamilia = TFamiliaTabelaRH::Empresa;
    static constexpr const char* kColunaRef = "BDREFCOL";

    using TMgrFamiliaRH::CreateMgr;
    using TMgrFamiliaRH::CreateMgrFirst0;
    using TMgrFamiliaRH::CreateMgrRef;
    using TMgrFamiliaRH::CreateMgrRefFirst0;

    // The row in force at a competence month.
    void Select_Nearest(int prCodEmp, int prCodCol, int prRefCol);
};

}  // namespace ondrel
