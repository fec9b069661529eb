#pragma once
// The framework's standard panel and numeric edit, headless.
#include <string>

#include "framework/Currency.h"
#include "framework/Forms.h"
#include "framework/StdCtrls.h"
#include "framework/uEdits_QEV.h"

namespace ondrel {

// The standard panel: a captioned panel (the description beside a code edit, a value shown).
class TPanel_Padrao_QEV : public TPanel {
public:
    explicit TPanel_Padrao_QEV(TComponent* AOwner = nullptr) : TPanel(AOwner) {}
    std::string ClassName() const override { return "TPanel_Padrao_QEV"; }
};

// The numeric edit: a number with a fixed count of decimals and of whole digits, negative only
// when allowed, shown in Brazilian form ("1.234,56"; "0,00" for zero with two decimals). The value
// is always a number the edit accepts: a text that is not one leaves the value as it was and
// raises EConvertError. OnChange runs after every change of the value.
class TEdit_Numerico_Padrao_QEV : public TEdit {
public:
    explicit TEdit_Numerico_Padrao_QEV(TComponent* AOwner = nullptr);
    std::string ClassName() const override { return "TEdit_Numerico_Padrao_QEV"; }

    int Decimais() const { return FDecimais; }
    void SetDecimais(int prValor);
    int Digitos() const { return FDigitos; }
    void SetDigitos(int prValor);
    bool Negativo() const { return FNegativo; }
    void SetNegativo(bool prValor) { FNegativo = prValor; }
    const std::string& Hint() const { return FHint; }
    void SetHint(const std::string& prValor) { FHint = prValor; }

    Currency GetValor() const { return FValor; }
    // Rounded to the edit's decimals; out of its range (digits, sign) raises EConvertError.
    void SetValor(Currency prValor);
    // The value as the database reads it ("1234.5").
    std::string GetValorDB() const;
    // The largest value the edit holds (all digits and decimals nines).
    Currency GetValorMaximo() const;

    // A number typed in Brazilian ("1.234,56") or plain ("1234.56") form.
    void SetText(const std::string& prTexto) override;
    // Back to zero.
    void Clear() override;

    TNotifyEvent OnChange;

private:
    void Mostra();

    int FDecimais = 2;
    int FDigitos = 8;
    bool FNegativo = false;
    std::string FHint;
    Currency FValor;
};

}  // namespace ondrel
