/*
 * Keeps a Currency value and its formatted text in step. Typed text, Clear and direct assignment
 * all end in SetValor, which rounds, checks sign and range, stores, redraws and then notifies. The
 * checks come before the store, so a refused value leaves the previous one in place.
 */
#include "framework/uControles_Padrao_QEV.h"

#include "framework/SysUtils.h"
#include "framework/uFuncoes_QEV.h"

namespace ondrel {

TEdit_Numerico_Padrao_QEV::TEdit_Numerico_Padrao_QEV(TComponent* AOwner) : TEdit(AOwner) { Mostra(); }

void TEdit_Numerico_Padrao_QEV::SetDecimais(int prValor) {
    // Currency counts in ten-thousandths; with a fifth decimal Scale / fracao in GetValorMaximo
    // would come to zero.
    if (prValor < 0 || prValor > 4) throw EConvertError("Casas decimais inválidas: " + IntToStr(prValor));
    FDecimais = prValor;
    FValor = ArredondaQEV(FValor, FDecimais);
    Mostra();
}

void TEdit_Numerico_Padrao_QEV::SetDigitos(int prValor) {
    // 14 digits give 10^14 * 10^4 = 10^18, which still fits an int64_t; 15 would overflow it.
    if (prValor < 1 || prValor > 14) throw EConvertError("Quantidade de dígitos inválida: " + IntToStr(prValor));
    FDigitos = prValor;
}

// With 8 digits and 2 decimals the raw value is 10^12 - 100 = 999999999900, that is 99999999.99.
Currency TEdit_Numerico_Padrao_QEV::GetValorMaximo() const {
    int64_t inteiro = 1;
    for (int i = 0; i < FDigitos; ++i) inteiro *= 10;
    int64_t fracao = 1;
    for (int i = 0; i < FDecimais; ++i) fracao *= 10;
    // (10^digits - 10^-decimals), in ten-thousandths.
    return Currency::FromRaw(inteiro * Currency::Scale - Currency::Scale / fracao);
}

void TEdit_Numerico_Padrao_QEV::SetValor(Currency prValor) {
    // Rounded before the checks: with two decimals -0.004 becomes zero and passes even where
    // negatives are refused.
    const Currency v = ArredondaQEV(prValor, FDecimais);
    if (!FNegativo && v.Raw() < 0) throw EConvertError("Valor negativo não permitido: " + CurrToStr(v));
    const Currency maximo = GetValorMaximo();
    if (v.Raw() > maximo.Raw() || v.Raw() < -maximo.Raw())
        throw EConvertError("Valor acima do máximo suportado pelo campo: " + CurrToStr(v));
    // Compared before the store; OnChange comes last so that its handler reads the new value and
    // text.
    const bool mudou = v.Raw() != FValor.Raw();
    FValor = v;
    Mostra();
    if (mudou && OnChange) OnChange(this);
}

std::string TEdit_Numerico_Padrao_QEV::GetValorDB() const { return TNumeric_QEV::GetValorDB(FValor); }

void TEdit_Numerico_Padrao_QEV::SetText(const std::string& prTexto) {
    std::string t = Trim(prTexto);
    if (t.empty()) {
        SetValor(Currency());
        return;
    }
    // With a decimal comma the points group thousands.
    if (t.find(',') != std::string::npos) t = StringReplace(t, ".", "", {rfReplaceAll});
    // Without a comma the point stays as the decimal one, so "1234.56" is not read as 123456.
    Currency v;
    if (!TryStrToCurr(t, v)) throw EConvertError("'" + prTexto + "' não é um valor numérico válido");
    SetValor(v);
}

void TEdit_Numerico_Padrao_QEV::Clear() { SetValor(Currency()); }

void TEdit_Numerico_Padrao_QEV::Mostra() {
    std::string mascara = "#,##0";
    if (FDecimais > 0) mascara += "." + std::string(size_t(FDecimais), '0');
    FText = FormatCurr(mascara, FValor);
}

}  // namespace ondrel
