/*
 * Reads a finished RAIS file as raw bytes, splits it at CR LF and collects a message for what
 * departs from a table of field positions. The table is loaded from a text file on first use and
 * shared by later calls. A line of the wrong length is reported and skipped, because the field
 * checks cut it by position and rely on its length. The same pass counts the company and employee
 * records, and these counts are compared with the totals in the last line once the loop is done.
 */
#include "govreports/ChecaLayoutRais.h"

#include <fstream>
#include <sstream>

#include "support/BuildPaths.h"

namespace ondrel::test {

namespace {

// One row of the table: the record type, the letters of the layouts it applies to, the first and
// last position (counted from 1, both included), the kind of check, and the text expected by kind
// L.
struct TCampoLayout {
    char Tipo;
    std::string Layouts;
    int Ini, Fim;
    char Especie;
    std::string Literal;
};

const std::vector<TCampoLayout>& LayoutRais() {
    // The static is filled once, by the first caller. A file that cannot be opened gives no lines
    // and so an empty table, which ChecaArquivoRais reports.
    static std::vector<TCampoLayout> v = [] {
        std::vector<TCampoLayout> r;
        std::ifstream f(std::string(ONDREL_SCRIPTS_DIR) + "/../tests/govreports/layout_rais.txt");
        std::string linha;
        while (std::getline(f, linha)) {
            if (linha.empty() || linha[0] == '#') continue;
            std::istringstream in(linha);
            // The columns are read with >>, so a literal cannot contain blanks, and it stays empty
            // in rows that stop after the kind.
            TCampoLayout c;
            std::string esp;
            in >> c.Tipo >> c.Layouts >> c.Ini >> c.Fim >> esp >> c.Literal;
            c.Especie = esp[0];
            r.push_back(c);
        }
        return r;
    }();
    return v;
}

// Empty text does not count as digits, hence the test after the loop.
bool DigitosSo(const std::string& s) {
    for (char c : s)
        if (c < '0' || c > '9') return false;
    return !s.empty();
}

}  // namespace

TArquivoRais ChecaArquivoRais(const std::string& prArquivo, char prLayout) {
    TArquivoRais r;
    auto erro = [&](int linha, const std::string& t) {
        r.Erros.push_back("linha " + std::to_string(linha) + ": " + t);
    };
    // With an empty table no field would be compared and a bad file could come back without
    // errors, so a missing table is an error itself.
    if (LayoutRais().empty()) {
        r.Erros.push_back("layout_rais.txt not found");
        return r;
    }
    const size_t tamanho = prLayout == 'G' ? 461 : prLayout == 'S' ? 551 : 584;
    // Binary mode keeps the CR LF pairs as they are on disk; a text mode that translates them
    // would hide a wrong line end.
    std::ifstream f(prArquivo, std::ios::binary);
    if (!f) {
        r.Erros.push_back("cannot open " + prArquivo);
        return r;
    }
    std::string bytes((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    if (bytes.size() < 2 || bytes.substr(bytes.size() - 2) != "\r\n") r.Erros.push_back("the last line has no CR LF");
    size_t pos = 0;
    // A last line without CR LF is still taken: in "ab", CR LF, "cd" the second search finds
    // nothing, fim becomes 6, "cd" is stored and pos 8 ends the loop.
    while (pos < bytes.size()) {
        size_t fim = bytes.find("\r\n", pos);
        if (fim == std::string::npos) fim = bytes.size();
        r.Linhas.push_back(bytes.substr(pos, fim - pos));
        pos = fim + 2;
    }
    int qtd1 = 0, qtd2 = 0;
    for (size_t i = 0; i < r.Linhas.size(); ++i) {
        const std::string& l = r.Linhas[i];
        const int n = int(i) + 1;
        if (l.size() != tamanho) {
            erro(n, "length " + std::to_string(l.size()) + " instead of " + std::to_string(tamanho));
            continue;
        }
        // The byte must be unsigned, or values from 0x80 up could turn negative and miss the
        // comparison with 0xC0. From there on Windows-1252 holds mostly accented letters, and the
        // five single values are unassigned in it. The break limits the report to one message per
        // line.
        for (unsigned char c : l)
            if (c < 0x20 || c == 0x7F || (c >= 0xC0) || c == 0x81 || c == 0x8D || c == 0x8F || c == 0x90 ||
                c == 0x9D) {
                erro(n, "byte " + std::to_string(int(c)) + " is not printable Windows-1252 without accent");
                break;
            }
        // The record type stands at position 23, index 22. The length check above guarantees that
        // it exists.
        const char tipo = l[22];
        if (i == 0 && tipo != '0') erro(n, "the first record is not of type 0");
        if (i + 1 == r.Linhas.size() && tipo != '9') erro(n, "the last record is not of type 9");
        if (i == 1 && tipo != '1') erro(n, "the first company record is not of type 1");
        if (i > 0 && i + 1 < r.Linhas.size() && tipo != '1' && tipo != '2') erro(n, "record type in the body");
        if (tipo == '1') ++qtd1;
        if (tipo == '2') ++qtd2;
        if (l.substr(0, 6) != std::string(6 - std::to_string(n).size(), '0') + std::to_string(n))
            erro(n, "sequence " + l.substr(0, 6));
        int ultimo = 0;
        for (const auto& c : LayoutRais()) {
            if (c.Tipo != tipo || c.Layouts.find(prLayout) == std::string::npos) continue;
            ultimo = std::max(ultimo, c.Fim);
            // Positions count from 1 and include both ends, so 7-20 becomes substr(6, 14).
            const std::string v = l.substr(size_t(c.Ini - 1), size_t(c.Fim - c.Ini + 1));
            const std::string onde = "positions " + std::to_string(c.Ini) + "-" + std::to_string(c.Fim) + " \"" + v + "\"";
            switch (c.Especie) {
                case 'N': if (!DigitosSo(v)) erro(n, onde + " not digits"); break;
                case 'B': if (v.find_first_not_of(' ') != std::string::npos) erro(n, onde + " not blank"); break;
                case 'L': if (v != c.Literal) erro(n, onde + " not " + c.Literal); break;
                // A date field may also be left as eight blanks.
                case 'D': if (!DigitosSo(v) && v != std::string(8, ' ')) erro(n, onde + " not a date"); break;
                case 'Z': {
                    // A code is digits aligned to the right behind optional blanks: "  12" passes,
                    // while "12  " and a field of blanks do not.
                    size_t p = v.find_first_not_of(' ');
                    if (p == std::string::npos || !DigitosSo(v.substr(p))) erro(n, onde + " not a code");
                    break;
                }
                default: break;
            }
        }
        // Used as an index, ultimo is the first character after the last field: a field ending at
        // 100 starts the search at index 100, position 101. Records of type 2 are exempt, and so
        // are types for which the table has no row.
        if (ultimo > 0 && l.find_first_not_of(' ', size_t(ultimo)) != std::string::npos && tipo != '2')
            erro(n, "not blank after position " + std::to_string(ultimo));
    }
    if (!r.Linhas.empty()) {
        const std::string& u = r.Linhas.back();
        // The totals take positions 24-29 and 30-35, so a shorter last line, already reported for
        // its length, is not cut here.
        if (u.size() >= 35) {
            if (std::stoi(u.substr(23, 6)) != qtd1) erro(int(r.Linhas.size()), "record 9 counts type 1 wrong");
            if (std::stoi(u.substr(29, 6)) != qtd2) erro(int(r.Linhas.size()), "record 9 counts type 2 wrong");
        }
    }
    return r;
}

}  // namespace ondrel::test
