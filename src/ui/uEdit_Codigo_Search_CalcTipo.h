#pragma once
// The code-search edit of calculation plans: an RH code-search edit whose look-up lists the
// calculation types of its kind (FTipoCalcTipo: every type, or those of the income-tax reports)
// and that accepts only the plans a screen may calculate.
#include <string>

#include "core/uControlesRH.h"
#include "ui/uEdit_Codigo_Search_RH.h"

namespace ondrel {

class TEdit_Codigo_Search_CalcTipo : public TEdit_Codigo_Search_RH, public IEdit_Codigo_Search_CalcTipo {
public:
    explicit TEdit_Codigo_Search_CalcTipo(TComponent* AOwner = nullptr) : TEdit_Codigo_Search_RH(AOwner) {}
    std::string ClassName() const override { return "TEdit_Codigo_Search_CalcTipo"; }

    TTipoCalcTipo GetTipoCalcTipo() const override { return FTipoCalcTipo; }
    void SetTipoCalcTipo(TTipoCalcTipo prTipo) { FTipoCalcTipo = prTipo; }

    // The plan's description; only plans 1, 5, 6, 7 and 8 are accepted, any other code (or one
    // that is not registered, unless accepted) is refused with "Plano de Cálculo não cadastrado!".
    void Search() override;

private:
    TTipoCalcTipo FTipoCalcTipo = tctNenhum;
};

}  // namespace ondrel
