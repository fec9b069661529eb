/*
 * Reduces a document to its digits, picks a mask by their count and fills it in. For 14 digits the
 * CNPJ check digits decide the kind, and through it the mask of GetMascara, while TrataCPFCNPJ
 * goes by the count alone.
 */
#include "framework/uDocumentos_QEV.h"

#include "framework/SysUtils.h"
#include "framework/uString_QEV.h"

namespace ondrel {

namespace {

std::string DocDigitos(const std::string& s) { return TString_QEV::GetRetornaSoNumeros(s); }

// Characters of the mask "9" take the digits in order; the others are copied.
std::string DocAplicaMascara(const std::string& prDigitos, const char* prMascara) {
    std::string r;
    size_t i = 0;
    // prDigitos must hold as many digits as the mask has 9s, since i has no bound here; the
    // callers match the count first. "12345678" in "99999-999" gives "12345-678".
    for (const char* m = prMascara; *m; ++m) r += (*m == '9') ? prDigitos[i++] : *m;
    return r;
}

}  // namespace

std::string TrataCPFCNPJ(const std::string& prDocumento) {
    const std::string d = DocDigitos(prDocumento);
    if (d.size() == 11) return DocAplicaMascara(d, "999.999.999-99");
    if (d.size() == 14) return DocAplicaMascara(d, "99.999.999/9999-99");
    return Trim(prDocumento);
}

bool TDocumentos_QEV::CNPJValido(const std::string& prDigitos) {
    if (prDigitos.size() != 14) return false;
    auto dv = [&](size_t n) {
        static const int pesos[] = {6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2};
        int soma = 0;
        // The offset 13 - n lines the last weight, 2, up with the last digit summed: with n = 12
        // the weights start at 5, with n = 13 at 6.
        for (size_t i = 0; i < n; ++i) soma += (prDigitos[i] - '0') * pesos[13 - n + i];
        int r = soma % 11;
        // Remainders 0 and 1 give 0, because 11 - r would not fit in one digit; a remainder of 3
        // gives 8.
        return r < 2 ? 0 : 11 - r;
    };
    return dv(12) == prDigitos[12] - '0' && dv(13) == prDigitos[13] - '0';
}

TTipoDocumentoQEV TDocumentos_QEV::GetTipoDocumento(const std::string& prDocumento) {
    const std::string d = DocDigitos(prDocumento);
    switch (d.size()) {
        case 11: return TTipoDocumentoQEV::tdCPF;
        case 12: return TTipoDocumentoQEV::tdCEI;
        // Both kinds have 14 digits, so failing the CNPJ check is what makes the number a CAEPF.
        case 14: return CNPJValido(d) ? TTipoDocumentoQEV::tdCNPJ : TTipoDocumentoQEV::tdCAEPF;
        default: return TTipoDocumentoQEV::tdNenhum;
    }
}

std::string TDocumentos_QEV::TipoDocumentoToStr(TTipoDocumentoQEV prTipo) {
    switch (prTipo) {
        case TTipoDocumentoQEV::tdCNPJ: return "CNPJ";
        case TTipoDocumentoQEV::tdCPF: return "CPF";
        case TTipoDocumentoQEV::tdCEI: return "CEI";
        case TTipoDocumentoQEV::tdCAEPF: return "CAEPF";
        default: return "";
    }
}

std::string TDocumentos_QEV::GetMascara(const std::string& prDocumento) {
    const std::string d = DocDigitos(prDocumento);
    switch (GetTipoDocumento(prDocumento)) {
        case TTipoDocumentoQEV::tdCPF: return DocAplicaMascara(d, "999.999.999-99");
        case TTipoDocumentoQEV::tdCEI: return DocAplicaMascara(d, "99.999.99999/99");
        case TTipoDocumentoQEV::tdCNPJ: return DocAplicaMascara(d, "99.999.999/9999-99");
        case TTipoDocumentoQEV::tdCAEPF: return DocAplicaMascara(d, "999.999.999/999-99");
        default: return Trim(prDocumento);
    }
}

std::string TCEP::GetMascaraCEP(const std::string& prCEP) {
    const std::string d = DocDigitos(prCEP);
    return d.size() == 8 ? DocAplicaMascara(d, "99999-999") : Trim(prCEP);
}

}  // namespace ondrel
