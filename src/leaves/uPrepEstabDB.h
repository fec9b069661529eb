#pragma once
// Record of a union's stability rules (KRH_BASE_TPREPESTAB): the kind of event that gives
// stability (a leave of a situation group, a CIPA mandate, a vacation), its days and pay item.
// The vacation-length flag reads as a boolean and, under GetStr/SetStr, as its text; the pay
// item as a variant (null when the rule has none).
#include <string>

#include "framework/Variants.h"
#include "records/KRH_BASE_TPREPESTAB.h"

namespace ondrel {

class TPrepEstab : public TTabela_KRH_BASE_TPREPESTAB {
public:
    using TTabela_KRH_BASE_TPREPESTAB::TTabela_KRH_BASE_TPREPESTAB;

    bool GetDIASFERETB() const { return TTabela_KRH_BASE_TPREPESTAB::GetDIASFERETB_Bool(); }
    void SetDIASFERETB(bool prValor) { TTabela_KRH_BASE_TPREPESTAB::SetDIASFERETB_Bool(prValor); }
    std::string GetStrDIASFERETB() const { return TTabela_KRH_BASE_TPREPESTAB::GetDIASFERETB(); }
    void SetStrDIASFERETB(const std::string& prValor) { TTabela_KRH_BASE_TPREPESTAB::SetDIASFERETB(prValor); }

    Variant GetCODVER() { return FN("BDCODVER").AsVariant(); }
    void SetCODVER(const Variant& prValor) { FN("BDCODVER").SetAsVariant(prValor); }
};

}  // namespace ondrel
