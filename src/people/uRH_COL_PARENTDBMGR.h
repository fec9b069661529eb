#pragma once
// Manager of the names of an employee's parents and spouse (KRH_EMP_TCOL_PARENT, one row per
// employee): binds the record to the host's company data modules and validates imported rows
// (company, then employee).
#include <string>

#include "people/uRH_COL_PARENTDB.h"
#include "people/uRH_FamiliaDBMGR.h"

namespace ondrel {

class TRH_COL_PARENTMGR : public TMgrEmpresaColaboradorRH<TRH_COL_PARENTMGR, TRH_COL_PARENT> {
public:
    using TMgrEmpresaColaboradorRH::TMgrEmpresaColaboradorRH;
    std::string ClassName() const override { return "TRH_COL_PARENTMGR"; }

    static constexpr const char* kTabela = "KRH_EMP_TCOL_PARENT";
    static constexpr const char* kDataSet = "tbCol_RH_Parent";
    static constexpr TFamiliaTabelaRH kFamilia = TFamiliaTabelaRH::Empresa;

    // CreateMgr(prOwner, prCad, prIntegracao = false), loading the structure when integrating;
    // CreateMgrFirst0(prOwner, prCad), tpTable on the query module.
    using TMgrEmpresaColaboradorRH::CreateMgr;
    using TMgrEmpresaColaboradorRH::CreateMgrFirst0;
};

}  // namespace ondrel
