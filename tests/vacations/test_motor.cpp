// The acquisition-period engine: the month count and the less-than-twelve-months rule, and the
// periods of one employee built on the real schema - from the admission and from the records,
// projected to a date, filtered, extended and lost by leaves, cut by absences (own and carried by
// transfers), by the partial-time table and by union rules, and prepared for collective vacations.
#include <gtest/gtest.h>

#include <memory>

#include "calc/uRHCOLAB_CONTR.h"
#include "framework/uExcecaoInformativa_QEV.h"
#include "parser/uParserRH.h"
#include "vacations/FeriasTest.h"
#include "vacations/uFeriasDBMGR.h"
#include "vacations/uPeriodoAquisitivo.h"

using namespace ondrel;
using namespace ondrel::test;

namespace {

// An unset date has the value 0 and prints as an empty text, so the tests can compare a missing
// date with "".
std::string DMA(TDateTime d) { return d.Val == 0 ? std::string() : FormataData(d, DDMMYYYY_SEP); }

// The periods of the list as "start-end code kind state days" lines.
std::string Periodos(TListPerAqui* l) {
    std::string s;
    for (int i = 0; i < l->Count(); ++i) {
        TPerAqui* p = l->Items(i);
        // The kind and the state are printed as the integer values of their enums, so reordering
        // those enums would break the expected texts. The days come out with a decimal comma, as
        // in "2,50".
        s += DMA(p->PerAquiIni()) + "-" + DMA(p->PerAquiFim()) + " " + IntToStr(p->CodFerias) + " " +
             IntToStr(int(p->TipoFerias)) + " " + IntToStr(int(p->SituacaoFerias())) + " " +
             FormatFloat("0.00", p->DiasDireitoFerPeriodo) + "\n";
    }
    return s;
}

// The start goes into both start columns. The end passes through Q, and the tests give an empty
// one for a leave that is still open.
std::string Situacao(int col, const std::string& ini, const std::string& fim, int codSit) {
    return "insert into KRH_EMP_TSITCOL (BDCODEMP, BDCODCOL, BDDATAINISEFIP, BDCODSIT, BDDATAINISIT, BDDATAFIMSIT) "
           "values (1, " + IntToStr(col) + ", '" + ini + "', " + IntToStr(codSit) + ", '" + ini + "', " + Q(fim) + ")";
}

}  // namespace

// Both ends of a range are included. Whole months are counted from the anniversary day, and a
// remainder of 15 days or more counts as one more: 15 to 28 January is 14 days and gives 0, 15 to
// 29 January is 15 days and gives 1.
TEST(MotorPeriodos, MonthsCountedOnTheAnniversaryDay) {
    struct Caso {
        // The anniversary equals the start in each case here. The last two cases start on days
        // that many months lack, the 31st and 29 February, and must still come to twelve months.
        TDateTime Ini, Fim, Aniv;
        int Meses;
    } casos[] = {
        {D(2021, 1, 15), D(2022, 1, 14), D(2021, 1, 15), 12},
        {D(2021, 1, 15), D(2021, 1, 28), D(2021, 1, 15), 0},
        {D(2021, 1, 15), D(2021, 1, 29), D(2021, 1, 15), 1},
        {D(2021, 1, 15), D(2021, 1, 15), D(2021, 1, 15), 0},
        {D(2021, 3, 1), D(2021, 8, 31), D(2021, 3, 1), 6},
        {D(2021, 3, 1), D(2021, 8, 14), D(2021, 3, 1), 5},
        {D(2021, 3, 1), D(2021, 8, 15), D(2021, 3, 1), 6},
        {D(2020, 1, 31), D(2021, 1, 30), D(2020, 1, 31), 12},
        {D(2020, 2, 29), D(2021, 2, 27), D(2020, 2, 29), 12},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(DMA(c.Ini) + " " + DMA(c.Fim));
        EXPECT_EQ(TPeriodoAquisitivo::MonthsBetween_RH(c.Ini, c.Fim, c.Aniv), c.Meses);
    }
    // The last day is included, so the day before the fifth anniversary already completes the
    // fifth year.
    EXPECT_EQ(TPeriodoAquisitivo::YearsBetween_RH(D(2019, 5, 10), D(2024, 5, 9)), 5);
    EXPECT_TRUE(TPeriodoAquisitivo::AnoBissexto_RH(D(2024, 7, 1)));
    // 2100 divides by 100 but not by 400, so it is no leap year; a plain test for division by 4
    // would fail here.
    EXPECT_FALSE(TPeriodoAquisitivo::AnoBissexto_RH(D(2100, 7, 1)));
}

// The fraction after the eleventh month decides. From 10/03/2024 eleven months end on 09/02/2025:
// 20/02 lies 11 days later and is still less than twelve months, while 05/03 lies 24 days later
// and is not.
TEST(MotorPeriodos, LessThanTwelveMonthsForACollectiveVacation) {
    EXPECT_TRUE(TPeriodoAquisitivo::Menos12Meses(D(2024, 3, 10), D(2025, 2, 20)));
    EXPECT_FALSE(TPeriodoAquisitivo::Menos12Meses(D(2024, 3, 10), D(2025, 3, 24)));
    EXPECT_FALSE(TPeriodoAquisitivo::Menos12Meses(D(2024, 3, 10), D(2025, 3, 5)));
    EXPECT_FALSE(TPeriodoAquisitivo::Menos12Meses(D(2024, 3, 20), D(2025, 3, 10)));   // 19/02 is 19 days before
    // Here the eleven months end on 19/02/2025 and 02/03 is only 11 days later, too few to count
    // as a twelfth month.
    EXPECT_TRUE(TPeriodoAquisitivo::Menos12Meses(D(2024, 3, 20), D(2025, 3, 2)));
}

// Keeps one engine per test, which holds the selected employees, the period list and settings such
// as the payment date between calls. A test that changes a setting must set it again, or put it
// back, before a check that depends on it.
class MotorTest : public FeriasTest {
protected:
    TComponent FOwner;
    TPeriodoAquisitivo* M = nullptr;
    void SetUp() override {
        FeriasTest::SetUp();
        // The engine is handed to FOwner, so the tests never delete it. The base set-up has to run
        // first.
        M = new TPeriodoAquisitivo(&FOwner);
    }
    // Loads the data of one employee of company 1 as known in the month ref (yyyymm). The tests
    // insert their rows before calling it and ask for periods afterwards, since the period methods
    // work on what was loaded.
    void Seleciona(int ref, int col = 1) {
        M->Select_Colaboradores("BDCODEMP = 1", "BDCODCOL = " + IntToStr(col), ref, false);
    }
};

