#pragma once
// Plans of health-plan operators (KRH_BASE_TPLANO_CONVSAUDE): one plan by its code, for the code
// edits that name it.
#include <string>

#include "framework/uObjectDAO.h"
#include "records/KRH_BASE_TPLANO_CONVSAUDE.h"

namespace ondrel {

class TKRH_BASE_TPLANO_CONVSAUDEMGR : public TTabela_KRH_BASE_TPLANO_CONVSAUDE {
public:
    using TTabela_KRH_BASE_TPLANO_CONVSAUDE::TTabela_KRH_BASE_TPLANO_CONVSAUDE;
    std::string ClassName() const override { return "TKRH_BASE_TPLANO_CONVSAUDEMGR"; }
    // dmRHCadastro when prCad, else dmRHConsulta; dataset "tbPlanoConvSaude".
    static TKRH_BASE_TPLANO_CONVSAUDEMGR* CreateMgr(TComponent* prOwner, bool prCad);
    // The plan prCodigo (empty when there is none).
    void Select_Edit(int prCodigo);
};

}  // namespace ondrel
