#pragma once
// The year of an employee's (tcAnoValColab) or a beneficiary's (tcAnoValBenef) yearly DIRF
// values: the entry keyed by the masters and the year must exist.
#include <string>

#include "ui/uEdit_Date_Search_RH.h"

namespace ondrel {

class TEdit_Lanc_Dirf : public TEdit_Date_Search_RH {
public:
    explicit TEdit_Lanc_Dirf(TComponent* AOwner = nullptr, TTipoEditData prTipo = tedAno)
        : TEdit_Date_Search_RH(AOwner, prTipo) {}
    std::string ClassName() const override { return "TEdit_Lanc_Dirf"; }
    // F9: the lookup form of the kind.
    void ChamaConsulta();
    void KeyDown(Word& prKey, TShiftState prShift) override;
    void Search() override;
};

}  // namespace ondrel