// With no vacation records the periods are built from the admission date, one per year, until one
// contains the given date.
TEST_F(MotorTest, PeriodsFromTheAdmissionProjectedToADate) {
    Script({Colaborador(1, 1, "03/15/2020")});
    Seleciona(202204);
    TListPerAqui* l = M->GetPeriodosAquisitivos(1, 1, D(2022, 4, 20));
    // The running period has one whole month from 15/03 to 14/04 and six days more, too few to
    // count, so it shows 30 / 12 = 2,50 days. The kind goes from 2 for the period already in
    // double, through 1 for the completed one, to 0 for the one still running.
    EXPECT_EQ(Periodos(l),
              "15/03/2020-14/03/2021 1 2 0 30,00\n"
              "15/03/2021-14/03/2022 1 1 0 30,00\n"
              "15/03/2022-14/03/2023 1 0 0 2,50\n");
    EXPECT_EQ(l->Items(0)->DescRegraSindicato, "Regra padrão (30 dias)");
    EXPECT_EQ(l->Items(0)->DiasDireitoFerSind, Currency(30));
    // The 2.5 days are rounded up to 3 in the whole-number field, while the period keeps the
    // fraction.
    EXPECT_EQ(l->Items(2)->DiasDireitoFerPeriodo_Int, 3);
    // The first is in double from 15/03/2022; its last start without double subtracts the days.
    EXPECT_EQ(DMA(l->Items(0)->DataUltPrazo()), "13/02/2022");
    // The second period is in double from 15/03/2023, and 30 days before that is 13/02/2023.
    EXPECT_EQ(DMA(l->Items(1)->DataUltPrazoOriginal()), "13/02/2023");
}

TEST_F(MotorTest, AnEmployeeWithoutPeriods) {
    Seleciona(202204);
    EXPECT_THROW(
        {
            try {
                // Employee 5 was neither inserted nor selected. The inner catch checks the message
                // and throws again, because EXPECT_THROW sees only the type and would fail if the
                // exception stopped here.
                M->GetPeriodosAquisitivos(1, 5, D(2022, 4, 20));
            } catch (const EExceptionTratadaInformativa_QEV& e) {
                EXPECT_EQ(e.Message, "Não existe período aquisitivo cadastrado para esse colaborador");
                throw;
            }
        },
        EExceptionTratadaInformativa_QEV);
}

TEST_F(MotorTest, PeriodsFromTheRecords) {
    LinhaFerias a, b;
    a.Ini = "03/01/2021"; a.Fim = "02/28/2022"; a.GozoIni = "04/04/2022"; a.GozoFim = "04/13/2022"; a.Pag = "04/01/2022";
    a.Gozo = "10"; a.SaldoIni = "30"; a.SaldoFim = "20";
    // Vacation 2 is prepared here but inserted only further down, so the first half of the test
    // sees a period with 20 of its 30 days left.
    b = a; b.Cod = 2; b.GozoIni = "07/04/2022"; b.GozoFim = "07/23/2022"; b.Pag = "07/01/2022"; b.Gozo = "20";
    b.SaldoIni = "20"; b.SaldoFim = "0";
    Script({Colaborador(1, 1, "03/01/2021"), a.Sql()});
    Seleciona(202206);
    // A period with balance left: the next vacation of the same period, with that balance.
    TPerAqui* p = M->GetNovoPeriodoAquisitivo(1, 1, D(2022, 6, 1));
    EXPECT_EQ(DMA(p->PerAquiIni()) + " " + DMA(p->PerAquiFim()), "01/03/2021 28/02/2022");
    // Vacation 1 exists and left a balance, so the next one continues the same period with code 2,
    // and its initial and final balances both start at the 20 days left.
    EXPECT_EQ(p->CodFerias, 2);
    EXPECT_EQ(p->SaldoInicial, Currency(20));
    EXPECT_EQ(p->SaldoFinal, Currency(20));
    EXPECT_EQ(p->DiasAbonosJaPagos, Currency(0));

    // The period used up before the month goes with both its vacations; in a termination run it
    // stays while the period itself ends in or after the month.
    Script({b.Sql()});
    // Selecting again is needed for the engine to see the vacation just inserted.
    Seleciona(202302);
    // Only the next period remains. From 01/03/2022 to 10/02/2023 there are eleven whole months
    // and ten days, so 11 x 2.5 = 27,50.
    EXPECT_EQ(Periodos(M->GetPeriodosAquisitivos(1, 1, D(2023, 2, 10))), "01/03/2022-28/02/2023 1 0 0 27,50\n");
    // The period ends on 28/02/2022, inside the termination month 202202, so it stays in the list
    // although its vacations use it up.
    M->Select_Colaboradores_Rescisao("BDCODEMP = 1", "BDCODCOL = 1", 202202);
    TListPerAqui* l = M->GetListaPerAquisRescisao(1, 1, D(2022, 2, 10), false);
    ASSERT_GE(l->Count(), 1);
    EXPECT_EQ(DMA(l->Items(0)->PerAquiIni()), "01/03/2021");
}

