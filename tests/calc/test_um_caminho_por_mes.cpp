// A payroll month is read through its kind's one relation (VW_FOLHA_NORMAL_MES,
// VW_FOLHA_COMP_MES, VW_FOLHA_INT_MES, VW_FOLHA_COMPINT_MES and their pay items): no statement of
// the library or the schema names a payroll table, or the per-service-taker union views, outside
// the short list kept beside this test (leitores_das_tabelas_da_folha.txt), each entry with its
// reason: the tables and relations themselves, writers and deleters, and readers of one service
// taker's rows. Comments do not count; an entry that no longer names a table fails too, so the
// list stays what the code is.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "support/BuildPaths.h"

namespace {

namespace fs = std::filesystem;

const std::regex kTabelas(
    R"(\b(KRHF_EMP_T(FOLHANORMAL|FOLHATOMADOR|FOLHACOMP|FOLTOMCOMP|FOLHAINT|FOLHATOMINT|FOLHACOMPINT|)"
    R"(FOLTOMCOMPINT|VERBAFN|VERBATOMADOR|VERBAFC|VERBAFCTOMADOR|VERBAINT|VERBATOMINT|VERBAFCINT|)"
    R"(VERBAFCTOMINT)|VW_UNION_F[NC]_TOMADOR(_VERBAS(_DET)?)?)\b)",
    std::regex::icase);

std::string Raiz() { return (fs::path(ONDREL_SCRIPTS_DIR) / "..").lexically_normal().string(); }

// The text of a source file without its comments: SQL ("/* */", "--") or C++ ("/* */", "//"),
// string literals kept whole.
std::string SemComentarios(const std::string& t, bool prSQL) {
    std::string r;
    for (size_t i = 0; i < t.size();) {
        const char c = t[i];
        if (c == '\'' || (!prSQL && c == '"')) {
            size_t j = i + 1;
            while (j < t.size() && t[j] != c) j += (!prSQL && t[j] == '\\') ? 2 : 1;
            r.append(t, i, j + 1 - i);
            i = j + 1;
        } else if (t.compare(i, 2, "/*") == 0) {
            const size_t f = t.find("*/", i + 2);
            i = f == std::string::npos ? t.size() : f + 2;
            r += ' ';
        } else if (t.compare(i, 2, prSQL ? "--" : "//") == 0) {
            i = t.find('\n', i);
            if (i == std::string::npos) i = t.size();
        } else {
            r += c;
            ++i;
        }
    }
    return r;
}

// The files of src/ and schema/ whose statements name a payroll table, with the names found.
std::map<std::string, std::set<std::string>> QuemNomeiaAsTabelas() {
    std::map<std::string, std::set<std::string>> r;
    for (const char* pasta : {"src", "schema"})
        for (const auto& e : fs::recursive_directory_iterator(fs::path(Raiz()) / pasta)) {
            const std::string ext = e.path().extension().string();
            if (!e.is_regular_file() || (ext != ".cpp" && ext != ".h" && ext != ".sql")) continue;
            std::ifstream f(e.path(), std::ios::binary);
            std::stringstream ss;
            ss << f.rdbuf();
            const std::string texto = SemComentarios(ss.str(), ext == ".sql");
            const std::string nome = fs::relative(e.path(), Raiz()).generic_string();
            for (std::sregex_iterator it(texto.begin(), texto.end(), kTabelas), fim; it != fim; ++it)
                r[nome].insert((*it)[1].str());
        }
    return r;
}

// The list beside this test: "path — reason" a line; blank lines and lines starting with "#" are
// notes.
std::map<std::string, std::string> Lista() {
    std::map<std::string, std::string> r;
    std::ifstream f(fs::path(Raiz()) / "tests" / "calc" / "leitores_das_tabelas_da_folha.txt");
    EXPECT_TRUE(f.good()) << "a lista ao lado do teste não foi encontrada";
    std::string linha;
    while (std::getline(f, linha)) {
        if (linha.empty() || linha[0] == '#') continue;
        const size_t p = linha.find(" — ");
        EXPECT_NE(p, std::string::npos) << "linha sem motivo: " << linha;
        if (p == std::string::npos) continue;
        EXPECT_GT(linha.size(), p + 5) << "linha sem motivo: " << linha;
        r[linha.substr(0, p)] = linha.substr(p + 5);
    }
    return r;
}

}  // namespace

TEST(UmCaminhoPorMes, NoStatementNamesAPayrollTableOutsideTheListBesideThisTest) {
    const auto achados = QuemNomeiaAsTabelas();
    const auto lista = Lista();
    ASSERT_FALSE(achados.empty()) << "nenhum arquivo lido em " << Raiz();
    for (const auto& [arquivo, nomes] : achados) {
        std::string n;
        for (const std::string& t : nomes) n += " " + t;
        EXPECT_TRUE(lista.count(arquivo))
            << arquivo << " lê as tabelas da folha diretamente (" << n.substr(1)
            << "): leia o mês pela relação do seu tipo (VW_FOLHA_*_MES e VW_FOLHA_*_MES_VERBAS), ou ponha o "
               "arquivo na lista com o motivo";
    }
    for (const auto& [arquivo, motivo] : lista)
        EXPECT_TRUE(achados.count(arquivo)) << arquivo << " está na lista mas não nomeia mais nenhuma tabela da folha";
}

TEST(UmCaminhoPorMes, CommentsAndStringsAreToldApart) {
    EXPECT_EQ(SemComentarios("a /* KRHF_EMP_TVERBAFN */ b -- KRHF_EMP_TVERBAFN\n'--x' c", true), "a   b \n'--x' c");
    EXPECT_EQ(SemComentarios("x = \"KRHF_EMP_TVERBAFN // y\"; // KRHF_EMP_TVERBAFN\nz", false),
              "x = \"KRHF_EMP_TVERBAFN // y\"; \nz");
}
