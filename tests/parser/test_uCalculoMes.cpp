// The month's calculation of the demonstration company: the demonstration's pay items, salaries,
// dependants and absences written by its step, the month calculated through the HR parser and
// printed; what a failing formula does to the listing; competences accepted and refused.
#include <gtest/gtest.h>

#include <cstdio>

#include "framework/uObjectDAO.h"
#include "framework/uPublicas.h"
#include "host/uDemo.h"
#include "parser/uCalculoMes.h"
#include "support/CapturaSaida.h"
#include "support/TestDatabase.h"

using namespace ondrel;
using namespace ondrel::test;

namespace {

// Checks the calculated month at two levels: the structure returned by CalculaMes and the text
// printed by ExecutaCalculoMes, whose return value is the number of failed pay items. The fixture
// runs the demonstration step before each of its tests, with WP_REFERENCIA set to the same month,
// and CapturaSaida turns what is printed into a string to compare. The fixture's TearDown does not
// undo changes to the pay items, so a test that breaks a formula puts the data back itself. The
// competence check at the end needs no database.
int Conta(const std::string& prSql) {
    TSQLMGRDoPool q;
    q->CommandText(prSql, 0);
    // The value is read by name, so each query passed here has to call its count N.
    return q->FieldByName("N").AsInteger();
}

}  // namespace

class CalculoMesTest : public DbTest {
protected:
    void SetUp() override {
        // Set before the demonstration step runs, and put back to 0 in TearDown so that the month
        // does not leak into other tests through this global.
        WP_REFERENCIA = 202403;
        std::string erros;
        CapturaSaida([&](std::FILE* out) {
            // The inner capture returns the error stream, kept in erros, while the outer one
            // swallows the normal output. The step has to return 0 and also leave the error stream
            // empty.
            erros = CapturaSaida([&](std::FILE* err) { EXPECT_EQ(ExecutaDemo(out, err, true), 0); });
        });
        EXPECT_EQ(erros, "");
    }
    void TearDown() override { WP_REFERENCIA = 0; }
};

TEST_F(CalculoMesTest, DemonstrationMonthIsPrintedLineByLine) {
    // The figures can be followed by hand. Bruno's 27 days of 30 give 4.200,00 x 27 / 30 =
    // 3.780,00; less 38,18 for absent hours, the base of INSS, IRRF and FGTS is 3.741,82. Ana's
    // earnings are 1.750,00 + 124,08 + 180,00 = 2.054,08, and 136,32 of INSS leaves 1.917,76.
    // Lines marked * enter no sum, and those marked - are deductions. The company's net pay is
    // 17.634,08 - 3.035,44 = 14.598,64.
    const std::string esperado = R"(Cálculo da competência 03/2024 da empresa 1 - Empresa Demonstração Ltda: 4 colaboradores

       1  Ana Paula Souza
           Verba  Descrição                        Referência          Valor
            9000  Salário contratual                     0,00       1.750,00 *
            9001  Salário                               30,00       1.750,00
            9003  Salário-família                        2,00         124,08
            9004  Auxílio-creche                         0,00         180,00
            9005  Faltas justificadas (dias)             1,00           0,00 *
            9010  INSS                               1.750,00         136,32 -
            9011  IRRF                               1.750,00           0,00 -
            9012  FGTS do mês                        1.750,00         140,00 *
          Proventos 2.054,08  Descontos 136,32  Líquido 1.917,76

       2  Bruno Carvalho Lima
           Verba  Descrição                        Referência          Valor
            9000  Salário contratual                     0,00       4.200,00 *
            9001  Salário                               27,00       3.780,00
            9002  Faltas em horas                        2,00          38,18 -
            9010  INSS                               3.741,82         347,84 -
            9011  IRRF                               3.741,82          95,11 -
            9012  FGTS do mês                        3.741,82         299,35 *
          Proventos 3.780,00  Descontos 481,13  Líquido 3.298,87

       3  Carla Mendes
           Verba  Descrição                        Referência          Valor
            9000  Salário contratual                     0,00       6.800,00 *
            9001  Salário                               30,00       6.800,00
            9010  INSS                               6.800,00         770,82 -
            9011  IRRF                               6.800,00         762,02 -
            9012  FGTS do mês                        6.800,00         544,00 *
          Proventos 6.800,00  Descontos 1.532,84  Líquido 5.267,16

  900000  Roberto Alves
           Verba  Descrição                        Referência          Valor
            9009  Pró-labore                             0,00       5.000,00
            9010  INSS                               5.000,00         550,00 -
            9011  IRRF                               5.000,00         335,15 -
          Proventos 5.000,00  Descontos 885,15  Líquido 4.114,85

Total da empresa 1: 4 colaboradores  Proventos 17.634,08  Descontos 3.035,44  Líquido 14.598,64
* verba informativa: fica fora dos proventos, dos descontos e do líquido.
)";
    const std::string saida = CapturaSaida([](std::FILE* f) { EXPECT_EQ(ExecutaCalculoMes(0, 202403, f), 0); });
    // The whole text is compared, so a change in column widths, order of employees or pay items,
    // or number format fails here as much as a wrong amount does.
    EXPECT_EQ(saida, esperado);

    // Written once: a second run of the step adds nothing and the month is the same.
    const int faltas = Conta("select count(*) as N from KRH_EMP_TFALTAS_ITENS");
    const int verbas = Conta("select count(*) as N from KRHF_EMP_TVSEMP");
    // Output and errors go to the same stream and are discarded; what counts is the state of the
    // tables, checked next.
    CapturaSaida([](std::FILE* out) { ExecutaDemo(out, out, true); });
    EXPECT_EQ(Conta("select count(*) as N from KRH_EMP_TFALTAS_ITENS"), faltas);
    EXPECT_EQ(Conta("select count(*) as N from KRHF_EMP_TVSEMP"), verbas);
    EXPECT_EQ(CapturaSaida([](std::FILE* f) { ExecutaCalculoMes(0, 202403, f); }), saida);
}

