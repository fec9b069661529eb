#pragma once
// Manager of a contributor's documents (KRH_EMP_TCON_DOC). CreateMgr(prOwner, prCad, prIntegracao)
// only sets the integration post mode; imported rows are checked for company, then employee.
#include <string>

#include "people/uRH_CON_DOCDB.h"
#include "people/uRH_FamiliaDBMGR.h"

namespace ondrel {

class TRH_CON_DOCMGR : public TMgrEmpresaColaboradorRH<TRH_CON_DOCMGR, TRH_CON_DOC> {
public:
    using TMgrEmpresaColaboradorRH::TMgrEmpresaColaboradorRH;
    std::string ClassName() const override { return "TRH_CON_DOCMGR"; }

    static constexpr const char* kTabela = "KRH_EMP_TCON_DOC";
    static constexpr const char* kDataSet = "tbCon_RH_Doc";
    static constexpr TFamiliaTabelaRH kFamilia = TFamiliaTabelaRH::Empresa;
    static constexpr TFormaCreateMgr kCreateMgr = TFormaCreateMgr::Integracao;

    using TMgrEmpresaColaboradorRH::CreateMgr;
    using TMgrEmpresaColaboradorRH::CreateMgrFirst0;
};

}  // namespace ondrel
