// Meal and transport vouchers of the HR parser on a month loaded the way the payroll loads it:
// stored tallies read before anything is computed, quantities per weekday less a holiday and an
// absence, admission mid-month, the transport period by the voucher closing day, no schedule
// rows, and the tickets of a rotation with the statement of its itineraries.
#include <gtest/gtest.h>

#include "framework/DBClient.h"
#include "framework/DateUtils.h"
#include "parser/ParserRHFixture.h"
#include "parser/uUtilPonto_Mirto.h"

using namespace ondrel;
using namespace ondrel::test;

namespace {

// A meal-agreement link of the employee: one voucher on the weekday (1 = Sunday, as the links are
// stored).
std::string Link(int col, int dia) {
    return "insert into KRHF_EMP_TCONVREFCOL (BDCODEMP, BDCODCOL, BDCODCONVREF, BDREFCONVREF, BDDIASEMCONVREF, "
           "BDQTDCONVREF) values (1, " + std::to_string(col) + ", 1, 202401, " + std::to_string(dia) + ", 1)";
}

// An itinerary row of the employee's plan from 202401: tickets on the weekday (1 = Sunday).
std::string Itinerario(int col, int iti, int dia, int qtd) {
    return "insert into KRHF_EMP_TITICOL (BDCODEMP, BDCODCOL, BDREFITF, BDCODITI, BDDIASEMITF, BDHORARIOITF, "
           "BDQTDITF) values (1, " + std::to_string(col) + ", 202401, " + std::to_string(iti) + ", " +
           std::to_string(dia) + ", '07:00:00', " + std::to_string(qtd) + ")";
}

// The employee's schedule link of kind 0 (weekly) or 1 (the rotation of prRevezamento from prInicio).
std::string Vinculo(int col, int tipo, int revezamento, const std::string& inicio) {
    return "insert into KRH_EMP_TCOL_VINCDIA (BDCODEMP, BDCODCOL, BDDATACOL, BDCODPQUA, BDCODQH, BDTIPOESCALA, "
           "BDCODREVEZAMENTO, BDDATAINICIALESCALA) values (1, " + std::to_string(col) + ", '01/01/2020', 1, 1, " +
           std::to_string(tipo) + ", " + std::to_string(revezamento) + ", " +
           (inicio.empty() ? std::string("null") : "'" + inicio + "'") + ")";
}

}  // namespace

class ParserRHValesTest : public ParserRHFixture {
protected:
    void SetUp() override {
        // April 2024 starts on a Monday and has 22 weekdays; the transport voucher closes on the
        // 20th. Employee 1 has a national holiday on Wednesday 10/04 and an unjustified absence on
        // Friday 12/04; employee 2 is admitted on the 16th. One meal voucher of 20.00 each weekday
        // Monday to Friday. Itineraries 3 and 4 cost 4.50 and 5.00 a ticket.
        std::vector<std::string> s = EmpresaRH(", BDFECHAVTEMP", ", 20");
        for (const std::string& l :
             {ColaboradorRH(1, "01/10/2020"), ColaboradorRH(2, "04/16/2024"), ColaboradorRH(3, "01/10/2020"),
              ColaboradorRH(4, "01/10/2020"),
              std::string("insert into TFERIADOS (BDCODFER, BDDATAFER, BDDESCFERI) values (1, '04/10/2024', 'Feriado')"),
              std::string("insert into KRH_EMP_TFALTAS_ITENS (BDCODEMP, BDCODCOL, BDREFFAL, BDDATAFAL, BDTIPOFAL, "
                          "BDHORASFAL, BDTIPODSRFAL, BDTIPODESCFAL, BDINDEVIDAFAL, BDCODTIPO) values (1, 1, 202404, "
                          "'04/12/2024', 1, 1, 0, 0, 'FALSE', 203)"),
              std::string("insert into KRHF_BASE_TCONVREFEICAO (BDCODCONVREF, BDDESC, BDVALUNI) values (1, 'Refeição', 20)"),
              std::string("insert into KRHF_BASE_TCONVREFEICAO (BDCODCONVREF, BDDESC, BDVALUNI) values (2, 'Cesta', 25)"),
              std::string("insert into KRHF_BASE_TITINERARIOS (BDCODITI, BDDESCITI, BDVALITI) values (3, 'Linha 3', 4.5)"),
              std::string("insert into KRHF_BASE_TITINERARIOS (BDCODITI, BDDESCITI, BDVALITI) values (4, 'Linha 4', 5)")})
            s.push_back(l);
        for (int col : {1, 2})
            for (int dia = 2; dia <= 6; ++dia) s.push_back(Link(col, dia));   // Monday to Friday
        Script(s);
    }
    std::vector<std::string> TabelasExtras() const override {
        return {"KRHF_BASE_TCONVREFEICAO", "KRHF_EMP_TCONVREFCOL", "KRHF_BASE_TITINERARIOS", "KRHF_EMP_TITICOL",
                "KRHF_EMP_TAPVALREF", "KRHF_EMP_TAPVALTRANS"};
    }
};