// A formula that fails costs its own pay item only: the message stands in its line, the other
// pay items of every employee are calculated, and the run counts the failures.
TEST_F(CalculoMesTest, FailingFormulaIsReportedOnItsPayItemOnly) {
    // The update names no employee, so the broken formula applies to the whole company.
    ASSERT_EQ(TDAOFactory::Executa_Script({"update KRHF_EMP_TVSEMP set BDFORMULAVALEMP = 'nomequeninguemresponde * 2' "
                                           "where BDCODEMP = 1 and BDCODVER = 9004"}),
              "");
    const TCalculoMes c = CalculaMes(1, 202403);
    // Four failures, one per employee, although only Ana has a 9004 line in the normal listing:
    // the broken formula fails for the others too. This count also guards the loop below, which
    // would pass without complaint if 9004 were absent from the results.
    EXPECT_EQ(c.Erros(), int(c.Colaboradores.size()));
    for (const TColaboradorMes& col : c.Colaboradores)
        for (const TVerbaMes& v : col.Verbas) {
            if (v.Verba == 9004) {
                EXPECT_NE(v.Erro.find("nomequeninguemresponde"), std::string::npos) << v.Erro;
            } else {
                EXPECT_EQ(v.Erro, "") << v.Verba;
            }
        }
    const std::string saida = CapturaSaida([&](std::FILE* f) { ImprimeCalculoMes(c, f); });
    // The 14 characters of the description and 17 blanks make 31, the position where the error
    // text starts in place of the reference and value. The accented letter counts as one character
    // in this padding.
    EXPECT_NE(saida.find("Auxílio-creche" + std::string(17, ' ') + "erro: Erro na fórmula"), std::string::npos)
        << saida;
    CapturaSaida([&](std::FILE* f) { EXPECT_EQ(ExecutaCalculoMes(0, 202403, f), c.Erros()); });
    // Puts back the formula that gives Ana her 180,00, which the full listing of the first test
    // expects.
    ASSERT_EQ(TDAOFactory::Executa_Script({"update KRHF_EMP_TVSEMP set BDFORMULAVALEMP = "
                                           "'se(feminino and temdependentemenoranos(6), 180.00, 0)' "
                                           "where BDCODEMP = 1 and BDCODVER = 9004"}),
              "");
}

