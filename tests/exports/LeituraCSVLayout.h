#pragma once
// A strict reader of the partners' CSV files, driven only by a layout transcription (a file of
// "column|kind|width" lines; kinds: Z digits of the width, M fifteen digits, A a year, D a date,
// V a decimal with comma, B one blank, E empty, S "SIM"/"NAO", N digits up to the width, R and L
// free text without line breaks, T text within the width and without surrounding blanks): UTF-8 byte-order mark first, every line ending CR LF (the last too),
// the header holding the layout's names in order, every line ";"-terminated with exactly the
// layout's number of values, no quotes, each value of its kind and within its width. It knows
// nothing of the writers.
#include <fstream>
#include <string>
#include <vector>

#include "exports/LeituraLayout.h"

namespace ondrel::test {

struct TColunaCSVLida {
    std::string Nome;
    char Tipo = 'T';
    int Tamanho = 0;
};

inline std::vector<TColunaCSVLida> LeLayoutCSV(const std::string& prArquivo) {
    std::vector<TColunaCSVLida> cols;
    std::ifstream f(PastaLayoutsExportacao() + prArquivo);
    std::string l;
    while (std::getline(f, l)) {
        if (l.empty() || l[0] == '#') continue;
        const size_t a = l.find('|'), b = l.find('|', a + 1);
        cols.push_back({l.substr(0, a), l[a + 1], std::stoi(l.substr(b + 1))});
    }
    return cols;
}

inline bool SoDigitosCSV(const std::string& v) {
    return !v.empty() && v.find_first_not_of("0123456789") == std::string::npos;
}

// Characters of a UTF-8 text.
inline int CaracteresCSV(const std::string& v) {
    int n = 0;
    for (unsigned char c : v) n += (c & 0xC0) != 0x80;
    return n;
}

inline std::string VerificaValorCSV(const TColunaCSVLida& c, const std::string& v) {
    auto falha = [&] { return c.Nome + ": [" + v + "]"; };
    if (v.find('"') != std::string::npos) return falha();
    switch (c.Tipo) {
        case 'Z':
        case 'M':
            if (int(v.size()) != c.Tamanho || !SoDigitosCSV(v)) return falha();
            break;
        case 'A':
            if (!v.empty() && (v.size() != 4 || !SoDigitosCSV(v))) return falha();
            break;
        case 'D':
            if (!v.empty() && (v.size() != 10 || v[2] != '/' || v[5] != '/' || !SoDigitosCSV(v.substr(0, 2)) ||
                               !SoDigitosCSV(v.substr(3, 2)) || !SoDigitosCSV(v.substr(6))))
                return falha();
            break;
        case 'B':
            if (v != " ") return falha();
            break;
        case 'E':
            if (!v.empty()) return falha();
            break;
        case 'S':
            if (v != "SIM" && v != "NAO") return falha();
            break;
        case 'N':
            if (!v.empty() && (int(v.size()) > c.Tamanho || !SoDigitosCSV(v))) return falha();
            break;
        case 'R':
        case 'L':
            if (CaracteresCSV(v) > c.Tamanho || v.find_first_of("\r\n") != std::string::npos) return falha();
            break;
        case 'V': {
            const size_t p = v.find(',');
            if (!SoDigitosCSV(v.substr(0, p)) || (p != std::string::npos && !SoDigitosCSV(v.substr(p + 1))))
                return falha();
            break;
        }
        default:
            if (CaracteresCSV(v) > c.Tamanho || (!v.empty() && (v.front() == ' ' || v.back() == ' ')) ||
                v.find_first_of("\r\n") != std::string::npos)
                // a value of one blank is a value the layout allows (a blank column)
                if (v != " ") return falha();
    }
    return "";
}

// The values of a ";"-terminated line.
inline std::vector<std::string> ValoresCSV(const std::string& prLinha) {
    std::vector<std::string> v;
    size_t p = 0;
    while (p < prLinha.size()) {
        const size_t q = prLinha.find(';', p);
        v.push_back(prLinha.substr(p, q - p));
        p = q + 1;
    }
    return v;
}

// The faults of a file's bytes against the layout (empty: the file is valid).
inline std::vector<std::string> VerificaArquivoCSV(const std::vector<TColunaCSVLida>& prLayout,
                                                   const std::string& prBytes) {
    std::vector<std::string> falhas;
    if (prBytes.rfind("\xEF\xBB\xBF", 0) != 0) return {"sem marca de ordem de bytes"};
    size_t ini = 3;
    int n = 0;
    while (ini < prBytes.size()) {
        ++n;
        const size_t fim = prBytes.find("\r\n", ini);
        if (fim == std::string::npos) {
            falhas.push_back("linha " + std::to_string(n) + " sem CR LF");
            break;
        }
        const std::string linha = prBytes.substr(ini, fim - ini);
        ini = fim + 2;
        if (linha.find('\n') != std::string::npos || linha.find('\r') != std::string::npos) {
            falhas.push_back("linha " + std::to_string(n) + " com quebra solta");
            continue;
        }
        if (linha.empty() || linha.back() != ';') {
            falhas.push_back("linha " + std::to_string(n) + " sem ; final");
            continue;
        }
        const std::vector<std::string> valores = ValoresCSV(linha);
        if (valores.size() != prLayout.size()) {
            falhas.push_back("linha " + std::to_string(n) + " com " + std::to_string(valores.size()) + " valores");
            continue;
        }
        for (size_t i = 0; i < valores.size(); ++i) {
            if (n == 1) {
                if (valores[i] != prLayout[i].Nome) falhas.push_back("cabeçalho: " + valores[i]);
                continue;
            }
            const std::string f = VerificaValorCSV(prLayout[i], valores[i]);
            if (!f.empty()) falhas.push_back("linha " + std::to_string(n) + ", " + f);
        }
    }
    if (n < 1) falhas.push_back("sem cabeçalho");
    return falhas;
}

}  // namespace ondrel::test
