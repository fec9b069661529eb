// Calculating some employees: whether the context is given the employees picked in the selection
// table, a list of their codes or no filter at all, every name a formula can call without
// arguments answers the same for each of them (the side data of every layer reaches the selection).
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "calc/uRHCOLAB_CONTR.h"
#include "contract/uDemoColCon.h"
#include "core/uUtil_RH.h"
#include "framework/DateUtils.h"
#include "framework/SysUtils.h"
#include "framework/uPublicas.h"
#include "host/uDemo.h"
#include "parser/uParserRH.h"
#include "support/TestDatabase.h"
#include "DemoFixture.h"

using namespace ondrel;
using namespace ondrel::test;

namespace {

constexpr int kCompetencia = 202403;

// The names of the references of docs/formulas.md that a formula may call bare: no argument, or
// only optional ones.
std::vector<std::string> NomesSemArgumentos() {
    std::ifstream f(std::string(ONDREL_TOOLS_DIR) + "/../docs/formulas.md");
    std::stringstream s;
    s << f.rdbuf();
    const std::string doc = s.str();
    static const std::regex kLinha(R"(\n\| `([^`]+)` \| ([^|]*) \|)");
    std::vector<std::string> r;
    for (std::sregex_iterator i(doc.begin(), doc.end(), kLinha), fim; i != fim; ++i) {
        const std::string nome = (*i)[1], args = Trim((*i)[2].str());
        const size_t opc = args.find("optional");
        const std::string antes = args.substr(0, opc);
        if (args == "\xE2\x80\x94" || args == "none" ||
            (opc != std::string::npos && antes.find(')') == std::string::npos && antes.find(';') == std::string::npos))
            r.push_back(nome);
    }
    return r;
}

// A name's answer, its kind with it, or the error it raised.
std::string Resposta(TParserFormulaRH* p, const std::string& prNome) {
    try {
        const Variant v = p->Execute(prNome, EmpresaDemo, IntToStr(kCompetencia), "", "", 0, "", nullptr);
        switch (v.VarType()) {
            case varDate: return "data " + FormatDateTime("dd/mm/yyyy", v.AsDateTime());
            case varEmpty:
            case varNull: return "nulo";
            case varBoolean: return v.AsBoolean() ? "verdadeiro" : "falso";
            case varString:
            case varUString: return "texto " + v.AsString();
            default: return "número " + v.AsString();
        }
    } catch (const Exception& x) {
        return "erro " + x.Message;
    }
}

}  // namespace

using SelecaoColaboradoresTest = DemoDbTest<kCompetencia>;

TEST_F(SelecaoColaboradoresTest, SelectionTableCodeListAndNoFilterAnswerAlike) {
    const std::vector<std::string> nomes = NomesSemArgumentos();
    ASSERT_GE(nomes.size(), 170u) << "the references of docs/formulas.md were not found";
    const std::vector<int> colaboradores = {1, 2, 3};

    // Every answer of every employee, for one way of naming the employees.
    using TRespostas = std::map<int, std::map<std::string, std::string>>;
    const auto Responde = [&](const std::string& prFiltro, bool prSelecao) {
        TRespostas r;
        TComponent dono;
        auto* ctx = TRHCOLAB_CONTR::CreateCalc<TContextoDemoRH>(&dono);
        if (prSelecao)
            for (int c : colaboradores)
                ctx->ExecSQL("insert into TEMP_FILTRO_COLCON_REL (BDCOMP, BDCODEMP, BDCODCOL) values (?, ?, ?)",
                             {Variant("EDCOL"), Variant(EmpresaDemo), Variant(c)});
        TTabelasCalculo tab;
        TParCalculo par;
        ctx->Select_Calc(&dono, kCompetencia, "BDCODEMP = " + IntToStr(EmpresaDemo), prFiltro, "", "", "", "", &tab,
                         &par, "", "", false, false, nullptr, 0);
        auto* p = dynamic_cast<TParserFormulaRH*>(ctx->Parser());
        EXPECT_NE(p, nullptr);
        if (!p) return r;
        for (int c : colaboradores) {
            if (!ctx->SearchKey("BDCODEMP;BDCODCOL", {Variant(EmpresaDemo), Variant(c)})) {
                ADD_FAILURE() << "employee " << c << " not selected by " << prFiltro;
                continue;
            }
            for (const std::string& n : nomes) r[c][n] = Resposta(p, n);
        }
        if (prSelecao)
            ctx->ExecSQL("delete from TEMP_FILTRO_COLCON_REL where BDCOMP = ?", {Variant("EDCOL")});
        return r;
    };

    const TRespostas todos = Responde("", false);
    const TRespostas lista = Responde("BDCODCOL in (1, 2, 3)", false);
    const TRespostas selecao =
        Responde("BDCODCOL in (select BDCODCOL from TEMP_FILTRO_COLCON_REL where BDCOMP = 'EDCOL')", true);
    for (int c : colaboradores)
        for (const std::string& n : nomes) {
            SCOPED_TRACE("employee " + IntToStr(c) + ", " + n);
            const std::string& t = todos.at(c).at(n);
            EXPECT_EQ(lista.at(c).at(n), t) << "code list vs no filter";
            EXPECT_EQ(selecao.at(c).at(n), t) << "selection table vs no filter";
        }
    // The schedule names of the issue read the weekly time table: a day schedule answers them.
    EXPECT_EQ(selecao.at(2).at("qtddiassemanaquadro"), "número 5");
}
