#pragma once
// Manager of an employee's personal documents (KRH_EMP_TCOL_DOC); imported rows are checked for
// company, then employee.
#include <string>

#include "people/uRH_COL_DOCDB.h"
#include "people/uRH_FamiliaDBMGR.h"

namespace ondrel {

class TRH_COL_DOCMGR : public TMgrEmpresaColaboradorRH<TRH_COL_DOCMGR, TRH_COL_DOC> {
public:
    using TMgrEmpresaColaboradorRH::TMgrEmpresaColaboradorRH;
    std::string ClassName() const override { return "TRH_COL_DOCMGR"; }

    static constexpr const char* kTabela = "KRH_EMP_TCOL_DOC";
    static constexpr const char* kDataSet = "tbCol_RH_Doc";
    static constexpr TFamiliaTabelaRH kFamilia = TFamiliaTabelaRH::Empresa;

    using TMgrEmpresaColaboradorRH::CreateMgr;
    using TMgrEmpresaColaboradorRH::CreateMgrFirst0;
};

}  // namespace ondrel
