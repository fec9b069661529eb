/*
 * Builds padded, filtered and masked texts, mostly through static functions that keep no state.
 * Numbers first become text with a "." and are then padded by ZeroLeft, or go through a
 * FormatFloat mask and are padded by Fill. The eight GetPreenche functions differ only in the side
 * and cutting flags they give Fill. The filters copy what they keep into a new string and leave
 * the input as it was.
 */
#include "framework/uString_QEV.h"

#include <cmath>

#include "framework/SysUtils.h"

namespace ondrel {

TString_QEV::TString_QEV(TComponent* AOwner, const std::string& prValor) : TComponent(AOwner), FValor(prValor) {}

namespace {

// Takes the sign off, pads the rest to one place less and puts the sign back, so the total width
// still holds: "-5" at 4 becomes "005" and then "-005". Padding with the sign in place would give
// "00-5".
std::string ZeroLeft(std::string digits, int prTamanho) {
    // digits may start with "-": the sign stays in front of the zeros.
    bool neg = !digits.empty() && digits[0] == '-';
    if (neg) digits.erase(0, 1);
    int width = prTamanho - (neg ? 1 : 0);
    if (int(digits.size()) < width) digits.insert(0, size_t(width) - digits.size(), '0');
    return neg ? "-" + digits : digits;
}

// Shared by the padding functions and GetMascara. prEsquerda picks the side that is filled and
// also the end that survives a cut: "12345" cut to 3 gives "345" when filling on the left and
// "123" on the right.
std::string Fill(const std::string& prTexto, int prTamanho, const std::string& prCaracter, bool prEsquerda,
                 bool prCortando) {
    const int len = Length(prTexto);
    if (len >= prTamanho) {
        if (!prCortando || len == prTamanho) return prTexto;
        // When cutting, a size of zero or less leaves nothing of the text.
        if (prTamanho <= 0) return std::string();
        return prEsquerda ? RightStr(prTexto, prTamanho) : LeftStr(prTexto, prTamanho);
    }
    // An empty fill text counts as a blank. The count passed is at least 1 here, since longer and
    // equal texts have already returned.
    std::string pad = StringOfChar(prCaracter.empty() ? std::string(" ") : prCaracter, prTamanho - len);
    return prEsquerda ? pad + prTexto : prTexto + pad;
}

// Latin letters (accented included) of Latin-1 and Latin Extended-A/B.
bool IsLatinLetter(char32_t c) {
    // 0xD7 and 0xF7 are the multiplication and division signs, which sit among the letters of
    // Latin-1.
    return (c >= 0xC0 && c <= 0x24F && c != 0xD7 && c != 0xF7);
}

}  // namespace

std::string TString_QEV::GetStrZero(int64_t prValor, int prTamanho) { return ZeroLeft(IntToStr(prValor), prTamanho); }

std::string TString_QEV::GetStrZero(double prValor, int prTamanho, int prDecimais) {
    return ZeroLeft(FloatToFixedDot(prValor, prDecimais), prTamanho);
}

std::string TString_QEV::GetStrZero(Currency prValor, int prTamanho, int prDecimais) {
    return ZeroLeft(CurrToFixedDot(prValor, prDecimais), prTamanho);
}

std::string TString_QEV::GetPreencheEsquerda(const std::string& prTexto, int prTamanho, char prCaracter) {
    return Fill(prTexto, prTamanho, std::string(1, prCaracter), true, false);
}
std::string TString_QEV::GetPreencheEsquerda(const std::string& prTexto, int prTamanho, const std::string& prCaracter) {
    return Fill(prTexto, prTamanho, prCaracter, true, false);
}
std::string TString_QEV::GetPreencheDireita(const std::string& prTexto, int prTamanho, char prCaracter) {
    return Fill(prTexto, prTamanho, std::string(1, prCaracter), false, false);
}
std::string TString_QEV::GetPreencheDireita(const std::string& prTexto, int prTamanho, const std::string& prCaracter) {
    return Fill(prTexto, prTamanho, prCaracter, false, false);
}
std::string TString_QEV::GetPreencheEsquerdaCortando(const std::string& prTexto, int prTamanho, char prCaracter) {
    return Fill(prTexto, prTamanho, std::string(1, prCaracter), true, true);
}
std::string TString_QEV::GetPreencheEsquerdaCortando(const std::string& prTexto, int prTamanho,
                                                     const std::string& prCaracter) {
    return Fill(prTexto, prTamanho, prCaracter, true, true);
}
std::string TString_QEV::GetPreencheDireitaCortando(const std::string& prTexto, int prTamanho, char prCaracter) {
    return Fill(prTexto, prTamanho, std::string(1, prCaracter), false, true);
}
std::string TString_QEV::GetPreencheDireitaCortando(const std::string& prTexto, int prTamanho,
                                                    const std::string& prCaracter) {
    return Fill(prTexto, prTamanho, prCaracter, false, true);
}

// Sign and separators go too, so "-1.234,50" becomes "123450".
std::string TString_QEV::GetRetornaSoNumeros(const std::string& prTexto) {
    std::string r;
    r.reserve(prTexto.size());
    for (char c : prTexto)
        if (c >= '0' && c <= '9') r.push_back(c);
    return r;
}

// Tests byte by byte against ASCII ranges, so an accented letter in UTF-8 is dropped whole, unlike
// in GetTiraTodosSinais.
std::string SemPontuacao(const std::string& prDocumento) {
    std::string r;
    r.reserve(prDocumento.size());
    for (unsigned char c : prDocumento)
        if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) r.push_back(char(c));
    return r;
}

