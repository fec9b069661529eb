/*
 * Layers a manager over the table's record class: the middle class only inherits constructors, and
 * the manager adds creation, a delete by key and the selects. Rows opened by a select are read
 * through the inherited record.
 */
#pragma once
// The values the benefit-export screens keep for their fields, per export key.
#include <string>

#include "records/KRH_BASE_TEXPBENEFICIO_PAR.h"

namespace ondrel {

class TKRH_BASE_TEXPBENEFICIO_PAR : public TTabela_KRH_BASE_TEXPBENEFICIO_PAR {
public:
    using TTabela_KRH_BASE_TEXPBENEFICIO_PAR::TTabela_KRH_BASE_TEXPBENEFICIO_PAR;
};

class TKRH_BASE_TEXPBENEFICIO_PARMGR : public TKRH_BASE_TEXPBENEFICIO_PAR {
public:
    using TKRH_BASE_TEXPBENEFICIO_PAR::TKRH_BASE_TEXPBENEFICIO_PAR;
    std::string ClassName() const override { return "TKRH_BASE_TEXPBENEFICIO_PARMGR"; }
    static TKRH_BASE_TEXPBENEFICIO_PARMGR* CreateMgr(TComponent* prOwner, bool prCad);
    // Differs from CreateMgr only in passing tpFirst0 instead of tpTable.
    static TKRH_BASE_TEXPBENEFICIO_PARMGR* CreateMgrFirst0(TComponent* prOwner, bool prCad);

    void ApagaRegistroChave(const std::string& prChave);
    void PrepareGravacao();
    // Both values must match, so this narrows the key's rows to one screen field.
    void Select_Componente(const std::string& prChave, const std::string& prComponente);
    void Select_Exportacao(const std::string& prChave);
};

}  // namespace ondrel
