/*
 * Reduces typed codes, numbers and descriptions to the form the rest of the program compares or
 * shows. The free functions work on their arguments alone, while the classification methods read
 * the edit's current text on each call.
 */
#include "framework/uEdits_Search_QEV.h"

#include <cctype>

#include "framework/SysUtils.h"

namespace ondrel {

std::string TextoSemMascara(const std::string& prTexto, const std::string& prMascara) {
    std::string formato = prMascara.substr(0, prMascara.find(';'));
    if (!formato.empty() && formato[0] == '!') formato.erase(0, 1);
    std::string r;
    for (size_t i = 0; i < prTexto.size(); ++i) {
        char c = prTexto[i];
        char m = i < formato.size() ? formato[i] : '9';
        // Positions past the mask's end count as '9', so extra characters are kept.
        bool literal = !(m == '9' || m == '0' || m == '#' || m == 'A' || m == 'a' || m == 'L' || m == 'l' ||
                         m == 'C' || m == 'c');
        // A literal is dropped only where the text really has it: under "9999-99" both "1234-56"
        // and "123456" give "123456".
        if (literal && c == m) continue;
        if (c == ' ') continue;
        r += c;
    }
    return r;
}

std::string TEdit_Classificacao_QEV::getClassificacao() const {
    std::string t = Trim(Text());
    while (!t.empty() && (t.back() == '.' || t.back() == ' ')) t.pop_back();
    return t;
}

std::string TEdit_Classificacao_QEV::GetClassificacaoAnterior() const {
    // Trailing dots are already gone, so "0.002." yields "0", not "0.002".
    std::string c = getClassificacao();
    size_t p = c.rfind('.');
    return p == std::string::npos ? std::string() : c.substr(0, p);
}

bool GetPIS_OK(const std::string& prPIS) {
    std::string d;
    for (char c : prPIS)
        if (std::isdigit(static_cast<unsigned char>(c))) d += c;
    // Eleven zeros would otherwise pass, since their sum gives digit 0.
    if (d.size() != 11 || d == std::string(11, '0')) return false;
    static const int peso[10] = {3, 2, 9, 8, 7, 6, 5, 4, 3, 2};
    int soma = 0;
    for (int i = 0; i < 10; ++i) soma += (d[size_t(i)] - '0') * peso[i];
    // Remainders 0 and 1 give 11 and 10, which both become 0.
    int dv = 11 - soma % 11;
    if (dv >= 10) dv = 0;
    return dv == d[10] - '0';
}

std::string GetFormataTextoPadraoQEV(const std::string& prTexto, int prEstilo) {
    std::string t = Trim(prTexto);
    if (prEstilo != 1 || t.empty()) return t;
    std::string baixo = AnsiLowerCase(t);
    // The first character: an ASCII letter or the two bytes of an accented one.
    size_t n = (static_cast<unsigned char>(baixo[0]) >= 0xC0) ? 2 : 1;
    return AnsiUpperCase(baixo.substr(0, n)) + baixo.substr(n);
}

}  // namespace ondrel
