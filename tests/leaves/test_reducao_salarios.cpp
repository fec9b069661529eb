// Reduced salaries of the emergency programme: the salary history rewritten with the reduced
// salary during each agreement, a month's value proportioned between reduced and full days (from
// its own query, from the month's set and for a complementary payroll) and the days of an
// employee's other agreements.
#include <gtest/gtest.h>

#include <memory>

#include "framework/uClientDataSetMem.h"
#include "framework/uDateTime_QEV.h"
#include "leaves/EstabilidadeTest.h"
#include "leaves/uKRH_EMP_TREDUCAOCOLDBMGR.h"

using namespace ondrel;
using namespace ondrel::test;

namespace {

std::string AcordoSal(int col, const std::string& ini, const std::string& fim, const std::string& perc,
                      const std::string& redsal = "TRUE", const std::string& redjor = "FALSE",
                      const std::string& mes = "0", const std::string& dia = "0", int codMas = 0) {
    return "insert into KRH_EMP_TREDUCAOCOL (BDCODEMP, BDCODCOL, BDDATAINIREDSAL, BDDATAFIMREDSAL, BDPERCREDSAL, "
           "BDREDSAL, BDREDJOR, BDMESREDSAL, BDDIAREDSAL, BDCODMAS) values (1, " +
           IntToStr(col) + ", '" + ini + "', " + (fim.empty() ? std::string("null") : "'" + fim + "'") + ", " + perc +
           ", '" + redsal + "', '" + redjor + "', " + mes + ", " + dia + ", " + IntToStr(codMas) + ")";
}

class ReducaoSalariosTest : public EstabilidadeTest {
protected:
    void TearDown() override {
        Script({"delete from KRH_EMP_THIST_AUM"});
        EstabilidadeTest::TearDown();
    }
    // The salary history as the salary-history report builds it.
    static std::unique_ptr<TClientDataSetMem> Historico() {
        auto h = std::make_unique<TClientDataSetMem>();
        for (const char* c : {"BDCODEMP", "BDCODCOL", "BDCODEMPORIG", "BDCODCOLORIG", "BDCODMAS", "BDTIPOCOL"})
            h->AddFieldDef(c, ftInteger);
        for (const char* c : {"BDDATAEFEITO", "BDDATACOL"}) h->AddFieldDef(c, ftDate);
        for (const char* c : {"BDSALBASECOL", "BDSALINICOL", "BDSALBASEANT"}) h->AddFieldDef(c, ftCurrency);
        for (const char* c : {"BDDESCMAS", "BDDESCTFUC", "BDNOMCOL", "BDSALREDUZIDO", "BDTROCATIPO"})
            h->AddFieldDef(c, ftString, 60);
        h->CreateDataSet();
        h->SetIndexFieldNames("BDCODEMP;BDCODCOL;BDDATAEFEITO");
        return h;
    }
    static void Linha(TClientDataSetMem* h, int col, TDateTime efeito, double sal, int mas = 0) {
        h->Append();
        h->FieldByName("BDCODEMP").SetAsInteger(1);
        h->FieldByName("BDCODCOL").SetAsInteger(col);
        h->FieldByName("BDDATAEFEITO").SetAsDateTime(efeito);
        h->FieldByName("BDDATACOL").SetAsDateTime(efeito);
        h->FieldByName("BDSALBASECOL").SetAsCurrency(Currency(sal));
        h->FieldByName("BDCODMAS").SetAsInteger(mas);
        h->FieldByName("BDDESCTFUC").SetAsString("Auxiliar");
        h->FieldByName("BDSALREDUZIDO").SetAsString("FALSE");
        h->Post();
    }
    // "effect salary reduced [previous]" per row of the employee.
    static std::vector<std::string> Linhas(TClientDataSetMem* h, int col) {
        std::vector<std::string> v;
        for (h->First(); !h->Eof(); h->Next()) {
            if (h->FieldByName("BDCODCOL").AsInteger() != col) continue;
            std::string s = DateToStr(h->FieldByName("BDDATAEFEITO").AsDateTime()) + " " +
                            CurrToStrDot(h->FieldByName("BDSALBASECOL").AsCurrency()) + " " +
                            h->FieldByName("BDSALREDUZIDO").AsString();
            if (!h->FieldByName("BDSALBASEANT").IsNull())
                s += " " + CurrToStrDot(h->FieldByName("BDSALBASEANT").AsCurrency());
            v.push_back(s);
        }
        return v;
    }
};

}  // namespace

