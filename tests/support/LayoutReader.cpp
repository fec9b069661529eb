/*
 * Loads one section of a YAML layout and checks the layout's coverage, single lines or a whole
 * CNAB 240 file against it. Whole-file checking has two stages: split the content and test the
 * shape of the lines, then walk them with a state machine that tests fields, record order,
 * numbering and totals. The second stage cuts by fixed index, so it runs only when the first found
 * nothing. Faults come back as text, while unknown record or field names throw. Two free functions
 * stand apart from the class: one reads a file's bytes, the other finds a file among candidate
 * folders.
 */
#include "support/LayoutReader.h"

#include <yaml-cpp/yaml.h>

#include "support/BuildPaths.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <stdexcept>

namespace ondrel::test {

namespace {

// "9(3)" -> 3 digits; "X(30)" -> 30 text; "9(13)V9(2)" and "9(16)V0(2)" -> 15 and 18 digits.
void LePictureLayout(const std::string& prPicture, int& prTamanho, bool& prNumerico) {
    // Only a symbol directly followed by a count in parentheses adds length. In "9(13)V9(2)" the V
    // has no count, so it takes no position in the line and the total is 13 + 2 = 15.
    static const std::regex grupo(R"(([9XV0])\((\d+)\))");
    prTamanho = 0;
    // The first character decides for the whole picture, so a digit picture with a V in it still
    // counts as numeric.
    prNumerico = !prPicture.empty() && prPicture[0] == '9';
    std::string resto = prPicture;
    for (auto it = std::sregex_iterator(prPicture.begin(), prPicture.end(), grupo); it != std::sregex_iterator(); ++it)
        prTamanho += std::stoi((*it)[2]);
    if (prTamanho == 0) throw std::runtime_error("picture sem tamanho: " + prPicture);
}

TRegistroLayoutLido LeRegistroLayout(const std::string& prNome, const YAML::Node& prNo) {
    TRegistroLayoutLido r;
    r.Nome = prNome;
    for (const auto& par : prNo) {
        TCampoLayoutLido c;
        c.Nome = par.first.as<std::string>();
        const YAML::Node pos = par.second["pos"];
        // Later cuts and coverage use Inicio with the picture's Tamanho; Fim is stored but takes
        // no part in them.
        c.Inicio = pos[0].as<int>();
        c.Fim = pos[1].as<int>();
        c.Picture = par.second["picture"].as<std::string>();
        LePictureLayout(c.Picture, c.Tamanho, c.Numerico);
        // A default that is null, a list or a map is passed over and leaves Padrao as it was.
        if (par.second["default"] && par.second["default"].IsScalar()) c.Padrao = par.second["default"].as<std::string>();
        r.Campos.push_back(c);
    }
    return r;
}

// Takes an unsigned char because a plain char may be signed, and bytes from 0xA0 up would then
// compare as negative.
bool ImprimivelLayout(unsigned char c) { return (c >= 0x20 && c <= 0x7E) || c >= 0xA0; }

// Searching backwards from position 0 can match only at the start, so the rest of the string is
// not scanned.
bool ComecaCom(const std::string& s, const char* p) { return s.rfind(p, 0) == 0; }

}  // namespace

// Binary mode keeps CR LF as stored; text mode on Windows would turn it into LF and the line-end
// checks would fail. A file that cannot be opened gives an empty string, which
// VerificaArquivoCNAB240 answers with "arquivo vazio".
std::string LeArquivoBytes(const std::string& prCaminho) {
    std::ifstream f(prCaminho, std::ios::binary);
    std::ostringstream ss;
    ss << f.rdbuf();
    return ss.str();
}

// Returns the first candidate that exists, or an empty string when none does, so callers must test
// for that before opening it.
std::string CaminhoValidador(const std::string& prRelativo) {
    namespace fs = std::filesystem;
    std::vector<fs::path> pastas;
    // Set, it names the only place to look: a run can then prove what happens without the readers.
    if (const char* env = std::getenv("ONDREL_VALIDATORS_DIR"); env && *env) {
        // A variable that is set but empty counts as unset and leaves the climb through the parent
        // folders in force.
        pastas.emplace_back(env);
    } else {
        const fs::path clone = fs::path(ONDREL_SCRIPTS_DIR).parent_path();
        // Climbs from the clone to the root, nearest folder first. With scripts in /a/repo/scripts
        // the candidates are /a/shared/validators and then /shared/validators. The root is its own
        // parent, which ends the loop.
        for (fs::path p = clone; !p.empty() && p != p.parent_path(); p = p.parent_path())
            pastas.push_back(p.parent_path() / "shared" / "validators");
    }
    for (const fs::path& d : pastas) {
        std::error_code ec;
        // The error_code form does not throw, so a folder that cannot be examined is passed over
        // and the next one is tried.
        if (fs::exists(d / prRelativo, ec)) return (d / prRelativo).string();
    }
    return "";
}

LayoutReader::LayoutReader(const std::string& prArquivoYaml, const std::string& prSecao) {
    const YAML::Node raiz = YAML::LoadFile(prArquivoYaml);
    const YAML::Node secao = raiz[prSecao];
    for (const auto& par : secao) {
        const std::string nome = par.first.as<std::string>();
        // The segments sit one level deeper under "detalhes" but land in the same map as the
        // headers and trailers. Names must therefore differ between the two levels, or the later
        // one replaces the earlier.
        if (nome == "detalhes") {
            for (const auto& seg : par.second) {
                const std::string n = seg.first.as<std::string>();
                FRegistros[n] = LeRegistroLayout(n, seg.second);
            }
        } else {
            FRegistros[nome] = LeRegistroLayout(nome, par.second);
        }
    }
}

// The reference points into FRegistros, so it must not outlive the reader.
const TRegistroLayoutLido& LayoutReader::Registro(const std::string& prNome) const {
    auto it = FRegistros.find(prNome);
    if (it == FRegistros.end()) throw std::runtime_error("registro desconhecido: " + prNome);
    return it->second;
}

std::vector<std::string> LayoutReader::Registros() const {
    std::vector<std::string> r;
    for (const auto& [n, _] : FRegistros) r.push_back(n);
    return r;
}

std::vector<std::string> LayoutReader::VerificaCobertura(int prTamanho) const {
    std::vector<std::string> erros;
    for (const auto& [nome, reg] : FRegistros) {
        std::vector<int> uso(size_t(prTamanho) + 1, 0);
        for (const TCampoLayoutLido& c : reg.Campos) {
            const int fim = c.Inicio + c.Tamanho - 1;
            // A field that leaves the line is reported and not counted, which keeps the indexes
            // into uso in range. Positions it alone would have covered are then reported as "sem
            // campo" too.
            if (c.Inicio < 1 || fim > prTamanho) {
                erros.push_back(nome + "." + c.Nome + ": fora das posições 1-" + std::to_string(prTamanho));
                continue;
            }
            for (int p = c.Inicio; p <= fim; ++p) ++uso[size_t(p)];
        }
        for (int p = 1; p <= prTamanho; ++p)
            if (uso[size_t(p)] != 1)
                erros.push_back(nome + ": posição " + std::to_string(p) +
                                (uso[size_t(p)] == 0 ? " sem campo" : " em mais de um campo"));
    }
    return erros;
}

const TCampoLayoutLido& LayoutReader::CampoLayout(const std::string& prRegistro, const std::string& prCampo) const {
    for (const TCampoLayoutLido& c : Registro(prRegistro).Campos)
        if (c.Nome == prCampo) return c;
    throw std::runtime_error("campo desconhecido: " + prRegistro + "." + prCampo);
}

std::string LayoutReader::Campo(const std::string& prLinha, const std::string& prRegistro,
                                const std::string& prCampo) const {
    const TCampoLayoutLido& c = CampoLayout(prRegistro, prCampo);
    // Positions count from 1 and substr from 0: Inicio 120 with Tamanho 15 is substr(119, 15). A
    // line that ends before the field starts makes substr throw.
    return prLinha.substr(size_t(c.Inicio - 1), size_t(c.Tamanho));
}

// prNumLinha serves only the messages. A field yields at most one character fault, because the
// loops stop at the first bad byte, but its name prefix may add another.
std::vector<std::string> LayoutReader::VerificaCampos(const std::string& prLinha, const TRegistroLayoutLido& prRegistro,
                                                      int prNumLinha) const {
    std::vector<std::string> erros;
    const std::string onde = "linha " + std::to_string(prNumLinha) + " (" + prRegistro.Nome + ").";
    for (const TCampoLayoutLido& c : prRegistro.Campos) {
        const std::string v = prLinha.substr(size_t(c.Inicio - 1), size_t(c.Tamanho));
        if (c.Numerico) {
            for (char ch : v)
                if (ch < '0' || ch > '9') {
                    erros.push_back(onde + c.Nome + ": '" + v + "' não é numérico");
                    break;
                }
        } else {
            for (char ch : v)
                if (!ImprimivelLayout(static_cast<unsigned char>(ch))) {
                    erros.push_back(onde + c.Nome + ": caractere não imprimível");
                    break;
                }
        }
        if (ComecaCom(c.Nome, "brancos_") && v.find_first_not_of(' ') != std::string::npos)
            erros.push_back(onde + c.Nome + ": deveria estar em branco");
        if (ComecaCom(c.Nome, "zeros_") && v.find_first_not_of('0') != std::string::npos)
            erros.push_back(onde + c.Nome + ": deveria ser zeros");
    }
    return erros;
}

std::vector<std::string> LayoutReader::VerificaArquivoCNAB240(const std::string& prConteudo) const {
    std::vector<std::string> erros;
    // lines ending CR LF, nothing after the last one
    std::vector<std::string> linhas;
    size_t ini = 0;
    // A file that ends in CR LF leaves ini at its end, so no empty line follows the last one. An
    // extra CR LF there does add an empty line, which then fails the length test.
    while (ini < prConteudo.size()) {
        const size_t fim = prConteudo.find("\r\n", ini);
        if (fim == std::string::npos) {
            erros.push_back("linha " + std::to_string(linhas.size() + 1) + " sem CR LF ao final");
            linhas.push_back(prConteudo.substr(ini));
            break;
        }
        linhas.push_back(prConteudo.substr(ini, fim - ini));
        ini = fim + 2;
    }
    if (linhas.empty()) return {"arquivo vazio"};
    for (size_t i = 0; i < linhas.size(); ++i) {
        if (linhas[i].size() != 240)
            erros.push_back("linha " + std::to_string(i + 1) + " com " + std::to_string(linhas[i].size()) +
                            " caracteres");
        if (linhas[i].find_first_of("\r\n") != std::string::npos)
            erros.push_back("linha " + std::to_string(i + 1) + " com quebra de linha solta");
    }
    // Everything below reads fixed indexes such as l[7] and l[13] and cuts fields by position, so
    // it needs lines of 240 bytes.
    if (!erros.empty()) return erros;

    // Each state records what came last. Within a batch A may follow anything, B needs A just
    // before it, D needs A or B, and E needs D or another E. So A B D E E A passes, while A E does
    // not.
    enum Estado { Inicio, NoArquivo, NoLote, AposA, AposB, AposD, AposE, Fim };
    Estado estado = Inicio;
    int lote = 0, registroLote = 0, linhasLote = 0, lotes = 0;
    long long somaLote = 0;
    auto numero = [](const std::string& s) { return std::stoll(s); };
    for (size_t i = 0; i < linhas.size(); ++i) {
        const std::string& l = linhas[i];
        const int n = int(i) + 1;
        const std::string onde = "linha " + std::to_string(n) + ": ";
        // Index 7 is position 8 of the line, the record type. For type 3, index 13 holds the
        // segment letter, so 'A' leads to "segmento_a".
        const char tipo = l[7];
        std::string registro;
        if (tipo == '0') registro = "header_arquivo";
        else if (tipo == '1') registro = "header_lote";
        else if (tipo == '5') registro = "trailer_lote";
        else if (tipo == '9') registro = "trailer_arquivo";
        else if (tipo == '3') registro = std::string("segmento_") + char(std::tolower(static_cast<unsigned char>(l[13])));
        // An unknown line leaves the state and the batch counters alone, so the batch trailer's
        // total may be reported as different as well.
        if (registro.empty() || !TemRegistro(registro)) {
            erros.push_back(onde + "tipo de registro desconhecido");
            continue;
        }
        for (const std::string& e : VerificaCampos(l, Registro(registro), n)) erros.push_back(e);
        // the order of the records
        bool ordemOk = true;
        // The comma matters: the old state is tested first and replaced after. The state moves on
        // even when the test fails, so that one misplaced record does not make the rest fail with
        // it.
        if (registro == "header_arquivo") ordemOk = estado == Inicio, estado = NoArquivo;
        else if (registro == "header_lote") {
            ordemOk = estado == NoArquivo;
            estado = NoLote;
            ++lote;
            ++lotes;
            registroLote = 0;
            // Starts at 1 because the batch header is itself one of the lines counted by its
            // trailer.
            linhasLote = 1;
            somaLote = 0;
        } else if (registro == "segmento_a") ordemOk = estado != Inicio && estado != NoArquivo && estado != Fim, estado = AposA;
        else if (registro == "segmento_b") ordemOk = estado == AposA, estado = AposB;
        else if (registro == "segmento_d") ordemOk = estado == AposA || estado == AposB, estado = AposD;
        else if (registro == "segmento_e") ordemOk = estado == AposD || estado == AposE, estado = AposE;
        else if (registro == "trailer_lote") {
            // NoLote is refused here, so a batch needs at least one segment before its trailer.
            ordemOk = estado != Inicio && estado != NoArquivo && estado != NoLote && estado != Fim;
            // The trailer counts itself before the comparison: a header, two segments and a
            // trailer make 4.
            ++linhasLote;
            if (numero(Campo(l, registro, "total_registros_lote")) != linhasLote)
                erros.push_back(onde + "total_registros_lote " + Campo(l, registro, "total_registros_lote") +
                                " difere das " + std::to_string(linhasLote) + " linhas do lote");
            if (numero(Campo(l, registro, "total_valor_pagtos")) != somaLote)
                erros.push_back(onde + "total_valor_pagtos " + Campo(l, registro, "total_valor_pagtos") +
                                " difere da soma " + std::to_string(somaLote));
            // Back to the state after the file header, where either another batch or the file
            // trailer may come. The same state lets a file with no batches reach its trailer.
            estado = NoArquivo;
        } else if (registro == "trailer_arquivo") {
            ordemOk = estado == NoArquivo;
            estado = Fim;
            if (numero(Campo(l, registro, "total_lotes_arquivo")) != lotes)
                erros.push_back(onde + "total_lotes_arquivo difere dos " + std::to_string(lotes) + " lotes");
            if (numero(Campo(l, registro, "total_registros")) != static_cast<long long>(linhas.size()))
                erros.push_back(onde + "total_registros difere das " + std::to_string(linhas.size()) + " linhas");
            if (n != int(linhas.size())) erros.push_back(onde + "trailer de arquivo antes do fim");
        } else {
            // A record the layout knows but this sequence has no place for is out of order
            // wherever it stands, and the state is kept. If it is a segment, it still enters the
            // counts below.
            ordemOk = false;
        }
        if (!ordemOk) erros.push_back(onde + registro + " fora de ordem");
        // batch number and record numbers
        if (registro == "header_lote" || registro == "trailer_lote" || ComecaCom(registro, "segmento_")) {
            const std::string cl = Campo(l, registro, "codigo_lote");
            // The digit test comes first because stoll throws on text that does not start as a
            // number. The expected value is the count of batch headers so far, so the first batch
            // is 1.
            if (cl.find_first_not_of("0123456789") == std::string::npos && numero(cl) != lote)
                erros.push_back(onde + "codigo_lote " + cl + " no lote " + std::to_string(lote));
        }
        if (ComecaCom(registro, "segmento_")) {
            ++linhasLote;
            // Numbering runs over all segments of the batch and restarts at its header: A, B, A
            // expect 1, 2, 3.
            ++registroLote;
            const std::string nr = Campo(l, registro, "numero_registro");
            if (nr.find_first_not_of("0123456789") == std::string::npos && numero(nr) != registroLote)
                erros.push_back(onde + "numero_registro " + nr + " onde se esperava " + std::to_string(registroLote));
            if (registro == "segmento_a") {
                const std::string v = Campo(l, registro, "valor_pagto");
                // Amounts add up as whole numbers with their implied decimals: 000012345 adds
                // 12345. The batch trailer's total must carry the same number of decimals to
                // match.
                if (v.find_first_not_of("0123456789") == std::string::npos) somaLote += numero(v);
            }
        }
    }
    // Also catches records after the file trailer that moved the state away from Fim.
    if (estado != Fim) erros.push_back("arquivo sem trailer de arquivo ao final");
    return erros;
}

}  // namespace ondrel::test