// Ana's own salary formula fails, and with it every pay item that reads her salary (INSS, income
// tax, FGTS, family allowance): her earnings, deductions and net pay are not figures of what is
// left (180,00 of childcare), but a line that names the failed pay items; the company's totals
// are those of the other three employees and say that one is left out, and why.
TEST_F(CalculoMesTest, EmployeeWithAFailedLineHasNoTotalsAndStaysOutOfTheCompanys) {
    // A row for employee 1 alone, in force from 01/01/2024, takes the place of the company's
    // formula for 9001; the other employees keep their salary line.
    ASSERT_EQ(TDAOFactory::Executa_Script({"insert into KRHF_EMP_TVSCOL (BDCODEMP, BDCODCOL, BDCODVER, BDANOINIVSCOL, "
                                           "BDMESINIVSCOL, BDDIAINIVSCOL, BDFORMULAREFCOL, BDFORMULAVALCOL) values (1, "
                                           "1, 9001, 2024, 1, 1, '30', 'nomequeninguemresponde * 2')"}),
              "");
    int falhas = 0;
    const std::string saida = CapturaSaida([&](std::FILE* f) { falhas = ExecutaCalculoMes(0, 202403, f); });
    // Removed before the figures are checked, because a failed ASSERT leaves the test at once and
    // would otherwise leave the row behind.
    ASSERT_EQ(TDAOFactory::Executa_Script({"delete from KRHF_EMP_TVSCOL where BDCODEMP = 1 and BDCODCOL = 1 and "
                                           "BDCODVER = 9001"}),
              "");
    // Pay item 9001 itself and the four that depend on it: 9003, 9010, 9011 and 9012. Each counts
    // once.
    EXPECT_EQ(falhas, 5);
    // The leading line break ties the match to the start of a heading line, and Ana's section runs
    // from her heading up to Bruno's.
    const size_t ana = saida.find("\n       1  Ana Paula Souza\n"), bruno = saida.find("\n       2  Bruno");
    ASSERT_NE(ana, std::string::npos);
    ASSERT_NE(bruno, std::string::npos);
    const std::string secaoAna = saida.substr(ana, bruno - ana);
    EXPECT_NE(secaoAna.find("            9004  Auxílio-creche                         0,00         180,00\n"
                            "            9005  Faltas justificadas (dias)             1,00           0,00 *\n"),
              std::string::npos)
        << secaoAna;
    // The section ends in a line break, at size - 1. Searching backwards from size - 2 skips it
    // and finds the break before the last line, so exactly that line is compared, and no totals
    // can follow it.
    EXPECT_EQ(secaoAna.substr(secaoAna.rfind("\n", secaoAna.size() - 2)),
              "\n          Proventos, descontos e líquido não calculados: as fórmulas das verbas 9001, 9003, 9010, "
              "9011 e 9012 falharam.\n");
    // The others as they were.
    for (const char* totais : {"Proventos 3.780,00  Descontos 481,13  Líquido 3.298,87",
                               "Proventos 6.800,00  Descontos 1.532,84  Líquido 5.267,16",
                               "Proventos 5.000,00  Descontos 885,15  Líquido 4.114,85"})
        EXPECT_NE(saida.find(std::string("\n          ") + totais + "\n"), std::string::npos) << totais;
    // Compared to the end of the listing. Ana is still among the 4 employees but adds nothing, not
    // even her 180,00: 3.780,00 + 6.800,00 + 5.000,00 = 15.580,00 of earnings, and 481,13 +
    // 1.532,84 + 885,15 = 2.899,12 of deductions.
    EXPECT_EQ(saida.substr(saida.find("\nTotal da empresa")),
              "\nTotal da empresa 1: 4 colaboradores (1 fora dos totais)  Proventos 15.580,00  Descontos 2.899,12  "
              "Líquido 12.680,88\n"
              "fora dos totais: colaborador com verba cuja fórmula falhou, sem proventos, descontos e líquido "
              "calculados.\n"
              "* verba informativa: fica fora dos proventos, dos descontos e do líquido.\n");
}

TEST(CalculoMes, CompetenceMustBeAYearAndMonth) {
    // The first and last accepted competences, 190001 and 299912, stand beside ordinary ones.
    for (long long c : {190001LL, 202403LL, 202412LL, 299912LL}) EXPECT_TRUE(CompetenciaValida(c)) << c;
    // Months 00 and 13, the years just outside 1900 to 2999, zero, a year without a month and a
    // full date with its day.
    for (long long c : {202400LL, 202413LL, 189912LL, 300001LL, 0LL, 2024LL, 20240301LL})
        EXPECT_FALSE(CompetenciaValida(c)) << c;
}
