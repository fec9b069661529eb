/*
 * Turns free text, digit strings and whole numbers into fixed-width field content. RaisTexto runs
 * before padding and cutting because its result is pure ASCII, so one character is one byte and a
 * cut cannot split a character.
 */
#include "govreports/rais/uRaisTexto.h"

#include "framework/DBClient.h"
#include "framework/uString_QEV.h"

namespace ondrel {

std::string RaisTexto(const std::string& prTexto) {
    const std::string s = TString_QEV::GetTiraAcentos(prTexto);
    std::string r;
    r.reserve(s.size());
    size_t i = 0;
    while (i < s.size()) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        if (c < 0x80) {
            r.push_back(c < 0x20 || c == 0x7F ? ' ' : char(c));
            ++i;
            continue;
        }
        // The lead byte gives the length of the UTF-8 sequence, so the bytes E2 82 AC become one
        // blank, not three. A sequence cut short at the end of the text just ends the loop.
        size_t n = (c >= 0xF0) ? 4 : (c >= 0xE0) ? 3 : (c >= 0xC0) ? 2 : 1;
        r.push_back(' ');
        i += n;
    }
    return r;
}

std::string RaisCampoTexto(const std::string& prTexto, int prTamanho) {
    return TString_QEV::GetPreencheDireitaCortando(RaisTexto(prTexto), prTamanho, ' ');
}

std::string RaisCampoDigitos(const std::string& prTexto, int prTamanho) {
    return TString_QEV::GetPreencheEsquerdaCortando(TString_QEV::GetRetornaSoNumeros(prTexto), prTamanho, '0');
}

// A negative value becomes 0, so no minus sign lands among the filling zeros.
std::string RaisCampoNumero(long long prValor, int prTamanho) {
    return TString_QEV::GetPreencheEsquerdaCortando(std::to_string(prValor < 0 ? 0 : prValor), prTamanho, '0');
}

void RaisSetCampo(TClientDataSet* prDs, const std::string& prCampo, const Variant& prValor) {
    if (!prDs) return;
    if (TField* f = prDs->FindField(prCampo)) f->SetValue(prValor);
}

}  // namespace ondrel
