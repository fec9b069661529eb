/*
 * Binds the payroll-note record to the shared family manager. The class adds no behaviour of its
 * own: it passes itself to TMgrFamiliaRH as a template argument, gives it the table, dataset and
 * reference column as compile-time constants, and takes its creation functions from there.
 */
#pragma once
// Manager of an employee's payroll notes by competence month (KRHF_EMP_TCOL_HIST).
#include <string>

#include "people/uRHF_COL_HISTDB.h"
#include "people/uRH_FamiliaDBMGR.h"

namespace ondrel {

class TRHF_COL_HISTMGR : public TMgrFamiliaRH<TRHF_COL_HISTMGR, TRHF_COL_HIST> {
public:
    using TMgrFamiliaRH::TMgrFamiliaRH;
    std::string ClassName() const override { return "TRHF_COL_HISTMGR"; }

    static constexpr const char* kTabela = "KRHF_EMP_TCOL_HIST";
    static constexpr const char* kDataSet = "tbCol_RHF_Hist";
    static constexpr TFamiliaTabelaRH kFamilia = TFamiliaTabelaRH::Empresa;
    static constexpr TFormaCreateMgr kCreateMgr = TFormaCreateMgr::Plano;
    static constexpr const char* kColunaRef = "BDREFCOL";

    using TMgrFamiliaRH::CreateMgr;
    using TMgrFamiliaRH::CreateMgrFirst0;
    using TMgrFamiliaRH::CreateMgrRef;
    using TMgrFamiliaRH::CreateMgrRefFirst0;
};

}  // namespace ondrel
