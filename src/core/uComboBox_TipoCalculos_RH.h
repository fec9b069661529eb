#pragma once
// The calculation-type combo of the report screens: the payroll types in declaration order, the
// chosen one as a type.
#include <string>

#include "core/uRHTypes.h"
#include "framework/StdCtrls.h"

namespace ondrel {

class TComboBox_TipoCalculos_RH : public TComboBox {
public:
    explicit TComboBox_TipoCalculos_RH(TComponent* AOwner = nullptr);
    std::string ClassName() const override { return "TComboBox_TipoCalculos_RH"; }
    // The chosen type (ccTodos when nothing is chosen).
    TTipoComboCalc TipoCalculo() const;
    void SetTipoCalculo(TTipoComboCalc prTipo) { SetItemIndex(int(prTipo)); }
};

}  // namespace ondrel
