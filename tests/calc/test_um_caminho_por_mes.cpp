// A payroll month is read through its kind's one relation (VW_FOLHA_NORMAL_MES, VW_FOLHA_COMP_MES,
// VW_FOLHA_INT_MES, VW_FOLHA_COMPINT_MES and their pay items): no statement of the library or the
// schema names a payroll table, the takers' sums (KRHF_TOM_*), a relation of a month by service
// taker (VW_FOLHA_*_ALOC, VW_UNION_F[NC]_TOMADOR) or a procedure that reads one allocation's
// rows (KRHF_SP_VERBAS_FOL_NORMAL_AUT, KRHF_SP_TVERBAFC, KRHF_SP_TFOLHACOMP) but the files of the
// short list kept beside this test (leitores_das_tabelas_da_folha.txt), each entry with the names
// it may use and its reason: the tables and relations themselves, writers and deleters, and readers
// of one service taker's rows. Comments do not count; a name that its file's entry does not give
// fails, and so does a name the file no longer uses, so the list stays what the code is.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "support/BuildPaths.h"

namespace {

namespace fs = std::filesystem;

const std::regex kNomes(
    R"(\b(KRHF_EMP_T(FOLHANORMAL|FOLHATOMADOR|FOLHACOMP|FOLTOMCOMP|FOLHAINT|FOLHATOMINT|FOLHACOMPINT|)"
    R"(FOLTOMCOMPINT|VERBAFN|VERBATOMADOR|VERBAFC|VERBAFCTOMADOR|VERBAINT|VERBATOMINT|VERBAFCINT|)"
    R"(VERBAFCTOMINT)|KRHF_(SP_)?TOM_(NORMAL|COMP|INT|COMPINT)_(MES|VERBAS)(_SOMA)?|KRHF_TOM_PENDENTE|)"
    R"(KRHF_SP_TOM_SOMA_(ABRE|FECHA)|)"
    R"(VW_UNION_F[NC]_TOMADOR(_VERBAS(_DET)?)?|VW_FOLHA_(NORMAL|COMP|INT|COMPINT)_ALOC(_VERBAS(_DET)?)?|)"
    R"(KRHF_SP_VERBAS_FOL_NORMAL_AUT|KRHF_SP_TVERBAFC|KRHF_SP_TFOLHACOMP)\b)",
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

std::string Maiusculas(std::string s) {
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

// The names of the scan that a source text's statements use, in capitals.
std::set<std::string> NomesDaFolha(const std::string& prTexto, bool prSQL) {
    const std::string texto = SemComentarios(prTexto, prSQL);
    std::set<std::string> r;
    for (std::sregex_iterator it(texto.begin(), texto.end(), kNomes), fim; it != fim; ++it)
        r.insert(Maiusculas((*it)[1].str()));
    return r;
}

// The files of src/ and schema/ whose statements use a name of the scan, with the names found.
std::map<std::string, std::set<std::string>> QuemNomeiaAsTabelas() {
    std::map<std::string, std::set<std::string>> r;
    for (const char* pasta : {"src", "schema"})
        for (const auto& e : fs::recursive_directory_iterator(fs::path(Raiz()) / pasta)) {
            const std::string ext = e.path().extension().string();
            if (!e.is_regular_file() || (ext != ".cpp" && ext != ".h" && ext != ".sql")) continue;
            std::ifstream f(e.path(), std::ios::binary);
            std::stringstream ss;
            ss << f.rdbuf();
            std::set<std::string> nomes = NomesDaFolha(ss.str(), ext == ".sql");
            if (!nomes.empty()) r[fs::relative(e.path(), Raiz()).generic_string()] = std::move(nomes);
        }
    return r;
}

struct Entrada {
    std::set<std::string> Nomes;
    std::string Motivo;
};

// The list beside this test: "path — NAME, NAME — reason" a line; blank lines and lines starting
// with "#" are notes.
std::map<std::string, Entrada> Lista() {
    std::map<std::string, Entrada> r;
    std::ifstream f(fs::path(Raiz()) / "tests" / "calc" / "leitores_das_tabelas_da_folha.txt");
    EXPECT_TRUE(f.good()) << "a lista ao lado do teste não foi encontrada";
    const std::string sep = " — ";
    std::string linha;
    while (std::getline(f, linha)) {
        if (linha.empty() || linha[0] == '#') continue;
        const size_t p = linha.find(sep);
        const size_t q = p == std::string::npos ? p : linha.find(sep, p + sep.size());
        EXPECT_NE(q, std::string::npos) << "linha sem os nomes ou sem o motivo: " << linha;
        if (q == std::string::npos) continue;
        EXPECT_GT(linha.size(), q + sep.size()) << "linha sem motivo: " << linha;
        Entrada& e = r[linha.substr(0, p)];
        std::stringstream nomes(linha.substr(p + sep.size(), q - p - sep.size()));
        for (std::string n; std::getline(nomes, n, ',');) {
            const size_t i = n.find_first_not_of(' '), j = n.find_last_not_of(' ');
            if (i != std::string::npos) e.Nomes.insert(Maiusculas(n.substr(i, j - i + 1)));
        }
        e.Motivo = linha.substr(q + sep.size());
    }
    return r;
}

// What the files found and the list disagree on, one message a file and name.
std::vector<std::string> Divergencias(const std::map<std::string, std::set<std::string>>& prAchados,
                                      const std::map<std::string, Entrada>& prLista) {
    std::vector<std::string> r;
    for (const auto& [arquivo, nomes] : prAchados) {
        const auto e = prLista.find(arquivo);
        for (const std::string& n : nomes)
            if (e == prLista.end() || !e->second.Nomes.count(n))
                r.push_back(arquivo + " usa " + n +
                            " sem estar na lista com esse nome: leia o mês pela relação do seu tipo (VW_FOLHA_*_MES e "
                            "VW_FOLHA_*_MES_VERBAS), ou ponha o nome na linha do arquivo com o motivo");
    }
    for (const auto& [arquivo, e] : prLista) {
        const auto a = prAchados.find(arquivo);
        for (const std::string& n : e.Nomes)
            if (a == prAchados.end() || !a->second.count(n))
                r.push_back(arquivo + " está na lista com " + n + ", que não usa mais");
    }
    return r;
}

}  // namespace

TEST(UmCaminhoPorMes, NoStatementNamesAPayrollTableOutsideTheListBesideThisTest) {
    const auto achados = QuemNomeiaAsTabelas();
    ASSERT_FALSE(achados.empty()) << "nenhum arquivo lido em " << Raiz();
    for (const std::string& d : Divergencias(achados, Lista())) ADD_FAILURE() << d;
}

// A statement that a change adds is caught by its names: a new caller of a per-taker procedure or
// relation, a listed file that starts using a name its line does not give, and a line whose name
// the file dropped.
TEST(UmCaminhoPorMes, ANewCallerOfAListedNameFailsUntilItsLineGivesIt) {
    const auto lista = Lista();
    const auto achados = QuemNomeiaAsTabelas();
    const struct {
        const char *Nome, *Arquivo, *Texto;
        bool Soma;  // the text adds to the file's names (else it is the file's whole text)
        std::vector<std::string> Esperado;
    } kCasos[] = {
        {"novo chamador do procedimento", "src/web/uNovoPainel.cpp",
         "q->CommandText(\"select * from krhf_sp_verbas_fol_normal_aut('BDCODEMP = 1', null, null, 0, 202404, 202404, "
         "1, null, null, 0, null, 0)\", 0);",
         true,
         {"src/web/uNovoPainel.cpp usa KRHF_SP_VERBAS_FOL_NORMAL_AUT"}},
        {"novo leitor da relação por tomador", "schema/calc/VW_NOVA.sql",
         "CREATE VIEW VW_NOVA AS SELECT * FROM VW_FOLHA_COMP_ALOC_VERBAS;", true,
         {"schema/calc/VW_NOVA.sql usa VW_FOLHA_COMP_ALOC_VERBAS"}},
        {"novo leitor das somas dos tomadores", "src/calc/uNovo.cpp", "\"select * from KRHF_TOM_NORMAL_MES\"", true,
         {"src/calc/uNovo.cpp usa KRHF_TOM_NORMAL_MES"}},
        {"arquivo da lista com um nome a mais", "src/web/uClassDashboard_Folha_Impostos.cpp",
         "\"select * from VW_FOLHA_NORMAL_ALOC\"", true,
         {"src/web/uClassDashboard_Folha_Impostos.cpp usa VW_FOLHA_NORMAL_ALOC"}},
        {"nome só num comentário", "src/web/uNovoPainel.cpp", "// KRHF_SP_VERBAS_FOL_NORMAL_AUT\n", true, {}},
        {"arquivo da lista que deixou o nome", "src/web/uClassDashboard_Folha_Impostos.cpp",
         "\"select * from VW_FOLHA_NORMAL_MES\"", false,
         {"src/web/uClassDashboard_Folha_Impostos.cpp está na lista com KRHF_SP_VERBAS_FOL_NORMAL_AUT"}},
    };
    ASSERT_TRUE(Divergencias(achados, lista).empty());
    for (const auto& c : kCasos) {
        SCOPED_TRACE(c.Nome);
        auto comMudanca = achados;
        const std::string a = c.Arquivo;
        std::set<std::string> nomes = NomesDaFolha(c.Texto, a.size() > 4 && a.compare(a.size() - 4, 4, ".sql") == 0);
        if (c.Soma)
            comMudanca[a].insert(nomes.begin(), nomes.end());
        else
            comMudanca[a] = nomes;
        if (comMudanca[a].empty()) comMudanca.erase(a);
        std::vector<std::string> inicio;
        for (const std::string& d : Divergencias(comMudanca, lista))
            inicio.push_back(d.substr(0, std::min(d.find(" sem estar"), d.find(", que"))));
        EXPECT_EQ(inicio, c.Esperado);
    }
}

TEST(UmCaminhoPorMes, CommentsAndStringsAreToldApart) {
    EXPECT_EQ(SemComentarios("a /* KRHF_EMP_TVERBAFN */ b -- KRHF_EMP_TVERBAFN\n'--x' c", true), "a   b \n'--x' c");
    EXPECT_EQ(SemComentarios("x = \"KRHF_EMP_TVERBAFN // y\"; // KRHF_EMP_TVERBAFN\nz", false),
              "x = \"KRHF_EMP_TVERBAFN // y\"; \nz");
}
