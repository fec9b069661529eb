// docs/formulas.md is executed: every line of its `formula` blocks is evaluated through the HR
// parser on the demonstration company in 03/2024 (after the month's calculation, so that the
// demonstration's pay items are there to read) and must give the answer the document states; and
// every name of the HR parser's function table stands in the document's reference.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "calc/uRHCOLAB_CONTR.h"
#include "calc/uVerbasCalc.h"
#include "core/uUtil_RH.h"
#include "contract/uDemoColCon.h"
#include "framework/DateUtils.h"
#include "framework/SysUtils.h"
#include "framework/uPublicas.h"
#include "host/uDemo.h"
#include "parser/uCalculoMes.h"
#include "parser/uParserRH.h"
#include "support/TestDatabase.h"
#include "DemoFixture.h"

using namespace ondrel;
using namespace ondrel::test;

namespace {

constexpr int kCompetencia = 202403;

std::string Documento() {
    std::ifstream f(std::string(ONDREL_TOOLS_DIR) + "/../docs/formulas.md");
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

// One line of a `formula` block: the formula, the answer the document gives (empty: only has to
// run) and the employee of its block.
struct TExemplo {
    int Linha = 0;
    int Colaborador = 0;
    std::string Formula, Esperado;
};

std::string Apara(const std::string& s) {
    const size_t i = s.find_first_not_of(' '), j = s.find_last_not_of(' ');
    return i == std::string::npos ? std::string() : s.substr(i, j - i + 1);
}

// Where the first run of two spaces or more outside a quoted text starts (npos: none).
size_t FimDoTrecho(const std::string& s, size_t prDe = 0) {
    bool aspas = false;
    for (size_t i = prDe; i < s.size(); ++i) {
        if (s[i] == '\'') aspas = !aspas;
        else if (!aspas && s[i] == ' ' && i + 1 < s.size() && s[i + 1] == ' ') return i;
    }
    return std::string::npos;
}

std::vector<TExemplo> Exemplos(const std::string& prDoc) {
    static const std::string kSeta = "\xE2\x86\x92";   // →
    std::vector<TExemplo> r;
    std::istringstream in(prDoc);
    std::string linha;
    int n = 0, colaborador = -1;
    while (std::getline(in, linha)) {
        ++n;
        if (colaborador < 0) {
            if (linha.rfind("```formula", 0) == 0) {
                const size_t p = linha.find("colaborador=");
                colaborador = p == std::string::npos ? 0 : std::stoi(linha.substr(p + 12));
            }
            continue;
        }
        if (linha.rfind("```", 0) == 0) {
            colaborador = -1;
            continue;
        }
        if (Apara(linha).empty()) continue;
        TExemplo e;
        e.Linha = n;
        e.Colaborador = colaborador;
        // The arrow outside quoted texts splits formula and answer; the comment follows two spaces.
        size_t seta = std::string::npos;
        bool aspas = false;
        for (size_t i = 0; i < linha.size() && seta == std::string::npos; ++i) {
            if (linha[i] == '\'') aspas = !aspas;
            else if (!aspas && linha.compare(i, kSeta.size(), kSeta) == 0) seta = i;
        }
        if (seta == std::string::npos) {
            e.Formula = Apara(linha.substr(0, FimDoTrecho(linha)));
        } else {
            e.Formula = Apara(linha.substr(0, seta));
            const std::string resto = Apara(linha.substr(seta + kSeta.size()));
            e.Esperado = Apara(resto.substr(0, FimDoTrecho(resto)));
        }
        r.push_back(e);
    }
    return r;
}

// Whether two answers are the same value of the same kind: numbers by value (exact unless a
// real takes part), truths, dates and texts as they are.
bool MesmoValor(const Variant& a, const Variant& b, std::string& prPorque) {
    auto Tipo = [](const Variant& v) {
        switch (v.VarType()) {
            case varBoolean: return 'b';
            case varDate: return 'd';
            case varString:
            case varUString: return 't';
            case varEmpty:
            case varNull: return 'n';
            default: return '9';
        }
    };
    const char ta = Tipo(a), tb = Tipo(b);
    if (ta != tb) {
        prPorque = "kinds differ";
        return false;
    }
    switch (ta) {
        case 'b': return a.AsBoolean() == b.AsBoolean();
        case 'd': return a.AsDateTime().Val == b.AsDateTime().Val;
        case 't': return a.AsString() == b.AsString();
        case 'n': return true;
        default:
            if (a.VarType() == varDouble || b.VarType() == varDouble)
                return std::fabs(a.AsDouble() - b.AsDouble()) < 1e-9;
            return a.AsCurrency() == b.AsCurrency();
    }
}

std::string Mostra(const Variant& v) {
    if (v.VarType() == varDate) return FormatDateTime("dd/mm/yyyy", v.AsDateTime());
    return v.AsString();
}

}  // namespace

using FormulasDocTest = DemoDbTest<kCompetencia>;

TEST_F(FormulasDocTest, EveryExampleGivesTheAnswerTheDocumentStates) {
    const std::vector<TExemplo> exemplos = Exemplos(Documento());
    ASSERT_GE(exemplos.size(), 15u) << "the examples of docs/formulas.md were not found";

    // The month calculated first: its pay items are what valorverbaoutra reads.
    const TCalculoMes mes = CalculaMes(EmpresaDemo, kCompetencia);
    ASSERT_EQ(mes.Erros(), 0);

    TComponent dono;
    auto* ctx = TRHCOLAB_CONTR::CreateCalc<TContextoDemoRH>(&dono);
    TTabelasCalculo tab;
    TParCalculo par;
    par.wFiltraRescisoes = par.wFiltraTransferencias = 99;
    ctx->Select_Calc(&dono, kCompetencia, "BDCODEMP = " + IntToStr(EmpresaDemo), "", "", "", "", "", &tab, &par, "",
                     "", false, false, nullptr, 0);
    auto* p = dynamic_cast<TParserFormulaRH*>(ctx->Parser());
    ASSERT_NE(p, nullptr);
    const std::string ref = IntToStr(kCompetencia);

    int atual = -1;
    for (const TExemplo& e : exemplos) {
        SCOPED_TRACE("docs/formulas.md:" + IntToStr(e.Linha) + ": " + e.Formula);
        if (e.Colaborador != atual) {
            atual = e.Colaborador;
            ASSERT_TRUE(ctx->SearchKey("BDCODEMP;BDCODCOL", {Variant(EmpresaDemo), Variant(atual)}));
            ctx->VerbasOutras()->Clear();
            for (const TColaboradorMes& c : mes.Colaboradores)
                if (c.CodCol == atual)
                    for (const TVerbaMes& v : c.Verbas)
                        ctx->VerbasOutras()->AddVerba(v.Verba, v.Referencia, v.Valor, Currency(), Currency(),
                                                      Currency(), tovNenhum, "");
        }
        Variant obtido;
        try {
            obtido = p->Execute(e.Formula, EmpresaDemo, ref, "", "", 0, "", nullptr);
        } catch (const Exception& x) {
            ADD_FAILURE() << x.Message;
            continue;
        }
        if (e.Esperado.empty()) continue;
        // The stated answer is a literal of the language: the parser reads it as it reads formulas.
        const Variant esperado = p->Execute(e.Esperado, EmpresaDemo, ref, "", "", 0, "", nullptr);
        std::string porque;
        EXPECT_TRUE(MesmoValor(obtido, esperado, porque))
            << "got " << Mostra(obtido) << ", the document says " << e.Esperado << (porque.empty() ? "" : " (") << porque
            << (porque.empty() ? "" : ")");
    }
}

// The examples are read as the document explains: the answer after the arrow, the comment after
// two spaces, quoted texts kept whole, a line without an arrow only run.
TEST(FormulasDoc, ExamplesAreReadAsTheDocumentExplains) {
    const std::vector<TExemplo> e = Exemplos(
        "text\n```formula colaborador=2\n"
        "a + b  \xE2\x86\x92 3  the sum\n"
        "'x  \xE2\x86\x92 y' + 'z'   \xE2\x86\x92 'x  \xE2\x86\x92 yz'   a text\n"
        "diasuteis    only runs\n"
        "\n```\n```\nnot an example\n```\n");
    ASSERT_EQ(e.size(), 3u);
    EXPECT_EQ(e[0].Colaborador, 2);
    EXPECT_EQ(e[0].Formula, "a + b");
    EXPECT_EQ(e[0].Esperado, "3");
    EXPECT_EQ(e[1].Formula, "'x  \xE2\x86\x92 y' + 'z'");
    EXPECT_EQ(e[1].Esperado, "'x  \xE2\x86\x92 yz'");
    EXPECT_EQ(e[2].Formula, "diasuteis");
    EXPECT_EQ(e[2].Esperado, "");
}

// Every name of the live function table is in the reference between its markers, with an answer
// of one of the language's kinds and a meaning.
TEST(FormulasDoc, ReferenceCoversTheFunctionTable) {
    const std::string doc = Documento();
    const size_t i = doc.find("<!-- referencia:inicio -->"), j = doc.find("<!-- referencia:fim -->");
    ASSERT_NE(i, std::string::npos);
    ASSERT_NE(j, std::string::npos);
    ASSERT_LT(i, j);
    const std::string ref = doc.substr(i, j - i);
    const std::vector<TNomeRHDoc> nomes = NomesDocumentadosRH();
    ASSERT_GE(nomes.size(), 180u);
    for (const TNomeRHDoc& n : nomes) {
        SCOPED_TRACE(n.Nome);
        EXPECT_NE(ref.find(std::string("| `") + n.Nome + "` | "), std::string::npos)
            << "missing from the reference of docs/formulas.md: run tools/gen_formulas_ref.py";
        EXPECT_NE(std::string(n.Familia), "");
        EXPECT_NE(std::string(n.Significado), "");
    }
}