TEST_F(MotorTest, ReloadWhenThePeriodIsNotInTheList) {
    LinhaFerias a;
    a.Ini = "03/01/2021"; a.Fim = "02/28/2022"; a.GozoIni = "04/04/2022"; a.GozoFim = "04/13/2022"; a.Pag = "04/01/2022";
    a.Gozo = "10"; a.SaldoFim = "20"; a.Extra = ", BDREFINIFE"; a.ExtraVal = ", 202204";
    // The copy also takes over the starting month 202204, so neither vacation is known when March
    // is selected.
    LinhaFerias b = a;
    b.Cod = 2; b.GozoIni = "05/02/2022"; b.GozoFim = "05/11/2022"; b.SaldoIni = "20"; b.SaldoFim = "10";
    Script({Colaborador(1, 1, "03/01/2021"), a.Sql(), b.Sql()});
    Seleciona(202203);   // the vacations of April are not known in March: the period comes from the admission
    SQLGravado sql;
    // Asks for vacation 2 of the period, which the list built from the admission does not hold.
    // The engine then reads the records again and looks once more.
    TPerAqui* p = M->GetPeriodoAquisitivo(1, 1, D(2021, 3, 1), 2, D(2022, 3, 15), false);
    std::vector<std::string> t = sql.Textos();
    // The third argument of the procedure is null in place of a month, so the reload is not
    // limited to March and finds the vacations of April and May.
    const std::string recarga =
        "select BDCODEMP, BDCODCOL, BDINIPERAQUISFE, BDCODFE, BDINIPERGOZOFE, BDFIMPERAQUISFE, BDFIMPERGOZOFE, "
        "BDDATAPAGFE, BDQTDGOZOFE, BDQTDABONOFE, BDSALDOINIFE, BDSALDOFIMFE, BDBASEIRFE, BDALIQIRFE, BDVALORIRFE, "
        "BDBASEINSSFE, BDALIQINSSFE, BDVALORINSSFE, BDDEPFE, BDSALBASEFE, BDSALBASEHEFE, BDDATABAIXAFE, BDCOLETIVASFE, "
        "BDREFPAGABOFE, BDFALTASFE, BDFERIADOSFE, BDPAGO from KRH_SP_FERIAS_PER_AQUIS('BDCODEMP = 1', 'BDCODCOL = 1', "
        "null) order by BDCODEMP, BDCODCOL, BDINIPERAQUISFE, BDCODFE";
    // The reload is looked for anywhere among the statements, as others may run before or after
    // it.
    EXPECT_NE(std::find(t.begin(), t.end(), recarga), t.end());
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->DiasFerias_Dado, Currency(10));
    EXPECT_EQ(p->SaldoFinal, Currency(10));
    // Vacation 2 leaves 10 days, so the reloaded list ends with a further entry, code 3, for the
    // rest of the period.
    EXPECT_EQ(M->ListaPerAquis()->Last()->CodFerias, 3);
}

TEST_F(MotorTest, LeavesThatLoseOrExtendThePeriod) {
    // Type 10 makes an employee lose the period and type 11 extends it. The three employees share
    // the admission date, so the differences between them come from their leaves alone.
    Script({TipoSituacao(10, 1, 1, 180), TipoSituacao(11, 11, 2, 0), Colaborador(1, 1, "02/01/2020"),
            Colaborador(1, 2, "02/01/2020"), Colaborador(1, 3, "02/01/2020"),
            Situacao(1, "03/01/2020", "09/16/2020", 10),   // 200 days
            Situacao(2, "03/01/2020", "", 10),             // still away
            Situacao(3, "06/01/2020", "06/30/2020", 11)}); // 30 days that extend the period
    Seleciona(202106, 1);
    TListPerAqui* l = M->GetPeriodosAquisitivos(1, 1, D(2021, 6, 1));
    ASSERT_EQ(l->Count(), 2);
    // The lost period is cut at the last day of the leave, 16/09/2020, and a new one of a full
    // year begins the next day.
    EXPECT_EQ(l->Items(0)->SituacaoFerias(), tsfPerdaPeriodo);
    EXPECT_EQ(DMA(l->Items(0)->PerAquiFim()), "16/09/2020");
    EXPECT_EQ(l->Items(0)->FDataSitPerdaPeriodo, "16/09/2020");
    EXPECT_EQ(l->Items(0)->TotalDiasSitPerda(), 200);
    EXPECT_EQ(DMA(l->Items(1)->PerAquiIni()) + "-" + DMA(l->Items(1)->PerAquiFim()), "17/09/2020-16/09/2021");

    Seleciona(202106, 2);
    l = M->GetPeriodosAquisitivos(1, 2, D(2021, 6, 1));
    // With the leave still open there is no return date, so the text of the loss date stays empty
    // and no new period is started after the lost one.
    ASSERT_EQ(l->Count(), 1);
    EXPECT_EQ(l->Items(0)->SituacaoFerias(), tsfPerdaPeriodo);
    EXPECT_EQ(l->Items(0)->FDataSitPerdaPeriodo, "");

    Seleciona(202106, 3);
    l = M->GetPeriodosAquisitivos(1, 3, D(2021, 6, 1));
    ASSERT_GE(l->Count(), 1);
    EXPECT_EQ(l->Items(0)->SituacaoFerias(), tsfProlongaPeriodo);
    // The period would end on 31/01/2021; the 30 days of leave move that to 02/03/2021.
    EXPECT_EQ(DMA(l->Items(0)->PerAquiFim()), "02/03/2021");
    EXPECT_EQ(l->Items(0)->TotalDiasSitProlonga(), 30);
}

// The entitlement falls in steps: up to 5 absences 30 days, from 6 on 24, from 15 on 18, from 24
// on 12, and from 33 on nothing, which also marks the period as lost. A half day does not reach
// the next step: 5.5 still gives 30 and 14.5 still gives 24.
TEST_F(MotorTest, AbsencesCutTheEntitlementByBands) {
    struct Caso {
        double Faltas;
        double Dias;
        bool Perdeu;
    } casos[] = {{5, 30, false},  {5.5, 30, false}, {6, 24, false},  {14, 24, false}, {14.5, 24, false},
                 {15, 18, false}, {23, 18, false},  {24, 12, false}, {32, 12, false}, {33, 0, true}};
    int col = 0;
    for (const Caso& c : casos) {
        // A new employee for each case keeps the absences of earlier cases out of the count.
        ++col;
        SCOPED_TRACE(FormatFloat("0.0", c.Faltas));
        std::vector<std::string> s = {Colaborador(1, col, "01/01/2022")};
        const int inteiras = int(c.Faltas);
        for (int i = 0; i < inteiras; ++i)
            s.push_back(Falta(1, col, FormataData(IncDay(D(2022, 2, 1), i), MMDDYYYY_SEP), 1));
        // The half day is an entry of its own on 1 September, well clear of the whole days, which
        // run from 1 February to 5 March at the latest.
        if (c.Faltas > inteiras) s.push_back(Falta(1, col, "09/01/2022", 1, 1, "FALSE", "4"));
        Script(s);
        Seleciona(202301, col);
        TListPerAqui* l = M->GetPeriodosAquisitivos(1, col, D(2023, 1, 10));
        ASSERT_GE(l->Count(), 1);
        EXPECT_EQ(l->Items(0)->DiasDireitoFerPeriodo, Currency(c.Dias));
        EXPECT_EQ(l->Items(0)->PerdeuPeriodoPorFaltas, c.Perdeu);
    }
}

