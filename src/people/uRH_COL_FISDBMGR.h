#pragma once
// Manager of the employee's physical description (KRH_EMP_TCOL_FIS, one row per employee): binds
// the record to the host's company data modules and validates imported rows (company, then
// employee).
#include <string>

#include "people/uRH_COL_FISDB.h"
#include "people/uRH_FamiliaDBMGR.h"

namespace ondrel {

class TRH_COL_FISMGR : public TMgrEmpresaColaboradorRH<TRH_COL_FISMGR, TRH_COL_FIS> {
public:
    using TMgrEmpresaColaboradorRH::TMgrEmpresaColaboradorRH;
    std::string ClassName() const override { return "TRH_COL_FISMGR"; }

    static constexpr const char* kTabela = "KRH_EMP_TCOL_FIS";
    static constexpr const char* kDataSet = "tbCol_RH_Fis";
    static constexpr TFamiliaTabelaRH kFamilia = TFamiliaTabelaRH::Empresa;

    // CreateMgr(prOwner, prCad, prIntegracao = false), loading the structure when integrating;
    // CreateMgrFirst0(prOwner, prCad), tpTable on the query module.
    using TMgrEmpresaColaboradorRH::CreateMgr;
    using TMgrEmpresaColaboradorRH::CreateMgrFirst0;
};

}  // namespace ondrel
