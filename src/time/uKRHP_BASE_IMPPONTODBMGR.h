#pragma once
// Time-clock file layouts (KRHP_BASE_IMPPONTO): the catalogue, the code of a new layout and the
// guard of the standard layout 1, which is never deleted.
#include <string>

#include "time/uKRHP_BASE_IMPPONTODB.h"
#include "time/uPonto_FamiliaDBMGR.h"

namespace ondrel {

class TKRHP_BASE_IMPPONTOMGR : public TMgrPonto<TKRHP_BASE_IMPPONTOMGR, TKRHP_BASE_IMPPONTO> {
public:
    using TMgrPonto::TMgrPonto;
    std::string ClassName() const override { return "TKRHP_BASE_IMPPONTOMGR"; }
    static constexpr const char* kTabela = "KRHP_BASE_IMPPONTO";
    static constexpr const char* kDataSet = "tbKRHP_BASE_IMPPONTO";
    static constexpr TModulosPonto kModulos = TModulosPonto::Ponto;
    static TKRHP_BASE_IMPPONTOMGR* CreateMgr(TComponent* prOwner, bool prCad) {
        return TMgrPonto::CreateMgr(prOwner, prCad, false);
    }

    void GetConsulta();
    void Select_Edit(int prValor);
    // Opens the code for a new layout as MAX_BDCODIMPPONTO (1 on an empty table).
    void Select_Max_CodImpPonto();
    // Whether the current layout may be deleted: layout 1 may not (a message names it, the
    // manager's work is rolled back, false); any other may.
    bool LiberaExclusao();
};

}  // namespace ondrel