// A stored fractional count (no absence entries to count again) keeps its fraction for the band:
// a fraction below a band's lower bound stays in the band below, while the period still shows
// the count rounded to whole days. With union 5's 25 days the bands cut those 25.
TEST_F(MotorTest, StoredFractionalAbsencesChooseTheBandUnrounded) {
    // Union 5 has one rule with an empty formula and 25 days; it touches only the cases that link
    // their employee to the union below.
    Script({"insert into KRH_BASE_TSINDTRAB (BDCODSINTRAB, BDDESCSINTRAB) values (5, 'Sindicato')",
            "insert into KRH_BASE_TSIND_FERIAS values (5, 1, 'Regra de 25 dias', 1, '', 25)"});
    struct Caso {
        const char* Faltas;
        bool Sindicato;
        double Dias;
        // The count shown is rounded half to even: 5.5 gives 6 and 23.5 gives 24, but 14.5 gives
        // 14 and 32.5 gives 32. Choosing the band from it would turn the 30 days of 5.5 into 24.
        int Inteiras;
        bool Perdeu;
    } casos[] = {{"5", false, 30, 5, false},     {"5.5", false, 30, 6, false},  {"6", false, 24, 6, false},
                 {"14.5", false, 24, 14, false}, {"15", false, 18, 15, false},  {"23.5", false, 18, 24, false},
                 {"24", false, 12, 24, false},   {"32.5", false, 12, 32, false}, {"33", false, 0, 33, true},
                 {"5.5", true, 25, 6, false},    {"23.5", true, 15, 24, false}, {"24", true, 10, 24, false}};
    int col = 0;
    for (const Caso& c : casos) {
        ++col;
        SCOPED_TRACE(std::string(c.Faltas) + (c.Sindicato ? " sindicato" : ""));
        LinhaFerias f;
        f.Col = col;
        f.Ini = "01/01/2022";
        f.Fim = "12/31/2022";
        // The full balance keeps the period in the list, since a used-up period would be dropped.
        f.SaldoFim = "30";
        f.Faltas = c.Faltas;
        std::vector<std::string> s = {Colaborador(1, col, "01/01/2022"), f.Sql()};
        if (c.Sindicato)
            s.push_back("insert into KRH_EMP_TCOL_VINC (BDCODEMP, BDCODCOL, BDREFCOL, BDCODSINTRAB) values (1, " +
                        IntToStr(col) + ", 202201, 5)");
        Script(s);
        Seleciona(202301, col);
        TListPerAqui* l = M->GetPeriodosAquisitivos(1, col, D(2023, 1, 10));
        ASSERT_GE(l->Count(), 1);
        TPerAqui* p = l->Items(0);
        EXPECT_EQ(DMA(p->PerAquiIni()), "01/01/2022");
        // For the union the band cuts its 25 days in proportion: 23.5 absences give 25 x 18 / 30 =
        // 15, and 24 give 25 x 12 / 30 = 10.
        EXPECT_EQ(p->DiasFeriasTabFaltas, Currency(c.Dias));
        EXPECT_EQ(p->FaltasPeriodo, Currency(c.Inteiras));
        EXPECT_EQ(p->PerdeuPeriodoPorFaltas, c.Perdeu);
        // A copy recomputed later (as the provision's filters do) chooses the same band.
        TPerAqui copia(p->FParser);
        copia.Assign(*p);
        // The copy has to carry the unrounded count as well. Recomputed from the count shown, 5.5
        // absences would be taken as 6 and the days would drop from 30 to 24.
        M->SetDiasDireitoFerias(copia, D(2023, 1, 10), l, false);
        EXPECT_EQ(copia.DiasFeriasTabFaltas, Currency(c.Dias));
    }
}

TEST_F(MotorTest, AbsencesCarriedThroughTransfers) {
    // Employee 1 of company 1 came from 2/7, which came from 3/4, and the third transfer leads
    // from 2/7 back to 3/4. The search through earlier registrations has to end in spite of this
    // circle and count each of them once.
    Script({Colaborador(1, 1, "01/01/2022"),
            "insert into KRH_EMP_TTRANSCOL (BDCODTRANS, BDCODEMPORIG, BDCODCOLORIG, BDCODEMPDEST, BDCODCOLDEST) values "
            "(1, 2, 7, 1, 1)",
            "insert into KRH_EMP_TTRANSCOL (BDCODTRANS, BDCODEMPORIG, BDCODCOLORIG, BDCODEMPDEST, BDCODCOLDEST) values "
            "(2, 3, 4, 2, 7)",
            "insert into KRH_EMP_TTRANSCOL (BDCODTRANS, BDCODEMPORIG, BDCODCOLORIG, BDCODEMPDEST, BDCODCOLDEST) values "
            "(3, 2, 7, 3, 4)"});
    std::vector<std::string> s;
    for (int i = 0; i < 4; ++i) s.push_back(Falta(2, 7, FormataData(IncDay(D(2022, 3, 1), i), MMDDYYYY_SEP), 1));
    for (int i = 0; i < 3; ++i) s.push_back(Falta(3, 4, FormataData(IncDay(D(2022, 5, 2), i), MMDDYYYY_SEP), 2));
    s.push_back(Falta(3, 4, "05/20/2022", 1, 1));   // discounted in hours: not carried
    s.push_back(Falta(2, 7, "12/20/2021", 1));      // before the period
    Script(s);
    Seleciona(202301);
    TListPerAqui* l = M->GetPeriodosAquisitivos(1, 1, D(2023, 1, 10));
    ASSERT_GE(l->Count(), 1);
    // The 4 days of 2/7 and the 3 days of 3/4 make 7. The entry in hours and the one from December
    // 2021 would bring it to 9 if they were taken in, and going round the circle again would count
    // days twice.
    EXPECT_EQ(l->Items(0)->FaltasPeriodo, Currency(7));
    // Seven absences fall in the band from 6 to 14, which gives 24 days.
    EXPECT_EQ(l->Items(0)->DiasDireitoFerPeriodo, Currency(24));
}