TEST_F(ParserRHValesTest, MealQuantitiesPerWeekdayLessHolidayAbsenceAndAdmission) {
    struct Caso {
        const char* Nome;
        int Col;
        int Quantidade;
    };
    const Caso casos[] = {{"a holiday and an absence", 1, 20}, {"admitted on the 16th", 2, 11}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.Nome);
        Calculo k;
        Carrega(k, 202404, c.Col);
        if (HasFatalFailure()) return;
        TClientDataSet cds;
        k.Parser->SetApuracaoValeRefeicao(&cds);
        ASSERT_EQ(cds.RecordCount(), 1);
        cds.First();
        EXPECT_EQ(cds.FieldByName("BDCODCONVREF").AsInteger(), 1);
        EXPECT_EQ(cds.FieldByName("BDCOMPETENCIA").AsInteger(), 202404);
        EXPECT_EQ(cds.FieldByName("BDQUANTIDADE").AsCurrency(), Currency(c.Quantidade));
        EXPECT_EQ(cds.FieldByName("BDPERIODO").AsString(), "0104202430042024");
        EXPECT_EQ(k.Parser->FReferencia, 202404);
        EXPECT_EQ(AvaliaRH(*k.Parser, "valref", 202404).AsCurrency(), Currency(20 * c.Quantidade));
        EXPECT_EQ(AvaliaRH(*k.Parser, "valrefdia", 202404).AsCurrency(), Currency(20));
    }
}

TEST_F(ParserRHValesTest, APeriodAcrossMonthsLeavesTheCompetenceAsItWas) {
    Calculo k;
    Carrega(k, 202404, 1);
    if (HasFatalFailure()) return;
    TClientDataSet cds;
    k.Parser->SetApuracaoValeRefeicao(&cds, EncodeDate(2024, 4, 5), EncodeDate(2024, 3, 25));
    EXPECT_EQ(k.Parser->FReferencia, 202404);
    EXPECT_EQ(k.Parser->FMesCalc, 4);
}

TEST_F(ParserRHValesTest, TransportWithoutScheduleRowsIsZero) {
    Calculo k;
    Carrega(k, 202404, 1);
    if (HasFatalFailure()) return;
    TClientDataSet cds;
    k.Parser->SetApuracaoValeTransporte(&cds);
    EXPECT_TRUE(cds.IsEmpty());
    EXPECT_EQ(cds.FieldIndex("BDPERIODO"), -1);
    EXPECT_GE(cds.FieldIndex("BDCODITI"), 0);
    EXPECT_EQ(AvaliaRH(*k.Parser, "valtrans", 202404).AsCurrency(), Currency());
}

TEST_F(ParserRHValesTest, StoredTalliesComeBeforeTheCalendar) {
    // Employee 1's stored tallies of April (the assessed rows, kind 1): 22 vouchers of agreement 2
    // at 25.00 and 40 tickets of itinerary 3 at 4.50; rows of kind 0 and of another month are not
    // the payroll's. Employee 2 has none, so the calendar and the agreement links decide.
    Script({"insert into KRHF_EMP_TAPVALREF (BDCODEMP, BDCODCOL, BDCOMPETENCIA, BDTPAPURACAO, BDCODCONVREF, "
            "BDQUANTIDADE) values (1, 1, 202404, 1, 2, 22)",
            "insert into KRHF_EMP_TAPVALREF (BDCODEMP, BDCODCOL, BDCOMPETENCIA, BDTPAPURACAO, BDCODCONVREF, "
            "BDQUANTIDADE) values (1, 1, 202404, 0, 1, 99)",
            "insert into KRHF_EMP_TAPVALREF (BDCODEMP, BDCODCOL, BDCOMPETENCIA, BDTPAPURACAO, BDCODCONVREF, "
            "BDQUANTIDADE) values (1, 1, 202403, 1, 1, 99)",
            "insert into KRHF_EMP_TAPVALTRANS (BDCODEMP, BDCODCOL, BDCOMPETENCIA, BDTPAPURACAO, BDCODITI, "
            "BDQUANTIDADE) values (1, 1, 202404, 1, 3, 40)",
            "insert into KRHF_EMP_TAPVALTRANS (BDCODEMP, BDCODCOL, BDCOMPETENCIA, BDTPAPURACAO, BDCODITI, "
            "BDQUANTIDADE) values (1, 1, 202404, 0, 4, 99)"});
    const struct Caso {
        const char* Nome;
        int Col;
        double ValRef, ValRefDia, ValTrans;
    } casos[] = {
        {"stored", 1, 550, 25, 180},
        {"computed", 2, 220, 20, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.Nome);
        Calculo k;
        Carrega(k, 202404, c.Col);
        if (HasFatalFailure()) return;
        EXPECT_EQ(AvaliaRH(*k.Parser, "valref", 202404).AsCurrency(), Currency(c.ValRef));
        EXPECT_EQ(AvaliaRH(*k.Parser, "valrefdia", 202404).AsCurrency(), Currency(c.ValRefDia));
        EXPECT_EQ(AvaliaRH(*k.Parser, "valtrans", 202404).AsCurrency(), Currency(c.ValTrans));
    }
}