TEST_F(ReducaoSalariosTest, HistoryWithARaiseInsideTheAgreement) {
    // Employee 1: 2000 from 01/01/2020, a raise to 2400 on 01/05/2020 inside the agreement of
    // 01/04/2020 to 30/06/2020 (25 %), and 3000 from 01/08/2020, after it. Employee 2 (hourly)
    // has an agreement too and is left as it is. Employee 3 already has both added rows.
    Script({AcordoSal(1, "04/01/2020", "06/30/2020", "25", "TRUE", "FALSE", "0", "0", 7),
            AcordoSal(2, "04/01/2020", "06/30/2020", "25"), AcordoSal(3, "04/01/2020", "06/30/2020", "50"),
            "insert into KRHF_EMP_TCOL_CALC (BDCODEMP, BDCODCOL, BDREFCOL, BDTIPOCOL) values (1, 2, 200001, 2)",
            "insert into KRH_BASE_TMOTAUMSAL (BDCODMAS, BDDESCMAS) values (7, 'Redução MP 936')"});
    auto h = Historico();
    Linha(h.get(), 1, EncodeDate(2020, 1, 1), 2000);
    Linha(h.get(), 1, EncodeDate(2020, 5, 1), 2400, 3);
    Linha(h.get(), 1, EncodeDate(2020, 8, 1), 3000);
    Linha(h.get(), 2, EncodeDate(2020, 1, 1), 40);
    Linha(h.get(), 3, EncodeDate(2020, 1, 1), 1000);
    Linha(h.get(), 3, EncodeDate(2020, 4, 1), 500);
    Linha(h.get(), 3, EncodeDate(2020, 7, 1), 1000);
    TComponent o;
    TKRH_EMP_TREDUCAOCOLMGR* m = TKRH_EMP_TREDUCAOCOLMGR::CreateMgr(&o, false);
    m->AjustaSalarios_Reducao(h.get(), "BDCODEMP = 1", "");
    EXPECT_EQ(Linhas(h.get(), 1), (std::vector<std::string>{"01/01/2020 2000 FALSE", "01/04/2020 1500 TRUE 2000",
                                                            "01/05/2020 1800 TRUE", "01/07/2020 2400 FALSE 2000",
                                                            "01/08/2020 3000 FALSE"}));
    EXPECT_EQ(Linhas(h.get(), 2), (std::vector<std::string>{"01/01/2020 40 FALSE"}));
    // Employee 3's own rows of the first day and the day after stay single (the April one, taking
    // effect inside the first month, is reduced again as a raise).
    EXPECT_EQ(Linhas(h.get(), 3), (std::vector<std::string>{"01/01/2020 1000 FALSE", "01/04/2020 250 TRUE",
                                                            "01/07/2020 1000 FALSE"}));
    // The added rows carry the agreement's reason, origin and the "False" type change; the
    // day after restores the raise with its own reason.
    ASSERT_TRUE(h->Locate("BDCODCOL;BDDATAEFEITO", {Variant(1), Variant(EncodeDate(2020, 4, 1))}));
    EXPECT_EQ(h->FieldByName("BDCODMAS").AsInteger(), 7);
    EXPECT_EQ(h->FieldByName("BDDESCMAS").AsString(), "Redução MP 936");
    EXPECT_EQ(h->FieldByName("BDCODCOLORIG").AsInteger(), 1);
    EXPECT_EQ(h->FieldByName("BDTROCATIPO").AsString(), "False");
    EXPECT_EQ(h->FieldByName("BDDESCTFUC").AsString(), "Auxiliar");
    ASSERT_TRUE(h->Locate("BDCODCOL;BDDATAEFEITO", {Variant(1), Variant(EncodeDate(2020, 7, 1))}));
    EXPECT_EQ(h->FieldByName("BDCODMAS").AsInteger(), 3);
    ASSERT_TRUE(h->Locate("BDCODCOL;BDDATAEFEITO", {Variant(1), Variant(EncodeDate(2020, 5, 1))}));
    EXPECT_EQ(h->FieldByName("BDCODMAS").AsInteger(), 7);
}

