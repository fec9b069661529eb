// Meal and transport vouchers of the HR parser on a month loaded the way the payroll loads it:
// quantities per weekday less a holiday and an absence, admission mid-month, the transport
// period by the voucher closing day, and no schedule rows.
#include <gtest/gtest.h>

#include "calc/uRHCOLAB_CONTR.h"
#include "core/uUtil_RH.h"
#include "framework/DBClient.h"
#include "framework/DateUtils.h"
#include "framework/uObjectDAO.h"
#include "leaves/LeavesTest.h"
#include "parser/uParserRH.h"

using namespace ondrel;
using namespace ondrel::test;

namespace {

class TContextoComParser : public TRHCOLAB_CONTR {
public:
    using TRHCOLAB_CONTR::TRHCOLAB_CONTR;
    TParserFormulaQEV* GetParser() override { return new TParserFormulaRH(nullptr); }
};

std::string Link(int col, int dia) {
    return "insert into KRHF_EMP_TCONVREFCOL (BDCODEMP, BDCODCOL, BDCODCONVREF, BDREFCONVREF, BDDIASEMCONVREF, "
           "BDQTDCONVREF) values (1, " + std::to_string(col) + ", 1, 202401, " + std::to_string(dia) + ", 1)";
}

}  // namespace

class ParserRHValesTest : public DbTest {
protected:
    void SetUp() override {
        // April 2024 starts on a Monday and has 22 weekdays. Employee 1 has a national holiday on
        // Wednesday 10/04 and an unjustified absence on Friday 12/04; employee 2 is admitted on
        // the 16th. One meal voucher of 20.00 each weekday Monday to Friday.
        std::vector<std::string> s = {
            "insert into TEMPRESAS (BDCODEMP, BDNOMEMP, BDFECHAMESEMP) values (1, 'Empresa', 31)",
            "insert into TEMPRESAS_REF (BDCODEMP, BDREFEMP) values (1, 202001)",
            "insert into KRHF_BASE_TEMPCALC (BDCODEMP, BDREFEMP, BDFECHAMESEMP, BDFECHAVTEMP) values (1, 202001, 31, 20)",
            "insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDCONTRCOL, BDDATAADMCOL) values (1, 1, 0, '01/10/2020')",
            "insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDCONTRCOL, BDDATAADMCOL) values (1, 2, 0, '04/16/2024')",
            "insert into TFERIADOS (BDCODFER, BDDATAFER, BDDESCFERI) values (1, '04/10/2024', 'Feriado')",
            "insert into KRH_EMP_TFALTAS_ITENS (BDCODEMP, BDCODCOL, BDREFFAL, BDDATAFAL, BDTIPOFAL, BDHORASFAL, "
            "BDTIPODSRFAL, BDTIPODESCFAL, BDINDEVIDAFAL, BDCODTIPO) values (1, 1, 202404, '04/12/2024', 1, 1, 0, 0, "
            "'FALSE', 203)",
            "insert into KRHF_BASE_TCONVREFEICAO (BDCODCONVREF, BDDESC, BDVALUNI) values (1, 'Refeição', 20)"};
        for (int col : {1, 2})
            for (int dia = 1; dia <= 5; ++dia) s.push_back(Link(col, dia));
        Script(s);
    }
    void TearDown() override {
        Script({"delete from KRH_EMP_TCOLCON", "delete from KRHF_BASE_TEMPCALC", "delete from TEMPRESAS_REF",
                "delete from TEMPRESAS", "delete from TFERIADOS", "delete from KRH_EMP_TFALTAS_ITENS",
                "delete from KRHF_BASE_TCONVREFEICAO", "delete from KRHF_EMP_TCONVREFCOL"});
    }
    struct Calculo {
        TComponent Dono;
        TRHCOLAB_CONTR* Col = nullptr;
        TParserFormulaRH* Parser = nullptr;
    };
    void Carrega(Calculo& k, int prCol) {
        k.Col = TRHCOLAB_CONTR::CreateCalc<TContextoComParser>(&k.Dono);
        TTabelasCalculo tab;
        TParCalculo par;
        par.wFiltraRescisoes = par.wFiltraTransferencias = 99;
        k.Col->Select_Calc(&k.Dono, 202404, "BDCODEMP = 1", "", "", "", "", "", &tab, &par, "", "", false, false,
                           nullptr, 0);
        ASSERT_TRUE(k.Col->SearchKey("BDCODEMP;BDCODCOL", {Variant(1), Variant(prCol)}));
        k.Parser = dynamic_cast<TParserFormulaRH*>(k.Col->Parser());
        ASSERT_NE(k.Parser, nullptr);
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
        Carrega(k, c.Col);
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
        EXPECT_EQ(k.Parser->Execute("valref", 1, "202404", "", "", 0, "", nullptr).AsCurrency(),
                  Currency(20 * c.Quantidade));
        EXPECT_EQ(k.Parser->Execute("valrefdia", 1, "202404", "", "", 0, "", nullptr).AsCurrency(), Currency(20));
    }
}

TEST_F(ParserRHValesTest, APeriodAcrossMonthsLeavesTheCompetenceAsItWas) {
    Calculo k;
    Carrega(k, 1);
    if (HasFatalFailure()) return;
    TClientDataSet cds;
    k.Parser->SetApuracaoValeRefeicao(&cds, EncodeDate(2024, 4, 5), EncodeDate(2024, 3, 25));
    EXPECT_EQ(k.Parser->FReferencia, 202404);
    EXPECT_EQ(k.Parser->FMesCalc, 4);
}

TEST_F(ParserRHValesTest, TransportWithoutScheduleRowsIsZero) {
    Calculo k;
    Carrega(k, 1);
    if (HasFatalFailure()) return;
    TClientDataSet cds;
    k.Parser->SetApuracaoValeTransporte(&cds);
    EXPECT_TRUE(cds.IsEmpty());
    EXPECT_EQ(cds.FieldIndex("BDPERIODO"), -1);
    EXPECT_GE(cds.FieldIndex("BDCODITI"), 0);
    EXPECT_EQ(k.Parser->Execute("valtrans", 1, "202404", "", "", 0, "", nullptr).AsCurrency(), Currency());
}