TEST_F(ParserRHValesTest, TransportPeriodByTheVoucherClosingDay) {
    // A weekly schedule and one ticket of itinerary 3 Monday to Friday. The period runs from
    // 21/03 to 20/04/2024: 7 weekdays of March and 15 of April, less the holiday 10/04 and the
    // Friday of the month's unjustified absence.
    std::vector<std::string> s = {Vinculo(1, 0, 0, "")};
    for (int dia = 2; dia <= 6; ++dia) s.push_back(Itinerario(1, 3, dia, 1));
    Script(s);
    Calculo k;
    Carrega(k, 202404, 1);
    if (HasFatalFailure()) return;
    TClientDataSet cds;
    k.Parser->SetApuracaoValeTransporte(&cds);
    ASSERT_EQ(cds.RecordCount(), 1);
    cds.First();
    EXPECT_EQ(cds.FieldByName("BDCODITI").AsInteger(), 3);
    EXPECT_EQ(cds.FieldByName("BDCOMPETENCIA").AsInteger(), 202404);
    EXPECT_EQ(cds.FieldByName("BDQUANTIDADE").AsCurrency(), Currency(20));
    EXPECT_EQ(AvaliaRH(*k.Parser, "valtrans", 202404).AsCurrency(), Currency(90));
}

TEST_F(ParserRHValesTest, RotationTicketsByTheWorkedDaysOfTheRotation) {
    // Employee 3 works one day and rests one from 01/03/2024: in April the even days are worked,
    // 02/04 to 20/04 within the period (10 days, the holiday 10/04 among them); the worked days of
    // March in the period (21/03 to 31/03) belong to neither the competence nor the period's end.
    // Two tickets of itineraries 3 and 4 every weekday. Employee 4 works two days and rests one
    // from 01/04/2024: 14 worked days up to the 20th.
    std::vector<std::string> s = {
        "insert into KRH_CAD_TIPOREVEZAMENTO (BDCODREVEZAMENTO, BDDESCRICAO, BDTIPOREVEZAMENTO, BDTRABALHA, BDFOLGA) "
        "values (1, '1x1', 1, '1', '1')",
        "insert into KRH_CAD_TIPOREVEZAMENTO (BDCODREVEZAMENTO, BDDESCRICAO, BDTIPOREVEZAMENTO, BDTRABALHA, BDFOLGA) "
        "values (2, '2x1', 1, '2', '1')",
        Vinculo(3, 1, 1, "03/01/2024"), Vinculo(4, 1, 2, "04/01/2024")};
    for (int col : {3, 4})
        for (int iti : {3, 4})
            for (int dia = 1; dia <= 7; ++dia) s.push_back(Itinerario(col, iti, dia, 2));
    Script(s);
    const std::string wItinerarios =
        "select distinct(I.BDCODITI) from KRHF_EMP_TITICOL I where I.BDCODEMP = 1 and I.BDCODCOL = 3 and "
        "I.BDREFITF = (select max(BDREFITF) from KRHF_EMP_TITICOL where BDCODEMP = I.BDCODEMP and BDCODCOL = "
        "I.BDCODCOL and BDREFITF <= 202404)";
    Calculo k;
    Carrega(k, 202404, 3);
    if (HasFatalFailure()) return;
    TParserFormulaRH& p = *k.Parser;
    TClientDataSet cds;
    {
        SQLGravado sql;
        p.SetApuracaoValeTransporte(&cds);
        bool rodou = false;
        for (const std::string& t : sql.Textos()) rodou = rodou || t == wItinerarios;
        EXPECT_TRUE(rodou);
    }
    ASSERT_EQ(cds.RecordCount(), 2);
    for (cds.First(); !cds.Eof(); cds.Next()) {
        SCOPED_TRACE(cds.FieldByName("BDCODITI").AsInteger());
        EXPECT_EQ(cds.FieldByName("BDQUANTIDADE").AsCurrency(), Currency(20));
        EXPECT_EQ(cds.FieldByName("BDCOMPETENCIA").AsInteger(), 202404);
        EXPECT_EQ(cds.FieldByName("BDTPAPURACAO").AsInteger(), 0);
    }
    // The rotation lists are dropped once the tickets are counted.
    EXPECT_FALSE(p.FListasTrabalhoFolgaEscala);
    EXPECT_EQ(AvaliaRH(p, "valtrans", 202404).AsCurrency(), Currency(20 * 4.5 + 20 * 5));

    // Lists another formula built for employee 3 do not price employee 4's tickets.
    TDateTime_QEV fim(nullptr, EncodeDate(2024, 4, 30).Val);
    ASSERT_NE(p.fGetListaTrabalhoFolgaEscala(202404, &fim, &fim), nullptr);
    ASSERT_TRUE(k.Col->SearchKey("BDCODEMP;BDCODCOL", {Variant(1), Variant(4)}));
    p.SetApuracaoValeTransporte(&cds);
    ASSERT_EQ(cds.RecordCount(), 2);
    for (cds.First(); !cds.Eof(); cds.Next()) EXPECT_EQ(cds.FieldByName("BDQUANTIDADE").AsCurrency(), Currency(28));
}