TEST_F(ReducaoSalariosTest, HistoryRowInTheAgreementsLastMonth) {
    // 2000 from 01/01/2020; 3100 from 10/06/2020, in the last month of the agreement ending
    // 20/06/2020 (30 %): the days before the 20th at 3100 and the 11 from it at 2170, each part
    // rounded to cents.
    Script({AcordoSal(1, "04/01/2020", "06/20/2020", "30")});
    auto h = Historico();
    Linha(h.get(), 1, EncodeDate(2020, 1, 1), 2000);
    Linha(h.get(), 1, EncodeDate(2020, 6, 10), 3100);
    TComponent o;
    TKRH_EMP_TREDUCAOCOLMGR* m = TKRH_EMP_TREDUCAOCOLMGR::CreateMgr(&o, false);
    m->AjustaSalarios_Reducao(h.get(), "BDCODEMP = 1", "BDCODCOL = 1");
    EXPECT_EQ(h->RecNo(), 1);
    // R2(19 x 3100 / 30) + R2(2170 / 30 x 11) = 1963.33 + 795.67.
    EXPECT_EQ(Linhas(h.get(), 1), (std::vector<std::string>{"01/01/2020 2000 FALSE", "01/04/2020 1400 TRUE 2000",
                                                            "10/06/2020 2759 TRUE", "21/06/2020 3100 FALSE 2000"}));
}

TEST_F(ReducaoSalariosTest, MonthValues) {
    // Salary 3100, monthly hours 220, daily hours 8; D 30, C 30 unless the case says otherwise.
    Script({"insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDCONTRCOL, BDDATAADMCOL) values (1, 1, 0, '01/10/2015')",
            "insert into KRH_EMP_TCOLCON_CALCDIA (BDCODEMP, BDCODCOL, BDDATACOL, BDSALBASECOL) values (1, 1, '01/01/2024', "
            "3100)",
            "insert into KRHF_EMP_TCOL_CALC (BDCODEMP, BDCODCOL, BDREFCOL, BDHORASMENSAISCOL, BDHORASDIARIASCOL) values "
            "(1, 1, 202001, 220, 8)"});
    struct Caso {
        const char* Nome;
        std::string Acordo;
        double C;
        bool RedSal, HorasMensais;
        Currency Valor;
    } casos[] = {
        {"1st to the last day, C 30 in a 31-day month", AcordoSal(1, "03/01/2024", "03/31/2024", "25"), 30, true,
         false, 2325},
        {"ends on the 31st, began earlier", AcordoSal(1, "02/15/2024", "03/31/2024", "25"), 30, true, false, 2325},
        {"10th to 20th", AcordoSal(1, "03/10/2024", "03/20/2024", "25"), 30, true, false,
         Currency(11 * 2325.0 / 30) + Currency(3100.0 / 30 * 19)},
        {"ends on the 10th, began earlier", AcordoSal(1, "02/15/2024", "03/10/2024", "50"), 30, true, false,
         Currency(10 * 1550.0 / 30) + Currency(3100.0 / 30 * 20)},
        {"from the 21st, open", AcordoSal(1, "03/21/2024", "", "50"), 30, true, false,
         Currency(10 * 1550.0 / 30) + Currency(3100.0 / 30 * 20)},
        {"only the hours reduced, salary asked", AcordoSal(1, "03/01/2024", "03/31/2024", "25", "FALSE", "TRUE", "165",
                                                           "6"),
         30, true, false, 0},
        {"monthly hours", AcordoSal(1, "03/10/2024", "03/20/2024", "25", "FALSE", "TRUE", "165", "6"), 30, false, true,
         Currency(11 * 165.0 / 30) + Currency(220.0 / 30 * 19)},
        {"daily hours", AcordoSal(1, "03/01/2024", "03/31/2024", "25", "FALSE", "TRUE", "165", "6"), 30, false, false,
         6},
    };
    TComponent o;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.Nome);
        Script({"delete from KRH_EMP_TREDUCAOCOL", c.Acordo});
        TKRH_EMP_TREDUCAOCOLMGR* m = TKRH_EMP_TREDUCAOCOLMGR::CreateMgr(&o, false);
        EXPECT_EQ(m->GetReducaoProporcionalizada(1, 1, 202403, Currency(30), Currency(c.C), c.RedSal, c.HorasMensais),
                  c.Valor);
    }
    TKRH_EMP_TREDUCAOCOLMGR* m = TKRH_EMP_TREDUCAOCOLMGR::CreateMgr(&o, false);
    EXPECT_EQ(m->GetReducaoProporcionalizada(1, 1, 202405, Currency(30), Currency(30), true, false), Currency(-1));

    // From the month's set: another employee's rows only give 0, not -1.
    Script({"delete from KRH_EMP_TREDUCAOCOL", AcordoSal(1, "03/10/2024", "03/20/2024", "25"),
            "insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDCONTRCOL, BDDATAADMCOL) values (1, 2, 0, '01/10/2015')",
            AcordoSal(2, "03/01/2024", "03/31/2024", "25")});
    const TDateTime_QEV ini(nullptr, EncodeDate(2024, 3, 1).Val), fim(nullptr, EncodeDate(2024, 3, 31).Val);
    m->Select_Calculo("BDCODEMP = 1", "BDCODCOL = 2", &ini, &fim);
    EXPECT_EQ(m->GetReducaoProporcionalizada(1, 1, 202403, Currency(30), Currency(30), true, false), Currency(0));
    m->Select_Calculo("BDCODEMP = 1", "", &ini, &fim);
    EXPECT_EQ(m->GetReducaoProporcionalizada(1, 1, 202403, Currency(30), Currency(30), true, false),
              Currency(11 * 2325.0 / 30) + Currency(3100.0 / 30 * 19));
}

