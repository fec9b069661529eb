#pragma once
// The target items of the BlueSoft plans and the selects the export reads them through.
#include "exports/accounting/uKRH_BASE_TVERBASBLUESOFTDB.h"

namespace ondrel {

class TKRH_BASE_TVERBASBLUESOFTMGR : public TKRH_BASE_TVERBASBLUESOFT {
public:
    using TKRH_BASE_TVERBASBLUESOFT::TKRH_BASE_TVERBASBLUESOFT;
    std::string ClassName() const override { return "TKRH_BASE_TVERBASBLUESOFTMGR"; }
    static TKRH_BASE_TVERBASBLUESOFTMGR* CreateMgr(TComponent* prOwner, bool prCad);
    static TKRH_BASE_TVERBASBLUESOFTMGR* CreateMgrFirst0(TComponent* prOwner, bool prCad);
    bool Inicializa() override;
    // Plan 0: every plan (an item given with plan 0 is ignored).
    void Select_Consulta(int prPlano);
    void Select_Edit(int prPlano, int prItem);
    // The event code of every mapped pay item of the items that are not FGTS items.
    void Select_ExportacaoVerbas(int prPlano);
    void Select_ExportacaoFGTS(int prPlano);
    void Select_ExportacaoINSS(int prPlano);
    void Select_ExportacaoFGTS0();
    void Select_ExportacaoINSS0();
    void Select_ExportacaoHolerite(int prPlano);
};

}  // namespace ondrel