std::string TString_QEV::GetTiraAcentos(const std::string& prTexto) { return RemoveAccents(prTexto); }

std::string TString_QEV::GetTiraTodosSinais(const std::string& prTexto) {
    std::string r;
    r.reserve(prTexto.size());
    size_t i = 0;
    while (i < prTexto.size()) {
        unsigned char c = static_cast<unsigned char>(prTexto[i]);
        // ASCII is decided on the single byte. Of the blank characters only the space stays; tabs
        // and line breaks are dropped.
        if (c < 0x80) {
            if ((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == ' ')
                r.push_back(char(c));
            ++i;
            continue;
        }
        // utf8::Next moves i past the character, so start to i spans its bytes. A letter is copied
        // as those bytes and keeps its accent.
        size_t start = i;
        char32_t cp = utf8::Next(prTexto, i);
        if (IsLatinLetter(cp)) r.append(prTexto, start, i - start);
    }
    return r;
}

std::string TString_QEV::GetStrTran(const std::string& prTexto, const std::string& prDe, const std::string& prPara,
                                    bool prIgnoraCase) {
    return prIgnoraCase ? StringReplace(prTexto, prDe, prPara, {rfReplaceAll, rfIgnoreCase})
                        : StringReplace(prTexto, prDe, prPara, rfReplaceAll);
}

namespace {
// In a FormatFloat mask "," asks for thousands grouping and "." marks the decimal place, whatever
// separators the output uses. Two decimals give "#,##0.00"; zero or fewer give no decimal part.
std::string MascaraDecimais(int prDecimais) {
    std::string m = "#,##0";
    if (prDecimais > 0) m += "." + std::string(size_t(prDecimais), '0');
    return m;
}
}  // namespace

std::string TString_QEV::GetMascara(double prValor, int prTamanho, int prDecimais) {
    return Fill(FormatFloat(MascaraDecimais(prDecimais), prValor), prTamanho, " ", true, false);
}

std::string TString_QEV::GetMascara(Currency prValor, int prTamanho, int prDecimais) {
    return Fill(FormatFloat(MascaraDecimais(prDecimais), prValor), prTamanho, " ", true, false);
}

std::string TString_QEV::GetStrToMascara(double prValor, int, int prDecimais) {
    return FormatFloat(MascaraDecimais(prDecimais), prValor);
}

namespace {
// Reads the two decimals as minutes, not as a fraction of an hour: "8.30" splits into "8" and "30"
// and becomes "08:30". The sign is set aside first so that it does not count as an hour digit:
// "-8.30" gives "-08:30".
std::string MascaraHora(std::string fixed) {
    bool neg = !fixed.empty() && fixed[0] == '-';
    if (neg) fixed.erase(0, 1);
    size_t p = fixed.find('.');
    // Without a point, substr(0, npos) takes the whole text as hours and the minutes become "00".
    std::string h = fixed.substr(0, p), mi = p == std::string::npos ? "00" : fixed.substr(p + 1);
    if (h.size() < 2) h.insert(0, 2 - h.size(), '0');
    return (neg ? "-" : "") + h + ":" + mi;
}
}  // namespace

std::string TString_QEV::GetStrToMascaraHora(double prValor) { return MascaraHora(FloatToFixedDot(prValor, 2)); }

std::string TString_QEV::GetStrToMascaraHora(Currency prValor) { return MascaraHora(CurrToFixedDot(prValor, 2)); }

std::string TString_QEV::GetStrValorVirgula(double prValor, int prTamanho) {
    // Padding comes before the point is swapped, and one character replaces another, so the width
    // stays: 1234.5 at 12 gives "000001234.50", then the decimal separator takes the point's
    // place.
    std::string s = GetStrZero(prValor, prTamanho, 2);
    size_t p = s.find('.');
    if (p != std::string::npos) s[p] = DecimalSeparator;
    return s;
}

std::string TString_QEV::GetPrimeiroEmail(const std::string& prEmails) {
    size_t i = 0;
    const size_t n = prEmails.size();
    // The cast to unsigned keeps bytes above 0x7F from comparing as negative, which would make
    // them separators where char is signed.
    auto isSep = [](char c) { return c == ';' || c == ',' || static_cast<unsigned char>(c) <= ' '; };
    while (i < n && isSep(prEmails[i])) ++i;
    size_t j = i;
    while (j < n && !isSep(prEmails[j])) ++j;
    // Leading separators were skipped, so "; x, y" gives "x". With nothing but separators i equals
    // n, and substr at the end returns an empty text.
    return prEmails.substr(i, j - i);
}

}  // namespace ondrel
