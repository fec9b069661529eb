#pragma once
// The RH edits on generated screens: a field-list item that names an RH link kind and an RH code
// kind (exclusive with the framework's own kinds), and reads and writes its field through the RH
// edit made for it.
#include <string>

#include "core/uRHTypes.h"
#include "framework/uFieldListItems.h"

namespace ondrel {

class TFieldListItemsRH : public TFieldListItems {
public:
    TLinkTypeRH TipoLinkRH() const { return FTipoLinkRH; }
    void SetTipoLinkRH(TLinkTypeRH prTipo);
    TTypeCodeRH TypeCodeRH() const { return FTypeCodeRH; }
    void SetTypeCodeRH(TTypeCodeRH prTipo);
    // A framework kind other than ltNenhum drops the RH link kind.
    void SetLinkType(TTipoCampoBusca prTipo) override;

    // Both RH settings, then the framework's.
    void AssignTo(TFieldListItems& prDestino) const override;
    void ClearFieldsMod() override;
    Variant GetValueMod() const override;
    void SetValueMod(const Variant& prValor) override;
    Variant GetValueKeysFilter() const override;

private:
    TLinkTypeRH FTipoLinkRH = ltNenhumRH;
    TTypeCodeRH FTypeCodeRH = tcNenhumRH;
};

}  // namespace ondrel
