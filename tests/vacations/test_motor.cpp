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

std::string DMA(TDateTime d) { return d.Val == 0 ? std::string() : FormataData(d, DDMMYYYY_SEP); }

// The periods of the list as "start-end code kind state days" lines.
std::string Periodos(TListPerAqui* l) {
    std::string s;
    for (int i = 0; i < l->Count(); ++i) {
        TPerAqui* p = l->Items(i);
        s += DMA(p->PerAquiIni()) + "-" + DMA(p->PerAquiFim()) + " " + IntToStr(p->CodFerias) + " " +
             IntToStr(int(p->TipoFerias)) + " " + IntToStr(int(p->SituacaoFerias())) + " " +
             FormatFloat("0.00", p->DiasDireitoFerPeriodo) + "\n";
    }
    return s;
}

std::string Situacao(int col, const std::string& ini, const std::string& fim, int codSit) {
    return "insert into KRH_EMP_TSITCOL (BDCODEMP, BDCODCOL, BDDATAINISEFIP, BDCODSIT, BDDATAINISIT, BDDATAFIMSIT) "
           "values (1, " + IntToStr(col) + ", '" + ini + "', " + IntToStr(codSit) + ", '" + ini + "', " + Q(fim) + ")";
}

}  // namespace

TEST(MotorPeriodos, MonthsCountedOnTheAnniversaryDay) {
    struct Caso {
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
    EXPECT_EQ(TPeriodoAquisitivo::YearsBetween_RH(D(2019, 5, 10), D(2024, 5, 9)), 5);
    EXPECT_TRUE(TPeriodoAquisitivo::AnoBissexto_RH(D(2024, 7, 1)));
    EXPECT_FALSE(TPeriodoAquisitivo::AnoBissexto_RH(D(2100, 7, 1)));
}

TEST(MotorPeriodos, LessThanTwelveMonthsForACollectiveVacation) {
    EXPECT_TRUE(TPeriodoAquisitivo::Menos12Meses(D(2024, 3, 10), D(2025, 2, 20)));
    EXPECT_FALSE(TPeriodoAquisitivo::Menos12Meses(D(2024, 3, 10), D(2025, 3, 24)));
    EXPECT_FALSE(TPeriodoAquisitivo::Menos12Meses(D(2024, 3, 10), D(2025, 3, 5)));
    EXPECT_FALSE(TPeriodoAquisitivo::Menos12Meses(D(2024, 3, 20), D(2025, 3, 10)));   // 19/02 is 19 days before
    EXPECT_TRUE(TPeriodoAquisitivo::Menos12Meses(D(2024, 3, 20), D(2025, 3, 2)));
}

class MotorTest : public FeriasTest {
protected:
    TComponent FOwner;
    TPeriodoAquisitivo* M = nullptr;
    void SetUp() override {
        FeriasTest::SetUp();
        M = new TPeriodoAquisitivo(&FOwner);
    }
    void Seleciona(int ref, int col = 1) {
        M->Select_Colaboradores("BDCODEMP = 1", "BDCODCOL = " + IntToStr(col), ref, false);
    }
};

TEST_F(MotorTest, PeriodsFromTheAdmissionProjectedToADate) {
    Script({Colaborador(1, 1, "03/15/2020")});
    Seleciona(202204);
    TListPerAqui* l = M->GetPeriodosAquisitivos(1, 1, D(2022, 4, 20));
    EXPECT_EQ(Periodos(l),
              "15/03/2020-14/03/2021 1 2 0 30,00\n"
              "15/03/2021-14/03/2022 1 1 0 30,00\n"
              "15/03/2022-14/03/2023 1 0 0 2,50\n");
    EXPECT_EQ(l->Items(0)->DescRegraSindicato, "Regra padrão (30 dias)");
    EXPECT_EQ(l->Items(0)->DiasDireitoFerSind, Currency(30));
    EXPECT_EQ(l->Items(2)->DiasDireitoFerPeriodo_Int, 3);
    // The first is in double from 15/03/2022; its last start without double subtracts the days.
    EXPECT_EQ(DMA(l->Items(0)->DataUltPrazo()), "13/02/2022");
    EXPECT_EQ(DMA(l->Items(1)->DataUltPrazoOriginal()), "13/02/2023");
}

TEST_F(MotorTest, AnEmployeeWithoutPeriods) {
    Seleciona(202204);
    EXPECT_THROW(
        {
            try {
                M->GetPeriodosAquisitivos(1, 5, D(2022, 4, 20));
            } catch (const EExceptionTratadaInformativa_QEV& e) {
                EXPECT_EQ(e.Message, "Não existe período aquisitivo cadastrado para esse colaborador");
                throw;
            }
        },
        EExceptionTratadaInformativa_QEV);
}
