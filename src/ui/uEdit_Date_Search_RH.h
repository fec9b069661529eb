#pragma once
// The date key edit of the HR screens, headless: the framework's date-search edit with the RH kind
// of record it keys (tcNenhumRH when it is a plain period edit) and the mask "99/99/9999;1; ".
#include <string>

#include "core/uRHTypes.h"
#include "framework/uEdits_QEV.h"

namespace ondrel {

class TEdit_Date_Search_RH : public TEdit_Date_Search {
public:
    explicit TEdit_Date_Search_RH(TComponent* AOwner = nullptr, TTipoEditData prTipo = tedData)
        : TEdit_Date_Search(AOwner, prTipo) {
        SetEditMask("99/99/9999;1; ");
    }
    std::string ClassName() const override { return "TEdit_Date_Search_RH"; }

    TTypeCodeRH TypeCodeRH() const { return FTipoCodigoRH; }
    void SetTypeCodeRH(TTypeCodeRH prTipo) { FTipoCodigoRH = prTipo; }

private:
    TTypeCodeRH FTipoCodigoRH = tcNenhumRH;
};

}  // namespace ondrel
