// docs/payroll.md's pay-item example is executed: its SQL on the demonstration written for
// February 2024, then the month, whose bonus enters the INSS and IRRF bases, with the figures the
// guide states.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "contract/uDemoColCon.h"
#include "framework/SysUtils.h"
#include "framework/uObjectDAO.h"
#include "framework/uPublicas.h"
#include "host/uDemo.h"
#include "parser/uCalculoMes.h"
#include "support/TestDatabase.h"
#include "DemoFixture.h"

using namespace ondrel;
using namespace ondrel::test;

namespace {

// Runs the example in the guide against a fresh calculation, so that the text and the parser
// cannot drift apart. The guide is read once; its SQL block becomes a list of statements, and the
// month is calculated before and after they run. DoColaborador reduces each result to the bonus
// and the two taxes, and Lista writes the new figures the way the prose does, to be searched for
// there.
constexpr int kCompetencia = 202402;

std::string Guia() {
    // A guide that cannot be opened gives an empty text, hence an empty script, and the test stops
    // at its count of four statements.
    std::ifstream f(std::string(ONDREL_TOOLS_DIR) + "/../docs/payroll.md");
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

// The statements of the guide's first `sql` block, its commit left to the script.
std::vector<std::string> ScriptDoGuia(const std::string& prGuia) {
    const size_t i = prGuia.find("```sql\n");
    // The 7 is the length of the opening fence with its line break. A missing opening or closing
    // fence gives an empty list.
    const size_t j = i == std::string::npos ? i : prGuia.find("```", i + 7);
    if (j == std::string::npos) return {};
    std::vector<std::string> r;
    std::istringstream in(prGuia.substr(i + 7, j - i - 7));
    std::string instrucao;
    for (std::string linha; std::getline(in, linha);) {
        instrucao += linha + "\n";
        // Only a semicolon at the very end of a line closes a statement, so one statement may span
        // several lines; text after the last such line is dropped.
        if (!linha.empty() && linha.back() == ';') {
            instrucao.erase(instrucao.size() - 2);
            if (Trim(instrucao) != "commit") r.push_back(instrucao);
            instrucao.clear();
        }
    }
    return r;
}

struct TImpostos {
    Currency Bonus, BaseINSS, INSS, BaseIRRF, IRRF;
};

TImpostos DoColaborador(const TCalculoMes& prMes, int prCol) {
    TImpostos t;
    for (const TColaboradorMes& c : prMes.Colaboradores)
        if (c.CodCol == prCol)
            for (const TVerbaMes& v : c.Verbas) {
                EXPECT_EQ(v.Erro, "") << v.Verba;
                if (v.Verba == 9100) t.Bonus = v.Valor;
                // INSS and IRRF carry their calculation base in Referencia and the tax in Valor.
                if (v.Verba == 9010) t.BaseINSS = v.Referencia, t.INSS = v.Valor;
                if (v.Verba == 9011) t.BaseIRRF = v.Referencia, t.IRRF = v.Valor;
            }
    return t;
}

// "a, b and c" as the guide writes amounts.
std::string Lista(const std::vector<Currency>& prValores) {
    std::string s;
    for (size_t i = 0; i < prValores.size(); ++i)
        s += (i == 0 ? "" : i + 1 == prValores.size() ? " and " : ", ") + FormatFloat("#,##0.00", prValores[i]);
    return s;
}

}  // namespace

using PayrollDocTest = DemoDbTest<kCompetencia>;

TEST_F(PayrollDocTest, BonusExampleIsTaxedOnTheLargerBaseAsTheGuideStates) {
    const std::string guia = Guia();
    const std::vector<std::string> script = ScriptDoGuia(guia);
    ASSERT_EQ(script.size(), 4u) << "the guide's pay-item example was not found";
    // Must come before the script, which changes the data that both calculations read.
    const TCalculoMes antes = CalculaMes(EmpresaDemo, kCompetencia);
    ASSERT_EQ(TDAOFactory::Executa_Script(script), "");
    const TCalculoMes depois = CalculaMes(EmpresaDemo, kCompetencia);

    std::vector<Currency> bonus, bases, inss, irrf;
    for (int col : {1, 2, 3}) {
        SCOPED_TRACE(col);
        const TImpostos a = DoColaborador(antes, col), d = DoColaborador(depois, col);
        EXPECT_EQ(a.Bonus, Currency());
        EXPECT_GT(d.Bonus, Currency());
        // The bonus is on both bases, and the taxes follow.
        EXPECT_EQ(d.BaseINSS, a.BaseINSS + d.Bonus);
        EXPECT_EQ(d.BaseIRRF, a.BaseIRRF + d.Bonus);
        EXPECT_GT(d.INSS, a.INSS);
        // Not strictly greater, unlike INSS: a low base can owe no income tax both before and
        // after the bonus.
        EXPECT_GE(d.IRRF, a.IRRF);
        bonus.push_back(d.Bonus);
        bases.push_back(d.BaseINSS);
        inss.push_back(d.INSS);
        irrf.push_back(d.IRRF);
    }
    // Fixed figures, since the searches below only compare the guide with what its own script
    // produced.
    EXPECT_EQ(Lista(bonus), "175,00, 420,00 and 1.020,00");
    // The guide's prose with its lines joined.
    std::string texto;
    // Line breaks and runs of blanks become one blank, so a phrase wrapped in the guide is still
    // found.
    for (char ch : guia)
        if (ch != '\n' && ch != ' ') texto += ch;
        else if (!texto.empty() && texto.back() != ' ') texto += ' ';
    for (const std::string& trecho : {"pay item 9100 at " + Lista(bonus) + " for employees 1, 2 and 3",
                                      "the larger bases, " + Lista(bases) + ":", "INSS " + Lista(inss) + " (",
                                      "IRRF " + Lista(irrf) + "."}) {
        SCOPED_TRACE(trecho);
        EXPECT_NE(texto.find(trecho), std::string::npos) << "docs/payroll.md does not state it";
    }
}
