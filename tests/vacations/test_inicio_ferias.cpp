// The rule that a vacation may not start in the two days before a holiday or a weekly rest:
// whether a day is one for an employee (rest days of the time table, company holidays, bank
// holidays, holidays of the union in force at the day, the calendar without a time table) and
// the latest allowed start that the schedule derives from it.
#include <gtest/gtest.h>

#include "framework/FBClient.h"
#include "vacations/EscalaTest.h"
#include "vacations/uEscala_Ferias.h"
#include "vacations/uFeriasDBMGR.h"

using namespace ondrel;
using namespace ondrel::test;

namespace {

// The host's individual vacation calculation screen, as the rule recognises it.
class TfrCalculoIndividualFerias : public TComponent {
public:
    std::string ClassName() const override { return "TfrCalculoIndividualFerias"; }
};

class InicioFeriasTest : public EscalaTest {
protected:
    void SetUp() override {
        EscalaTest::SetUp();
        // Company holidays 10/06, 13/06 and 13/05; 12/06 a national holiday that is also a bank
        // holiday. Employee 1 belongs to union 9 from January and to union 5 from June; only
        // union 5 keeps 13/06 as its own holiday, union 9 keeps none.
        Script({FeriadoEmpresa(1006), FeriadoEmpresa(1306), FeriadoEmpresa(1305),
                "insert into TFERIADOS (BDCODFER, BDDATAFER, BDDESCFERI, BDFERIBANC) values (1, '06/12/2024', "
                "'Nacional', 'TRUE')",
                "insert into KRH_EMP_TCOL_VINC (BDCODEMP, BDCODCOL, BDREFCOL, BDCODSINTRAB) values (1, 1, 202401, 9)",
                "insert into KRH_EMP_TCOL_VINC (BDCODEMP, BDCODCOL, BDREFCOL, BDCODSINTRAB) values (1, 1, 202406, 5)",
                "insert into KRHF_BASE_TFERISIND (BDCODSINTRAB, BDDIAMESFES, BDTIPFER) values (5, '1306', 0)"});
    }
};

}  // namespace

TEST_F(InicioFeriasTest, HolidayOrWeeklyRestOfTheEmployee) {
    TComponent outro;
    struct Caso {
        const char* Nome;
        int Col;
        TDateTime Data;
        bool Resposta, Busca;
    } casos[] = {
        {"Sunday, rest on Saturday and Sunday", 1, D(2024, 6, 2), true, true},
        {"Monday, no holiday", 1, D(2024, 6, 3), false, true},
        {"Wednesday rest of a three-day table", 2, D(2024, 6, 5), true, false},
        {"company holiday", 1, D(2024, 6, 10), true, true},
        {"company holiday that is a bank holiday", 1, D(2024, 6, 12), false, true},
        {"company holiday kept by the union in force", 1, D(2024, 6, 13), false, true},
        {"company holiday, the union then in force keeps none", 1, D(2024, 5, 13), true, true},
        {"no time table: Sunday is no working day", 3, D(2024, 6, 2), true, true},
        {"no time table: Saturday is a working day", 3, D(2024, 6, 1), false, true},
        {"no time table: a national holiday", 3, D(2024, 6, 12), true, true},
        {"no time table: Monday", 3, D(2024, 6, 3), false, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.Nome);
        bool msg = false, busca = false;
        EXPECT_EQ(TFeriasMGR::IsFeriadoOuDescanco(&outro, 1, c.Col, c.Data, msg, busca), c.Resposta);
        EXPECT_EQ(busca, c.Busca);
        EXPECT_FALSE(msg);   // other owners leave the warning flag alone
    }
    EXPECT_TRUE(DialogosRegistrados().empty());
}

TEST_F(InicioFeriasTest, WarningOnceOnTheIndividualScreenWithoutATimeTable) {
    TfrCalculoIndividualFerias tela;
    bool msg = false, busca = false;
    EXPECT_FALSE(TFeriasMGR::IsFeriadoOuDescanco(&tela, 1, 3, D(2024, 6, 2), msg, busca));
    EXPECT_TRUE(msg);
    EXPECT_FALSE(TFeriasMGR::IsFeriadoOuDescanco(&tela, 1, 3, D(2024, 6, 9), msg, busca));
    ASSERT_EQ(DialogosRegistrados().size(), 1u);
    EXPECT_EQ(DialogosRegistrados()[0].Tipo, mtInformation);
    EXPECT_EQ(DialogosRegistrados()[0].Texto,
              "Atenção!\r^Este colaborador não possui quadro de horário informado.\r^Conforme a Reforma Trabalhista, "
              "Lei 13.467/2017, Artigo 134, § 3º ^É vedado o início das férias no período de dois dias que antecede "
              "feriado ou dia de repouso semanal remunerado.");
    // With a time table the screen gets the plain answer and no warning.
    EXPECT_TRUE(TFeriasMGR::IsFeriadoOuDescanco(&tela, 1, 1, D(2024, 6, 2), msg, busca));
    EXPECT_EQ(DialogosRegistrados().size(), 1u);
}

TEST_F(InicioFeriasTest, LatestAllowedStart) {
    // Company holidays from 01/08 to 20/08: a search that would go back more than 15 days.
    std::vector<std::string> s;
    for (int dia = 1; dia <= 20; ++dia) s.push_back(FeriadoEmpresa(dia * 100 + 8));
    Script(s);
    TComponent o;
    TEscala_Ferias* e = new TEscala_Ferias(&o);
    struct Caso {
        const char* Nome;
        int Col;
        TDateTime Prazo;
        const char* Limite;
    } casos[] = {
        {"Friday before a Saturday and Sunday rest", 1, D(2024, 6, 21), "19/06/2024"},
        {"Wednesday, nothing in the next two days", 1, D(2024, 6, 19), "19/06/2024"},
        {"Sunday itself", 1, D(2024, 6, 23), "19/06/2024"},
        {"before the company holiday of Monday 10/06", 1, D(2024, 6, 9), "05/06/2024"},
        {"three rest weekdays: unchanged", 2, D(2024, 6, 21), "21/06/2024"},
        {"more than 15 days back: unchanged", 1, D(2024, 8, 20), "20/08/2024"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.Nome);
        EXPECT_EQ(e->GetDataLimite(1, c.Col, c.Prazo), c.Limite);
    }
    // What was read is kept: asking again about the same months runs no statement.
    const uint64_t antes = TFBConnection::StatementsRun();
    EXPECT_EQ(e->GetDataLimite(1, 1, D(2024, 6, 21)), "19/06/2024");
    EXPECT_EQ(TFBConnection::StatementsRun(), antes);
}