// The payment date chooses the table, not the period, which is 2016 in all four cases. Up to
// 10/11/2017 an employee on partial time with 20 weekly hours gets 14 days, halved to 7 by 8
// absences; from 11/11/2017 the general table applies, with 30 days and 24 for 8 absences.
TEST_F(MotorTest, PartialTimeTableAround11November2017) {
    struct Caso {
        TDateTime Pagamento;
        int Faltas;
        double Dias;
    } casos[] = {{D(2017, 11, 10), 0, 14}, {D(2017, 11, 10), 8, 7}, {D(2017, 11, 11), 0, 30}, {D(2017, 11, 11), 8, 24}};
    int col = 0;
    for (const Caso& c : casos) {
        ++col;
        SCOPED_TRACE(IntToStr(col));
        std::vector<std::string> s = {Colaborador(1, col, "01/01/2016"),
                                      "insert into KRHF_EMP_TCOL_CALC (BDCODEMP, BDCODCOL, BDREFCOL, BDREGIMEPARCIALCOL, "
                                      "BDHORASSEMANAISCOL) values (1, " + IntToStr(col) + ", 201601, 'TRUE', 20)"};
        for (int i = 0; i < c.Faltas; ++i)
            s.push_back(Falta(1, col, FormataData(IncDay(D(2016, 3, 1), i), MMDDYYYY_SEP), 1));
        Script(s);
        // Set before the selection, and for each case, because the engine keeps the date of the
        // case before.
        M->SetDataPagFer(c.Pagamento);
        Seleciona(201701, col);
        TListPerAqui* l = M->GetPeriodosAquisitivos(1, col, D(2017, 1, 10));
        ASSERT_GE(l->Count(), 1);
        EXPECT_EQ(l->Items(0)->DiasDireitoFerPeriodo, Currency(c.Dias));
    }
}

TEST_F(MotorTest, UnionRulesThroughTheFormulaLanguage) {
    // Employee 1 belongs to union 5, whose formula holds when there are no absences. Employee 2
    // belongs to union 6, whose first rule has a formula that cannot be parsed and whose second
    // has an empty one.
    Script({Colaborador(1, 1, "01/01/2022"), Colaborador(1, 2, "01/01/2022"),
            "insert into KRH_BASE_TSINDTRAB (BDCODSINTRAB, BDDESCSINTRAB) values (5, 'Sindicato dos Metalúrgicos ')",
            "insert into KRH_BASE_TSINDTRAB (BDCODSINTRAB, BDDESCSINTRAB) values (6, 'Comerciários')",
            "insert into KRH_EMP_TCOL_VINC (BDCODEMP, BDCODCOL, BDREFCOL, BDCODSINTRAB) values (1, 1, 202201, 5)", "insert into KRH_EMP_TCOL_VINC (BDCODEMP, BDCODCOL, BDREFCOL, BDCODSINTRAB) values (1, 2, 202201, 6)",
            "insert into KRH_BASE_TSIND_FERIAS values (5, 1, 'Regra de 25 dias', 1, 'DiasFaltasNJPeriodo = 0', 25)",
            "insert into KRH_BASE_TSIND_FERIAS values (6, 1, 'Regra quebrada', 1, 'DiasFaltasNJPeriodo +* 1', 20)",
            "insert into KRH_BASE_TSIND_FERIAS values (6, 2, 'Regra seguinte', 1, '', 28)"});
    Seleciona(202301, 1);
    TListPerAqui* l = M->GetPeriodosAquisitivos(1, 1, D(2023, 1, 10));
    ASSERT_GE(l->Count(), 1);
    EXPECT_EQ(l->Items(0)->DiasDireitoFerSind, Currency(25));
    EXPECT_EQ(l->Items(0)->RegraSindicato, 1);
    EXPECT_EQ(l->Items(0)->DescRegraSindicato, "Regra de 25 dias");
    // Formula errors are reported as dialogs and not thrown, so an empty dialog list shows that
    // the formula of union 5 ran without one.
    EXPECT_TRUE(DialogosRegistrados().empty());

    Seleciona(202301, 2);
    l = M->GetPeriodosAquisitivos(1, 2, D(2023, 1, 10));
    ASSERT_GE(l->Count(), 1);
    ASSERT_FALSE(DialogosRegistrados().empty());
    const std::string msg = DialogosRegistrados().front().Texto;
    // A match of rfind at position 0 means that the message starts with this text. What follows
    // "Erro: " comes from the parser and is left open.
    EXPECT_EQ(msg.rfind("Erro ao executar a fórmula de quantidade de dias de direito de férias.\rSindicato: 6-Comerciários\r"
                        "Fórmula: DiasFaltasNJPeriodo +* 1\rErro: ",
                        0),
              0u)
        << msg;
    EXPECT_EQ(l->Items(0)->DiasDireitoFerSind, Currency(0));
    // After the error the engine goes on to the next rule, so the rule number ends at 2, yet the
    // union days stay at 0 and not at the 28 stored with that rule.
    EXPECT_EQ(l->Items(0)->RegraSindicato, 2);
}

