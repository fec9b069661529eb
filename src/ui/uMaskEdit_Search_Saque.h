#pragma once
// The FGTS withdrawal code edit: the four-digit code of the reason for a withdrawal shown as two
// pairs of digits ("01-01"), and the lookup grids' formatting of that code.
#include <string>

#include "ui/uMaskEdit_Search_RH.h"

namespace ondrel {

// A withdrawal code in the two-pair form: the decimal text, padded with zeros to four characters
// when shorter, as characters 1-2, "-", 3-4 (101: "01-01"; 12345: "12-34").
std::string FormataCodigoSaque(const std::string& prCodigo);

class TMaskEdit_Search_Saque : public TMaskEdit_Search_RH {
public:
    explicit TMaskEdit_Search_Saque(TComponent* AOwner = nullptr);
    ~TMaskEdit_Search_Saque() override;
    std::string ClassName() const override { return "TMaskEdit_Search_Saque"; }

    virtual void CreateWnd();
    void CreateSearchComponent();
    void FinalizaSearchComponent();
    TSearchComponent* SearchComponent() const { return FSearchComponent; }
    // The lookup form of withdrawal codes.
    void ChamaConsulta() override;
    void KeyDown(Word& prKey, TShiftState prShift) override;
    void DoExit() override;
    // Shows the code in the two-pair form; a failure empties the edit.
    void SetTextSaque(int prCodigo);
    // The code from a text; a text that is no number empties the edit.
    void SetText(const std::string& prTexto) override;
    // The code typed; 0 for an empty edit.
    int getTextSaque() const;
    // Empty codes (unless accepted) and unknown codes are refused.
    void Search() override;

private:
    TSearchComponent* FSearchComponent = nullptr;
};

// The lookup grids' cell formatting of withdrawal codes.
class TMaskConsultaRH : public TComponent {
public:
    explicit TMaskConsultaRH(TComponent* AOwner = nullptr) : TComponent(AOwner) {}
    std::string ClassName() const override { return "TMaskConsultaRH"; }
    // Column "BDCODSAQUE": the cell in the two-pair form; other columns as they are.
    void setConteudoComMaskSaque(const std::string& prCampo, std::string& prConteudo) const;
};

}  // namespace ondrel
