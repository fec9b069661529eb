/*
 * Turns a YAML layout into records and fields, then cuts and checks the bytes of a bank file
 * against them. The constructor fills FRegistros once and the const methods only read it. Corta is
 * the shared step: it splits a line into values in the same order as the record's fields, and both
 * Campos and Verifica rely on that match of indexes. Verifica splits the content, names the lines,
 * tests their order and then checks the fields, gathering faults as text. VerificaCobertura tests
 * the layout itself and needs no file.
 */
#include "support/LayoutArquivo.h"

#include <yaml-cpp/yaml.h>

#include <regex>
#include <stdexcept>

namespace ondrel::test {

namespace {

// A picture as one pattern per character: '9' digit, 'X' printable, anything else literal.
std::string ExpandePictureArquivo(const std::string& prPicture) {
    std::string r;
    for (size_t i = 0; i < prPicture.size(); ++i) {
        const char c = prPicture[i];
        // A '9' or 'X' with no '(' after it goes to the else branch as a single position, so
        // "9(2)/X" becomes "99/X". A literal 9 or X therefore cannot be written in a picture.
        if ((c == '9' || c == 'X') && i + 1 < prPicture.size() && prPicture[i + 1] == '(') {
            const size_t f = prPicture.find(')', i);
            if (f == std::string::npos) throw std::runtime_error("picture sem ')': " + prPicture);
            r.append(size_t(std::stoi(prPicture.substr(i + 2, f - i - 2))), c == '9' ? '9' : 'X');
            // Resumes at the ')', which the loop's ++i then steps over; otherwise the count itself
            // would be read as pattern.
            i = f;
        } else {
            r.push_back(c);
        }
    }
    return r;
}

// Judges bytes, not characters. An "É" stored as the one byte 0xC9 passes, while its UTF-8 form C3
// 89 fails on the second byte, which falls in the refused gap 0x7F-0x9F.
bool ImprimivelArquivo(unsigned char c) { return (c >= 0x20 && c <= 0x7E) || c >= 0xA0; }

// The characters of a value against an expanded picture ('9', 'X' or a literal).
bool ConfereArquivo(const std::string& prValor, const std::string& prPadrao) {
    if (prValor.size() != prPadrao.size()) return false;
    for (size_t i = 0; i < prValor.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(prValor[i]);
        const char p = prPadrao[i];
        if (p == '9' ? !(c >= '0' && c <= '9') : p == 'X' ? !ImprimivelArquivo(c) : c != static_cast<unsigned char>(p))
            return false;
    }
    return true;
}

// Skips whatever is not a digit, so "13,75" gives 1375 and an empty value gives 0. Amounts
// compared through it need the same number of decimals: "1,5" gives 15 but "1,50" gives 150.
long long NumeroArquivo(const std::string& s) {
    long long n = 0;
    for (char c : s)
        if (c >= '0' && c <= '9') n = n * 10 + (c - '0');
    return n;
}

TCampoArquivoLido LeCampoArquivo(const std::string& prNome, const YAML::Node& n) {
    TCampoArquivoLido c;
    c.Nome = prNome;
    if (n["pos"]) c.Inicio = n["pos"][0].as<int>();
    if (n["picture"]) {
        c.Picture = n["picture"].as<std::string>();
        c.Tamanho = int(ExpandePictureArquivo(c.Picture).size());
        // Both ends of pos are included, hence the + 1: pos [5, 12] with "9(8)" gives 12 - 5 + 1 =
        // 8 and agrees.
        if (n["pos"] && n["pos"][1].as<int>() - c.Inicio + 1 != c.Tamanho)
            throw std::runtime_error("campo " + prNome + ": posições e picture diferem");
    }
    if (n["max"]) c.Maximo = n["max"].as<int>();
    if (n["tipo"]) c.Numerico = n["tipo"].as<std::string>() == "9";
    if (n["vazio"]) c.Vazio = n["vazio"].as<bool>();
    // The separate flag tells an expected empty value apart from no expected value.
    if (n["valor"]) c.TemValor = true, c.Valor = n["valor"].as<std::string>();
    if (n["valores"])
        for (const auto& v : n["valores"]) c.Valores.push_back(v.as<std::string>());
    if (n["linha"]) c.TemLinha = true, c.Linha = n["linha"].as<int>();
    if (n["conta"]) {
        if (n["conta"].IsSequence())
            for (const auto& v : n["conta"]) c.Conta.push_back(v.as<std::string>());
        else c.Conta.push_back(n["conta"].as<std::string>());
    }
    if (n["soma"]) c.Soma = n["soma"].as<std::string>();
    if (n["escopo"]) c.Grupo = n["escopo"].as<std::string>() == "grupo";
    return c;
}

}  // namespace

LayoutArquivoReader::LayoutArquivoReader(const std::string& prArquivoYaml) {
    const YAML::Node raiz = YAML::LoadFile(prArquivoYaml);
    const YAML::Node a = raiz["arquivo"];
    if (a["tamanho"]) FTamanho = a["tamanho"].as<int>();
    if (a["final"]) FLinhaFinal = a["final"].as<std::string>() == "crlf";
    if (a["identificador"]) FIdentificador = a["identificador"].as<int>();
    if (a["ordem"]) FOrdem = a["ordem"].as<std::string>();
    if (a["grupo"]) FGrupo = a["grupo"].as<std::string>();
    for (const auto& par : raiz["registros"]) {
        TRegistroArquivoLido r;
        r.Nome = par.first.as<std::string>();
        if (par.second["separador"]) r.Separador = par.second["separador"].as<std::string>();
        // The record's own length wins over the file's, so FTamanho must be read before this loop.
        r.Comprimento = par.second["tamanho"] ? par.second["tamanho"].as<int>() : FTamanho;
        const YAML::Node campos = par.second["campos"];
        // Fields come as a list whose entries carry "nome", or as a map keyed by name. Their order
        // matters for separated records, where values are paired with fields by index.
        if (campos.IsSequence())
            for (const auto& c : campos) r.Campos.push_back(LeCampoArquivo(c["nome"].as<std::string>(), c));
        else
            for (const auto& c : campos) r.Campos.push_back(LeCampoArquivo(c.first.as<std::string>(), c.second));
        FRegistros[r.Nome] = r;
    }
}

const TRegistroArquivoLido& LayoutArquivoReader::Registro(const std::string& prNome) const {
    auto it = FRegistros.find(prNome);
    if (it == FRegistros.end()) throw std::runtime_error("registro desconhecido: " + prNome);
    return it->second;
}

std::vector<std::string> LayoutArquivoReader::VerificaCobertura() const {
    std::vector<std::string> erros;
    for (const auto& [nome, r] : FRegistros) {
        if (!r.Separador.empty()) continue;
        // One counter per position, with index 0 unused so that p can count from 1. Fields at 1-3
        // and 3-5 in a line of 6 leave uso[3] at 2 and uso[6] at 0, and both are reported.
        std::vector<int> uso(size_t(r.Comprimento) + 1, 0);
        for (const TCampoArquivoLido& c : r.Campos)
            for (int p = c.Inicio; p < c.Inicio + c.Tamanho; ++p)
                if (p >= 1 && p <= r.Comprimento) ++uso[size_t(p)];
                else erros.push_back(nome + "." + c.Nome + ": fora da linha");
        for (int p = 1; p <= r.Comprimento; ++p)
            if (uso[size_t(p)] != 1)
                erros.push_back(nome + ": posição " + std::to_string(p) +
                                (uso[size_t(p)] == 0 ? " sem campo" : " em mais de um campo"));
    }
    return erros;
}

// On failure prErro gets a fragment with no subject, which the callers complete with their own
// "linha" prefix.
bool LayoutArquivoReader::Corta(const std::string& prLinha, const TRegistroArquivoLido& r,
                                std::vector<std::string>& prValores, std::string& prErro) const {
    prValores.clear();
    if (r.Separador.empty()) {
        if (int(prLinha.size()) != r.Comprimento) {
            prErro = "com " + std::to_string(prLinha.size()) + " caracteres em vez de " + std::to_string(r.Comprimento);
            return false;
        }
        for (const TCampoArquivoLido& c : r.Campos) prValores.push_back(prLinha.substr(size_t(c.Inicio - 1), size_t(c.Tamanho)));
        return true;
    }
    size_t ini = 0;
    for (size_t i = 0;; ++i) {
        const size_t f = prLinha.find(r.Separador, ini);
        // The text after the last separator is a value too: "a;;b" cut at ";" gives "a", "" and
        // "b", and a trailing ";" would add an empty one.
        if (f == std::string::npos) {
            prValores.push_back(prLinha.substr(ini));
            break;
        }
        prValores.push_back(prLinha.substr(ini, f - ini));
        ini = f + r.Separador.size();
    }
    // Callers index r.Campos by the value's position, so a line with more or fewer values than
    // fields must stop here.
    if (prValores.size() != r.Campos.size()) {
        prErro = "com " + std::to_string(prValores.size()) + " campos em vez de " + std::to_string(r.Campos.size());
        return false;
    }
    return true;
}

std::map<std::string, std::string> LayoutArquivoReader::Campos(const std::string& prLinha,
                                                               const std::string& prRegistro) const {
    const TRegistroArquivoLido& r = Registro(prRegistro);
    std::vector<std::string> v;
    std::string erro;
    if (!Corta(prLinha, r, v, erro)) throw std::runtime_error("linha " + erro);
    std::map<std::string, std::string> m;
    for (size_t i = 0; i < v.size(); ++i) m[r.Campos[i].Nome] = v[i];
    return m;
}

std::vector<std::string> LayoutArquivoReader::Verifica(const std::string& prConteudo) const {
    std::vector<std::string> erros;
    std::vector<std::string> linhas;
    size_t ini = 0;
    bool ultimaComFim = false;
    // Content ending in CR LF leaves the loop with ini at the end, so no empty line is added. A
    // lone CR or LF stays inside its line.
    while (ini < prConteudo.size()) {
        const size_t f = prConteudo.find("\r\n", ini);
        if (f == std::string::npos) {
            linhas.push_back(prConteudo.substr(ini));
            ultimaComFim = false;
            break;
        }
        linhas.push_back(prConteudo.substr(ini, f - ini));
        ultimaComFim = true;
        ini = f + 2;
    }
    if (linhas.empty()) return {"arquivo vazio"};
    if (FLinhaFinal && !ultimaComFim) erros.push_back("a última linha não termina em CR LF");
    if (!FLinhaFinal && ultimaComFim) erros.push_back("quebra de linha depois da última linha");

    // Each line's record, and the order of the records.
    std::vector<std::string> nomes;
    std::string sequencia;
    for (size_t i = 0; i < linhas.size(); ++i) {
        // With no identifier length the first record by name is taken for the line, so the layout
        // must hold at least one.
        std::string nome = FIdentificador > 0 ? linhas[i].substr(0, size_t(FIdentificador)) : FRegistros.begin()->first;
        if (!FRegistros.count(nome)) {
            erros.push_back("linha " + std::to_string(i + 1) + ": registro desconhecido '" + nome + "'");
            // The empty name keeps nomes in step with linhas and marks the line to be skipped in
            // the field checks.
            nome.clear();
        }
        nomes.push_back(nome);
        sequencia += nome + " ";
    }
    if (!FOrdem.empty() && !std::regex_match(sequencia, std::regex(FOrdem)))
        erros.push_back("registros fora de ordem: " + sequencia);

    // The fields, with what earlier lines hold for counts and sums.
    std::vector<std::map<std::string, std::string>> valores(linhas.size());
    size_t inicioGrupo = 0;
    for (size_t i = 0; i < linhas.size(); ++i) {
        if (nomes[i].empty()) continue;
        const std::string onde = "linha " + std::to_string(i + 1) + " (" + nomes[i] + ")";
        const TRegistroArquivoLido& r = Registro(nomes[i]);
        // Set before the fields are checked, so the line that opens a group falls inside its own
        // counts. Until one appears, the group starts at the top of the file.
        if (nomes[i] == FGrupo) inicioGrupo = i;
        std::vector<std::string> v;
        std::string erro;
        // A line that cannot be cut keeps its name but has no values: later counts include it, and
        // later sums take 0 from it.
        if (!Corta(linhas[i], r, v, erro)) {
            erros.push_back(onde + " " + erro);
            continue;
        }
        for (size_t k = 0; k < v.size(); ++k) {
            const TCampoArquivoLido& c = r.Campos[k];
            const std::string& x = v[k];
            valores[i][c.Nome] = x;
            const std::string campo = onde + "." + c.Nome + " '" + x + "': ";
            // An empty value in a field that may be empty skips the picture but still meets the
            // checks further down.
            if (!c.Picture.empty() && !(c.Vazio && x.empty())) {
                if (!ConfereArquivo(x, ExpandePictureArquivo(c.Picture)))
                    erros.push_back(campo + "não confere com " + c.Picture);
            } else if (c.Picture.empty()) {
                if (int(x.size()) > c.Maximo) erros.push_back(campo + "mais de " + std::to_string(c.Maximo) + " caracteres");
                for (char ch : x)
                    if (c.Numerico ? !(ch >= '0' && ch <= '9') : !ImprimivelArquivo(static_cast<unsigned char>(ch))) {
                        erros.push_back(campo + (c.Numerico ? "não numérico" : "caractere não imprimível"));
                        break;
                    }
                if (!c.Vazio && x.empty()) erros.push_back(campo + "vazio");
            }
            if (c.Nome.rfind("brancos", 0) == 0 && x.find_first_not_of(' ') != std::string::npos)
                erros.push_back(campo + "deveria estar em branco");
            if (c.Nome.rfind("zeros", 0) == 0 && x.find_first_not_of('0') != std::string::npos)
                erros.push_back(campo + "deveria ser zeros");
            if (c.TemValor && x != c.Valor) erros.push_back(campo + "deveria ser '" + c.Valor + "'");
            if (!c.Valores.empty()) {
                bool ok = false;
                for (const std::string& p : c.Valores) ok = ok || p == x;
                if (!ok) erros.push_back(campo + "fora da tabela de códigos");
            }
            // i counts from 0: on the third line i + 1 is 3, and a Linha of -1 expects 2.
            if (c.TemLinha && NumeroArquivo(x) != static_cast<long long>(i + 1) + c.Linha)
                erros.push_back(campo + "deveria ser a linha " + std::to_string(static_cast<long long>(i + 1) + c.Linha));
            const size_t de = c.Grupo ? inicioGrupo : 0;
            if (!c.Conta.empty()) {
                long long n = 0;
                // Includes this line: in a file H, D, D, T a trailer counting "*" expects 4 and
                // one counting D expects 2. Listing both "*" and D would count D twice.
                for (size_t j = de; j <= i; ++j)
                    for (const std::string& q : c.Conta) n += (q == "*" || q == nomes[j]) ? 1 : 0;
                if (NumeroArquivo(x) != n) erros.push_back(campo + "a contagem é " + std::to_string(n));
            }
            if (!c.Soma.empty()) {
                const size_t ponto = c.Soma.find('.');
                const std::string reg = c.Soma.substr(0, ponto), cmp = c.Soma.substr(ponto + 1);
                long long s = 0;
                // Stops before this line, since only earlier lines belong to the sum. Values
                // "10,50" and "3,25" add 1050 + 325 = 1375, which matches "13,75".
                for (size_t j = de; j < i; ++j)
                    if (nomes[j] == reg) s += NumeroArquivo(valores[j][cmp]);
                if (NumeroArquivo(x) != s) erros.push_back(campo + "a soma é " + std::to_string(s));
            }
        }
    }
    return erros;
}

}  // namespace ondrel::test