TEST_F(MotorTest, CollectiveVacations) {
    // Closing types: less than twelve months 1 (stored 2), at least twelve months 4 (stored 5).
    Script({"insert into KRHF_BASE_TEMPCALC (BDCODEMP, BDREFEMP, BDTIPCALCFERCOLINF, BDTIPCALCFERCOLSUP) values "
            "(1, 202001, 2, 5)",
            Colaborador(1, 1, "08/20/2024"), Colaborador(1, 2, "03/20/2024"), Colaborador(1, 3, "06/20/2024")});
    struct Caso {
        int Col, Dias;
        double Ferias, Licenca, SaldoColetivas;
        std::string Gozo, Periodo;
    } casos[] = {
        // 6 months: 15 days acquired, 20 collective days: 5 of them paid leave, the period closes.
        {1, 20, 15, 5, 0, "20/02/2025-11/03/2025", "20/08/2024-19/02/2025"},
        // 11 months: 27.5 acquired, 15 collective days leave 12.5 of balance.
        {2, 15, 15, 0, 12.5, "20/02/2025-06/03/2025", "20/03/2024-19/02/2025"},
        // 8 months: 20 acquired, 15 collective days: the period closes with its 20 days.
        {3, 15, 20, 0, 0, "20/02/2025-11/03/2025", "20/06/2024-19/02/2025"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(IntToStr(c.Col));
        Seleciona(202502, c.Col);
        // The periods are built for a collective vacation starting on 20/02/2025 with the days of
        // the case. Each employee has less than twelve months by then, so the running period is
        // closed on the day before, 19/02/2025.
        TListPerAqui* l = M->GetListaPerAquisFerColetivas(1, c.Col, D(2025, 2, 20), c.Dias, true, 0, false);
        ASSERT_EQ(l->Count(), 1);
        TPerAqui* p = l->Items(0);
        EXPECT_EQ(p->DiasFerias_Dado, Currency(c.Ferias));
        EXPECT_EQ(p->DiasLicenca, Currency(c.Licenca));
        EXPECT_EQ(p->SaldoFinalColetivas, Currency(c.SaldoColetivas));
        // The end follows from vacation and paid leave together: for employee 1, 15 + 5 = 20 days
        // from 20/02 reach 11/03/2025. Employee 3 also ends on 11/03, because all 20 acquired days
        // are given and not just the 15 collective ones.
        EXPECT_EQ(DMA(p->DataIniGozo()) + "-" + DMA(p->DataFimGozo()), c.Gozo);
        EXPECT_EQ(DMA(p->PerAquiIni()) + "-" + DMA(p->PerAquiFim()), c.Periodo);
    }
}

TEST_F(MotorTest, CollectiveVacationSplitOverTwoPeriods) {
    LinhaFerias a;
    a.Ini = "01/10/2023"; a.Fim = "01/09/2024"; a.GozoIni = "03/04/2024"; a.GozoFim = "03/25/2024";
    // Of the 30 days 22 were taken, so the first period can supply only 8 of the 10 collective
    // days.
    a.Pag = "03/01/2024"; a.Gozo = "22"; a.SaldoIni = "30"; a.SaldoFim = "8";
    Script({Colaborador(1, 1, "01/10/2023"), a.Sql()});
    Seleciona(202502);
    TListPerAqui* l = M->GetListaPerAquisFerColetivas(1, 1, D(2025, 2, 20), 10, true, 0, false);
    // The 8 days run from 20/02 to 27/02 as vacation 2 of the first period. The missing 2 come
    // from the following period and begin the next day, 28/02, so the two parts join without a
    // gap.
    ASSERT_EQ(l->Count(), 2);
    EXPECT_EQ(l->Items(0)->CodFerias, 2);
    EXPECT_EQ(l->Items(0)->DiasFerias_Dado, Currency(8));
    EXPECT_EQ(DMA(l->Items(0)->DataIniGozo()) + "-" + DMA(l->Items(0)->DataFimGozo()), "20/02/2025-27/02/2025");
    EXPECT_EQ(DMA(l->Items(1)->PerAquiIni()) + "-" + DMA(l->Items(1)->PerAquiFim()), "10/01/2024-09/01/2025");
    EXPECT_EQ(l->Items(1)->DiasFerias_Dado, Currency(2));
    EXPECT_EQ(DMA(l->Items(1)->DataIniGozo()) + "-" + DMA(l->Items(1)->DataFimGozo()), "28/02/2025-01/03/2025");
}

TEST_F(MotorTest, MayTheCollectiveVacationBeCalculated) {
    // Four employees, one situation each: an individual vacation from the asked date, a collective
    // one from that date with days already on a receipt, a later individual one, and a later
    // collective one.
    LinhaFerias ind, col, dep;
    ind.Ini = "01/10/2023"; ind.Fim = "01/09/2024"; ind.GozoIni = "02/20/2025"; ind.GozoFim = "03/01/2025"; ind.Gozo = "10";
    col = ind; col.Col = 2; col.Coletivas = true; col.Extra = ", BDQTDGOZORECIBOFE"; col.ExtraVal = ", 10";
    dep = ind; dep.Col = 3; dep.GozoIni = "04/01/2025"; dep.GozoFim = "04/10/2025";
    LinhaFerias dep2 = dep;
    dep2.Col = 4; dep2.Coletivas = true;
    Script({ind.Sql(), col.Sql(), dep.Sql(), dep2.Sql(),
            "insert into KRH_EMP_TFERIAS_COLETIVAS values (1, 4, '01/10/2023', 1, '02/20/2025', 10, '03/01/2025')"});
    // The empty employee filter loads the whole company at once, so a single selection serves all
    // the checks.
    M->Select_Colaboradores("BDCODEMP = 1", "", 202502, false);
    // The answer is the reason for a refusal, and an empty text means that the calculation may go
    // ahead.
    EXPECT_EQ(M->PodeCalcularFeraisColetivas(1, 1, D(2025, 2, 20)),
              "Colaborador possui férias individual calculada para esta data!");
    EXPECT_EQ(M->PodeCalcularFeraisColetivas(1, 2, D(2025, 2, 20)),
              "Colaborador possui separação do período de gozo por afastamento!");
    EXPECT_EQ(M->PodeCalcularFeraisColetivas(1, 3, D(2025, 2, 20)), "Colaborador possui férias calculadas com data posterior!");
    // The later vacation is a collective one booked from this very start: it may be recalculated.
    EXPECT_EQ(M->PodeCalcularFeraisColetivas(1, 4, D(2025, 2, 20)), "");
    // The same employee is refused for 20/03/2025, because the collective vacation was booked from
    // 20/02 and not from that date.
    EXPECT_EQ(M->PodeCalcularFeraisColetivas(1, 4, D(2025, 3, 20)), "Colaborador possui férias calculadas com data posterior!");
    // An employee without any vacation has nothing in the way.
    EXPECT_EQ(M->PodeCalcularFeraisColetivas(1, 9, D(2025, 2, 20)), "");
}

TEST_F(MotorTest, GrantedDaysCollisionsAndTheEnjoymentList) {
    LinhaFerias a, b;
    a.Ini = "03/01/2021"; a.Fim = "02/28/2022"; a.GozoIni = "04/04/2022"; a.GozoFim = "04/13/2022"; a.Pag = "04/01/2022";
    a.Gozo = "10"; a.Abono = "10"; a.RefAbono = 202204; a.SaldoFim = "10";
    b = a; b.Cod = 2; b.GozoIni = "11/21/2022"; b.GozoFim = "12/10/2022"; b.Pag = "11/18/2022"; b.Gozo = "20";
    b.Abono = "0"; b.RefAbono = 0; b.SaldoIni = "10"; b.SaldoFim = "0";
    Script({Colaborador(1, 1, "03/01/2021"), a.Sql(), b.Sql()});
    Seleciona(202212);
    // Builds the list that the sums and the collision checks below work on; they take no employee,
    // so they refer to whoever was listed last.
    M->GetListaPerAquis(1, 1, D(2022, 12, 1), false, false, false);
    // The second argument is the last vacation code to include: 10 days taken and 10 sold in
    // vacation 1 plus 20 taken in vacation 2 make 40.
    EXPECT_EQ(M->SomaDiasFeriasAbono(D(2021, 3, 1), 2, tsdTodos, nullptr, TDateTime()), Currency(40));
    EXPECT_EQ(M->SomaDiasFeriasAbono(D(2021, 3, 1), 2, tsdAbono, nullptr, TDateTime()), Currency(10));
    EXPECT_EQ(M->SomaDiasFeriasAbono(D(2021, 3, 1), 1, tsdFerias, nullptr, TDateTime()), Currency(10));
    // Up to a date: a vacation ending after it loses its days from that date to its end.
    EXPECT_EQ(M->SomaDiasFeriasAbono(D(2021, 3, 1), 2, tsdFerias, nullptr, D(2022, 11, 30)), Currency(19));
    // A provision up to November counts the vacation running into December up to 30 November.
    M->Config().ReferenciaFim = 202211;
    TDateTime_QEV zerou;
    // The limit now lies after 30 November: vacation 2 counts its 10 days from 21/11 to 30/11,
    // which gives 20 with vacation 1. The date argument receives the real end of the vacation that
    // was cut.
    EXPECT_EQ(M->SomaDiasFeriasAbono(D(2021, 3, 1), 2, tsdFerias, &zerou, TDateTime()), Currency(20));
    EXPECT_EQ(DMA(zerou.GetData()), "10/12/2022");
    // Put back to 0 so that the limit does not carry over into the checks that follow.
    M->Config().ReferenciaFim = 0;

    TPerAqui* p = nullptr;
    EXPECT_TRUE(M->JaEstaDeFerias(D(2022, 3, 1), D(2022, 12, 10), 1, p, TDateTime()));   // touching on one day
    EXPECT_FALSE(M->JaEstaDeFerias(D(2021, 3, 1), D(2022, 12, 10), 2, p, TDateTime()));  // its own vacation
    // With an end date the whole range is compared: it starts before vacation 2 but ends on 21/11,
    // the first day of that vacation, so they collide.
    EXPECT_TRUE(M->JaEstaDeFerias(D(2022, 3, 1), D(2022, 11, 1), 1, p, D(2022, 11, 21)));
    EXPECT_TRUE(M->JaEstaDeFeriasDao(1, 1, D(2022, 3, 1), D(2022, 4, 13), 1, TDateTime()));
    // The range from 14/04 to 20/04 begins the day after vacation 1 ends and is over long before
    // vacation 2, so it is free.
    EXPECT_FALSE(M->JaEstaDeFeriasDao(1, 1, D(2022, 3, 1), D(2022, 4, 14), 1, D(2022, 4, 20)));

    SQLGravado sql;
    // Days taken and days sold are listed one after the other for each vacation, and zeros are
    // left out: vacation 2 sold none and adds only its 20.
    EXPECT_EQ(M->GetListaPerGozo(1, 1, D(2021, 3, 1)), (std::vector<double>{10, 10, 20}));
    EXPECT_EQ(sql.Ultimo(), "select BDQTDGOZOFE,BDQTDABONOFE from KRH_EMP_TFERIAS where BDCODEMP = 1 and BDCODCOL = 1 "
                            "and BDINIPERAQUISFE = '2021-03-01'");
}

TEST_F(MotorTest, DoubleDateMovedByLeavesAndHolidaysInTheSplit) {
    // Types 11 and 12 are set up alike; only the row marked BDNAOPRORROGAFERIAS keeps type 12 from
    // moving the date. Its 20 days in May 2023 would otherwise show in the dates expected below.
    Script({TipoSituacao(11, 11, 2, 0), TipoSituacao(12, 11, 2, 0), Colaborador(1, 1, "01/01/2022"),
            "insert into KRH_BASE_TPREPSIT_DIA (BDCODSIT, BDDATASTD, BDNAOPRORROGAFERIAS) values (12, '01/01/2000', 'TRUE')",
            "insert into KRH_EMP_TCOL_VINC (BDCODEMP, BDCODCOL, BDREFCOL, BDCODSINTRAB) values (1, 1, 202201, 5)",
            "insert into KRHF_BASE_TFERISIND (BDCODSINTRAB, BDDIAMESFES, BDTIPFER) values (5, '2504', 1)",
            Situacao(1, "03/01/2023", "03/10/2023", 11),    // 10 days in the concession period
            Situacao(1, "05/01/2023", "05/20/2023", 12),    // does not extend vacations
            Situacao(1, "01/05/2024", "", 11)});            // still open: counts up to the date
    Seleciona(202404);
    // The parser has to stand on the employee before a period is built on it, because the period
    // takes leaves and holidays of that employee through it.
    M->PosicionaDadosColaborador(1, 1);
    TPerAqui p(M->Parser());
    p.SetPerAquiIni(D(2022, 1, 1));
    p.SetPerAquiFim(D(2022, 12, 31));
    // 01/01/2024 plus the 10 days of March 2023 and the open leave's 42 days from 05/01 to 15/02.
    EXPECT_EQ(DMA(p.GetInicioFeriasDobro(D(2024, 2, 15))), "22/02/2024");
    // Up to 01/02 the open leave has 28 days, and with the 10 of March 2023 the date moves 38 days
    // from 01/01/2024 to 08/02/2024.
    EXPECT_EQ(DMA(p.GetInicioFeriasDobro(D(2024, 2, 1))), "08/02/2024");
    // A leave starting on or after the date does not count.
    EXPECT_EQ(DMA(p.GetInicioFeriasDobro(D(2024, 1, 5))), "11/01/2024");

    // A union holiday for collective vacations only: an ordinary day of an individual vacation;
    // inside a collective one a holiday that pushes the end on.
    p.SetPerAquiIni(D(2023, 1, 1));
    p.SetPerAquiFim(D(2023, 12, 31));
    p.SetDataIniGozo(D(2024, 4, 20));
    // Start and days have to be set before SetDataFinal, which derives the end from them, and
    // CriaReferencias then splits that range into months. Ten days from 20/04 end on 29/04, so
    // there is one month, with the holiday of 25/04 inside.
    p.DiasFerias_Dado = Currency(10);
    p.SetDataFinal();
    p.CriaReferencias(false);
    ASSERT_EQ(p.RefCount(), 1);
    EXPECT_EQ(p.GetRefFerias(0)->DiasFerias, Currency(10));
    EXPECT_EQ(p.GetRefFerias(0)->DiasFeriados, 0);
    p.Coletivas = true;
    // Both steps are run again because the flag changes how the holiday counts: the end moves on
    // by one day to 30/04 while the vacation keeps its 10 days.
    p.SetDataFinal();
    p.CriaReferencias(false);
    ASSERT_EQ(p.RefCount(), 1);
    EXPECT_EQ(p.GetRefFerias(0)->DiasFeriados, 1);
    EXPECT_EQ(p.GetRefFerias(0)->DiasFerias, Currency(10));
    EXPECT_EQ(p.DiasFeriadosSind, 1);
    EXPECT_EQ(DMA(p.DataFimGozo()), "30/04/2024");
}

TEST_F(MotorTest, ScheduleAndProvisionRuns) {
    LinhaFerias a;
    a.Ini = "03/01/2021"; a.Fim = "02/28/2022"; a.GozoIni = "11/21/2022"; a.GozoFim = "12/20/2022"; a.Pag = "11/18/2022";
    a.Gozo = "30"; a.SaldoFim = "0"; a.Extra = ", BDREFINIFE"; a.ExtraVal = ", 202211";
    Script({Colaborador(1, 1, "03/01/2021"), a.Sql(),
            "insert into KRH_EMP_TDET_AVISOFERIAS (BDCODEMP, BDCODCOL, BDDATAAVISO, BDPERAQUI, BDCODFE, BDINIGOZO, "
            "BDFIMGOZO, BDQTDGOZO, BDFIMPERAQUI) values (1, 1, '01/02/2023', '03/01/2022', 1, '02/01/2023', '02/20/2023', "
            "20, '02/28/2023')"});
    // The schedule with the vacations scheduled in notices.
    SQLGravado sql;
    // The last argument asks for the vacations scheduled in notices and arrives in the procedure
    // as the final 1. The month 202301 is passed together with its first and last day.
    M->Select_Colaboradores_Escala("BDCODEMP = 1", "BDCODCOL = 1", 202301, "", "", "", tcTodosFuncionarios, true);
    const std::vector<std::string> t = sql.Textos();
    EXPECT_NE(std::find(t.begin(), t.end(),
                        "select * from SP_CONS_FERIAS_PER_AQUIS_ESCALA('FER.BDCODEMP = 1', 'FER.BDCODCOL = 1', 202301, "
                        "'01/01/2023', '01/31/2023', 1)"),
              t.end());
    TListPerAqui* l = M->GetListaPerAquisEscala(1, 1, D(2023, 1, 10), true, false);
    // Ten whole months from 01/03/2022 to 31/12/2022 give 25 days; the ten days of January are too
    // few to count.
    EXPECT_EQ(Periodos(l), "01/03/2022-28/02/2023 1 0 0 25,00\n");   // the 2021 period, fully taken, went

    // A provision up to November 2022: the running vacation counts its November days, and a period
    // that had balance in the previous provision and is no longer in the list comes back to be
    // reversed.
    TComponent dono;
    TSQLMGR* anterior = TSQLMGR::CreateMgr(&dono);
    // rdb$database is a one-row system table of Firebird, so the select yields a single made-up
    // period. It starts in 2019, before the admission in 2021, and so cannot come from the records
    // of the employee.
    anterior->CommandText("select 1 BDCODEMP, 1 BDCODCOL, cast('03/01/2019' as date) BDINIPERAQUISPFER from rdb$database",
                          0);
    // Provision mode is switched on before the selections and the list that depend on it.
    M->SetProvisao(true);
    M->Select_Colaboradores_Com_Rescisao("BDCODEMP = 1", "BDCODCOL = 1", 202211, nullptr, trcNormal);
    M->Select_Colaboradores("BDCODEMP = 1", "BDCODCOL = 1", 202211, false);
    l = M->GetListaPerAquisProvisao(1, 1, D(2022, 11, 30), anterior);
    ASSERT_GE(l->Count(), 1);
    TPerAqui* volta = l->Last();
    EXPECT_EQ(DMA(volta->PerAquiIni()), "01/03/2019");
    // The returned period is marked as lost in the month and has no days, so that what was
    // provisioned for it can be reversed.
    EXPECT_TRUE(volta->PerdeuPeriodoMes());
    EXPECT_EQ(volta->FDiasDireitoFerPeriodoAteFim_Int, 0);
    // The provision run sets the same limit that cuts a running vacation at the end of the month.
    EXPECT_EQ(M->Config().ReferenciaFim, 202211);
}

TEST_F(MotorTest, HolidaysInsideARangeMoveItsEnd) {
    // Holidays are stored as day and month: '2504' is 25 April, and the numeric 105 and 101 of the
    // company table are 1 May and 1 January without their leading zero. The last column tells
    // holidays that count for collective vacations only (1) from the others (0).
    Script({Colaborador(1, 1, "01/01/2022"), "insert into KRH_EMP_TCOL_VINC (BDCODEMP, BDCODCOL, BDREFCOL, BDCODSINTRAB) values (1, 1, 202201, 5)",
            "insert into KRHF_BASE_TFERISIND (BDCODSINTRAB, BDDIAMESFES, BDTIPFER) values (5, '2504', 0)",
            "insert into KRHF_BASE_TFERISIND (BDCODSINTRAB, BDDIAMESFES, BDTIPFER) values (5, '0906', 1)",
            "insert into KRHF_BASE_TFERIEMP (BDCODEMP, BDDIAMESFES, BDTIPFER) values (1, 105, 0)",
            "insert into KRHF_BASE_TFERIEMP (BDCODEMP, BDDIAMESFES, BDTIPFER) values (1, 101, 0)"});
    Seleciona(202404);
    M->PosicionaDadosColaborador(1, 1);
    TDateTime fim = D(2024, 4, 29);
    // Returns the number of holidays found and moves the end by as many days through the
    // reference, here from 29/04 to 30/04 for 25 April.
    EXPECT_EQ(M->AjustePeriodoFeriSind(D(2024, 4, 20), fim, true), 1);
    EXPECT_EQ(DMA(fim), "30/04/2024");
    fim = D(2024, 4, 30);
    // The first holiday moves the end to 01/05, which is a holiday too, so the search has to go on
    // into the days just added; the end becomes 02/05.
    EXPECT_EQ(M->AjustePeriodoFeriSind(D(2024, 4, 20), fim, true), 2);   // 01/05 falls in the longer range
    EXPECT_EQ(DMA(fim), "02/05/2024");
    fim = D(2024, 6, 30);
    EXPECT_EQ(M->AjustePeriodoFeriSind(D(2024, 6, 1), fim, false), 0);   // 09/06 only for collective vacations
    EXPECT_EQ(DMA(fim), "30/06/2024");
    M->SetColetivas(true);
    // The end is still 30/06, as the call before left it alone, so only the collective setting
    // makes 9 June count.
    EXPECT_EQ(M->AjustePeriodoFeriSind(D(2024, 6, 1), fim, false), 1);
    // 1 January is placed in the year after the range's start.
    fim = D(2025, 1, 5);
    // The range crosses the new year. Placed in the year of the start, 1 January 2024 would lie
    // before the range and be missed.
    EXPECT_EQ(M->AjustePeriodoFeriSind(D(2024, 12, 28), fim, false), 1);
}
