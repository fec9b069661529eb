// The month's calculation takes, of an employee's recurring pay item, the row in force in the
// month: the one with the latest start not after the month's end, whatever order the rows come in;
// and the employee's name from his latest registration row by the competence.
#include <gtest/gtest.h>

#include "parser/ParserRHFixture.h"
#include "parser/uCalculoMes.h"

using namespace ondrel;
using namespace ondrel::test;

class CalculoMesVigenciaTest : public ParserRHFixture {
protected:
    std::vector<std::string> TabelasExtras() const override {
        return {"KRHF_EMP_TVSCOL", "KRH_BASE_TVERBAS_REF", "KRH_BASE_TVERBAS", "KRH_EMP_TCOLCON_CAD"};
    }
};

TEST_F(CalculoMesVigenciaTest, RowsInForceInTheMonthAreTaken) {
    // Pay item 500 of employee 1: 1.000,00 from admission, 1.100,00 from 15/03/2024, 1.200,00 from
    // 01/04/2024; the rows are written newest first. Employee 2's row ended in February. Employee 1
    // changes his name in April; employee 2 has no registration row.
    const std::string vs = "insert into KRHF_EMP_TVSCOL (BDCODEMP, BDCODCOL, BDCODVER, BDANOINIVSCOL, BDMESINIVSCOL, "
                           "BDDIAINIVSCOL, BDANOFIMVSCOL, BDMESFIMVSCOL, BDDIAFIMVSCOL, BDFORMULAVALCOL) values ";
    std::vector<std::string> s = EmpresaRH();
    s.insert(s.end(), {ColaboradorRH(1, "10/01/2020"), ColaboradorRH(2, "10/01/2020"),
                       "insert into KRH_BASE_TVERBAS (BDCODVER, BDCLAVER, BDDESCVER, BDORDEMVER) values (500, "
                       "'1.001.0.0.500', 'Gratificação', 500)",
                       "insert into KRH_BASE_TVERBAS_REF (BDCODVER, BDREFVER, BDTIPOCODVER) values (500, 190001, 0)",
                       vs + "(1, 1, 500, 2024, 4, 1, 0, 0, 0, '1200.00')",
                       vs + "(1, 1, 500, 2024, 3, 15, 0, 0, 0, '1100.00')",
                       vs + "(1, 1, 500, 2020, 10, 1, 0, 0, 0, '1000.00')",
                       vs + "(1, 2, 500, 2020, 10, 1, 2024, 2, 29, '700.00')",
                       "insert into KRH_EMP_TCOLCON_CAD (BDCODEMP, BDCODCOL, BDREFCOL, BDNOMCOL) values (1, 1, 202404, "
                       "'Maria Souza')",
                       "insert into KRH_EMP_TCOLCON_CAD (BDCODEMP, BDCODCOL, BDREFCOL, BDNOMCOL) values (1, 1, 202001, "
                       "'Maria Lima')"});
    Script(s);
    const struct {
        int Ref;
        const char* Valor1;
        size_t Verbas2;
        const char* Nome1;
    } meses[] = {{202402, "1000", 1, "Maria Lima"}, {202403, "1100", 0, "Maria Lima"}, {202404, "1200", 0, "Maria Souza"}};
    for (const auto& m : meses) {
        SCOPED_TRACE(m.Ref);
        const TCalculoMes c = CalculaMes(1, m.Ref);
        ASSERT_EQ(c.Colaboradores.size(), 2u);
        for (const TColaboradorMes& col : c.Colaboradores) {
            if (col.CodCol == 1) {
                EXPECT_EQ(col.Nome, m.Nome1);
                ASSERT_EQ(col.Verbas.size(), 1u);
                EXPECT_EQ(col.Verbas[0].Erro, "");
                EXPECT_EQ(col.Verbas[0].Valor, Currency(StrToInt(m.Valor1)));
            } else {
                EXPECT_EQ(col.Nome, "(sem cadastro na competência)");
                EXPECT_EQ(col.Verbas.size(), m.Verbas2);
            }
        }
    }
}
