#pragma once
// The employee-contract edit, headless: one employee, contributor or autonomous worker typed, or
// a multi-selection of them, under a company edit that is its master. With the kind tcTerceiro
// its code is an autonomous worker's.
#include <string>

#include "core/uControlesRH.h"
#include "ui/uEdit_Codigo_Search_RH.h"

namespace ondrel {

class TEdit_ColCon : public TEdit_Codigo_Search_RH, public IEdit_ColCon {
public:
    explicit TEdit_ColCon(TComponent* AOwner = nullptr) : TEdit_Codigo_Search_RH(AOwner) {}
    std::string ClassName() const override { return "TEdit_ColCon"; }
    bool GetNenhum() const override { return FNenhum; }

    bool FNenhum = false;   // the user chose "none"
};

}  // namespace ondrel
