#pragma once
// Document numbers (CNPJ, CPF, CEI, CAEPF) as the screens hold them: the value objects the bank
// files use to take a document's punctuation off before writing it.
#include <string>

#include "framework/Classes.h"

namespace ondrel {

class TCNPJ_CPF_CEI_CAEPF_QEV : public TComponent {
public:
    explicit TCNPJ_CPF_CEI_CAEPF_QEV(TComponent* AOwner = nullptr, const std::string& prValor = "")
        : TComponent(AOwner), FValor(prValor) {}
    std::string ClassName() const override { return "TCNPJ_CPF_CEI_CAEPF_QEV"; }
    const std::string& GetValor() const { return FValor; }
    void SetValor(const std::string& prValor) { FValor = prValor; }
    // The number without the dots, dashes, slashes and blanks of its mask.
    static std::string SemPontuacao(const std::string& prDocumento);
    std::string SemPontuacao() const { return SemPontuacao(FValor); }

private:
    std::string FValor;
};

// The unified document object of the screens (any of the kinds above).
class TDOCTO_Unificado : public TCNPJ_CPF_CEI_CAEPF_QEV {
public:
    using TCNPJ_CPF_CEI_CAEPF_QEV::TCNPJ_CPF_CEI_CAEPF_QEV;
    std::string ClassName() const override { return "TDOCTO_Unificado"; }
};

}  // namespace ondrel
