#pragma once
// The HR fields of the field-assembly list: an employee-contract edit under a company edit, and an
// HR code-search edit under a time-plan edit. Both accept zero, an empty value and a
// multi-selection. Lower layers make them by class name ("TFieldMontaCampos_Edit_ColCon",
// "TFieldMontaCampos_Codigo_Search_RH") and set them up through TFieldMontaCampos_Codigo.
#include <string>

#include "core/uRHTypes.h"
#include "framework/uListaFieldMontaCampos.h"

namespace ondrel {

class TFieldMontaCampos_Edit_ColCon : public TFieldMontaCampos_Codigo {
public:
    explicit TFieldMontaCampos_Edit_ColCon(TComponent* AOwner) : TFieldMontaCampos_Codigo(AOwner) {}
    TFieldMontaCampos_Edit_ColCon(TComponent* AOwner, const std::string& prCaptionLabel, TTypeCodeRH prTipoCodigo,
                                  TFieldMontaCampos* prFieldEmp)
        : TFieldMontaCampos_Codigo(AOwner) {
        Configura(prCaptionLabel, int(prTipoCodigo), prFieldEmp);
    }
    std::string ClassName() const override { return "TFieldMontaCampos_Edit_ColCon"; }
    bool AceitaZero = true, AceitaVazio = true;

protected:
    TEdit* CriaEdit(TComponent* prDono) override;
};

class TFieldMontaCampos_Codigo_Search_RH : public TFieldMontaCampos_Codigo {
public:
    explicit TFieldMontaCampos_Codigo_Search_RH(TComponent* AOwner) : TFieldMontaCampos_Codigo(AOwner) {}
    TFieldMontaCampos_Codigo_Search_RH(TComponent* AOwner, const std::string& prCaptionLabel, TTypeCodeRH prTipoCodigo,
                                       TFieldMontaCampos* prFieldPlano)
        : TFieldMontaCampos_Codigo(AOwner) {
        Configura(prCaptionLabel, int(prTipoCodigo), prFieldPlano);
    }
    std::string ClassName() const override { return "TFieldMontaCampos_Codigo_Search_RH"; }
    bool AceitaZero = true, AceitaVazio = true;

protected:
    TEdit* CriaEdit(TComponent* prDono) override;
};

}  // namespace ondrel