TEST_F(ReducaoSalariosTest, ComplementaryMonthValueWithTheRaiseHistory) {
    // The salary record of 01/01/2024 (3100) is the one in force at the agreement's end; a raise
    // to 3300 recorded on that date counts instead.
    Script({"insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDCONTRCOL, BDDATAADMCOL) values (1, 1, 0, '01/10/2015')",
            "insert into KRH_EMP_TCOLCON_CALCDIA (BDCODEMP, BDCODCOL, BDDATACOL, BDDATAEFEITO, BDSALBASECOL) values (1, "
            "1, '01/01/2024', '01/01/2024', 3100)",
            "insert into KRH_EMP_TCOLCON_CALCDIA (BDCODEMP, BDCODCOL, BDDATACOL, BDDATAEFEITO, BDSALBASECOL) values (1, "
            "1, '05/01/2024', '05/01/2024', 5000)",
            "insert into KRH_EMP_THIST_AUM (BDCODEMP, BDCODCOL, BDDATAHAUM, BDDATAEFEITOHAUM, BDCODHAUM, "
            "BDSALBASEHAUM) values (1, 1, '01/01/2024', '01/01/2024', 1, 3300)",
            AcordoSal(1, "02/15/2024", "03/31/2024", "50")});
    TComponent o;
    TKRH_EMP_TREDUCAOCOLMGR* m = TKRH_EMP_TREDUCAOCOLMGR::CreateMgr(&o, false);
    // Ends on the 31st: 31 days at the reduced value whatever C is, nothing left at full value.
    EXPECT_EQ(m->GetReducaoProporcionalizadaComplementar(1, 1, 202403, Currency(30), Currency(30), true, false),
              Currency(31 * 1650.0 / 30));
    // An open agreement is never found.
    Script({"delete from KRH_EMP_TREDUCAOCOL", AcordoSal(1, "02/15/2024", "", "50")});
    EXPECT_EQ(m->GetReducaoProporcionalizadaComplementar(1, 1, 202403, Currency(30), Currency(30), true, false),
              Currency(-1));
}

TEST_F(ReducaoSalariosTest, DaysOfTheOtherAgreements) {
    Script({AcordoSal(1, "04/01/2020", "04/30/2020", "25"), AcordoSal(1, "06/01/2020", "06/15/2020", "25"),
            AcordoSal(1, "07/01/2020", "", "25"), AcordoSal(1, "09/01/2020", "", "25")});
    TComponent o;
    TKRH_EMP_TREDUCAOCOLMGR* m = TKRH_EMP_TREDUCAOCOLMGR::CreateMgr(&o, false);
    // 30 + 15, the open one of July up to 31/07, the open one of September not yet begun.
    EXPECT_EQ(m->QtdDiasReducao("1", "1", "'08/01/2020'"), Currency(76));
    EXPECT_EQ(m->QtdDiasReducao("1", "1", "06/01/2020"), Currency(30));
    for (const auto& [emp, col, data] : std::vector<std::tuple<std::string, std::string, std::string>>{
             {"1 or 1=1", "1", "08/01/2020"}, {"1", "x", "08/01/2020"}, {"1", "1", "08/01/2020' or '1'='1"}}) {
        SCOPED_TRACE(emp + "|" + col + "|" + data);
        EXPECT_THROW(m->QtdDiasReducao(emp, col, data), EConvertError);
    }
}
