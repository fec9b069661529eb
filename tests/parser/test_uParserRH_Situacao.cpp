// The situation days of the HR parser over small fixtures: maternity across two competences, a
// certificate and its leave with and without the thirty-day rule and in a 13th salary, the
// thirty-day rule against vacation days, COVID-19 isolation across months (its statement compared
// and run), the waiting period, counts filtered by situation codes and the one-day tests.
#include <gtest/gtest.h>

#include "core/uControlesRH.h"
#include "framework/DateUtils.h"
#include "parser/ParserRHFixture.h"
#include "parser/uListaFormulaCalc.h"

using namespace ondrel;
using namespace ondrel::test;

namespace {

// A situation type of the catalogue: code, group, subgroup, waiting days.
std::string Tipo(int cod, int grupo, int sub, int carencia) {
    // The fourth argument is the waiting period stored on the type itself. "diascarenciasit"
    // answers from it: type 2 stores 15, and employee 2's case expects 15 whatever the dates of
    // the situation say.
    return "insert into KRH_BASE_TPREPSIT (BDCODSIT, BDDESCSIT, BDGRUPOSIT, BDSUBGRUPOSIT, BDCARENSIT) values (" +
           IntToStr(cod) + ", 'Tipo " + IntToStr(cod) + "', " + IntToStr(grupo) + ", " + IntToStr(sub) + ", " +
           IntToStr(carencia) + ")";
}

}  // namespace

// Each employee from 1 to 6 holds a scenario of its own, so a test picks its scenario by employee
// code. Adding a situation to an employee can change the totals of that employee's existing cases.
class ParserRHSituacaoTest : public ParserRHFixture {
protected:
    void SetUp() override {
        // The two fragments add a column and its value, hence the leading commas. The thirty-day
        // rule starts switched off; the table of counts rewrites it for each case.
        std::vector<std::string> s = EmpresaRH(", BDPROPSITEMP", ", 0");
        for (const std::string& t : {Tipo(1, 0, 0, 0), Tipo(2, 1, 0, 15), Tipo(3, 7, 0, 0), Tipo(4, 11, 0, 0),
                                     Tipo(5, 7, 0, 0), Tipo(7, 11, 0, 0), Tipo(8, 11, 0, 0)})
            s.push_back(t);
        // Date strings are month first, so this is 10 January 2019. Admission precedes the
        // earliest situation, 25/03/2020, so it cuts no count short.
        for (int col = 1; col <= 6; ++col) s.push_back(ColaboradorRH(col, "01/10/2019"));
        // 1: maternity from 10/03/2024, open.
        s.push_back(Situacao(1, 1, "03/10/2024", 1, "03/10/2024", ""));
        // 2: sickness, certificate 01..15/03, leave from 16/03, benefit not granted.
        s.push_back(Situacao(1, 2, "03/01/2024", 2, "03/01/2024", "",
                             ", BDDATAINIATESTADOAUX, BDDATAFIMATESTADOAUX, BDDATAINIAFASTAUX, BDBENEFDEFERIDO",
                             ", '03/01/2024', '03/15/2024', '03/16/2024', 'FALSE'"));
        // 3: unpaid leave the whole of March, with 10 vacation days in the month.
        s.push_back(Situacao(1, 3, "03/01/2024", 3, "03/01/2024", "03/31/2024"));
        // These ten days lie inside the month-long leave. Under the thirty-day rule the leave
        // counts 30 - 10 = 20 days; without the rule it keeps all 31.
        s.push_back("insert into KRH_EMP_TFERIAS (BDCODEMP, BDCODCOL, BDINIPERAQUISFE, BDCODFE, BDINIPERGOZOFE, "
                    "BDFIMPERGOZOFE, BDQTDGOZOFE) values (1, 3, '01/10/2023', 1, '03/01/2024', '03/10/2024', 10)");
        // 4: COVID-19 isolations.
        s.push_back(Situacao(1, 4, "03/25/2020", 4, "03/25/2020", "04/10/2020", ", BDCOVID19", ", 'TRUE'"));
        // The start date sits exactly on the inclusive lower bound of the statement checked in the
        // COVID-19 test, so moving it a day earlier would drop the row. It runs to 30/05, yet May
        // is expected to count only 3 days.
        s.push_back(Situacao(1, 6, "04/19/2020", 4, "04/19/2020", "05/30/2020", ", BDCOVID19", ", 'TRUE'"));
        // 5: waiting days from 01/03 (SEFIP) to the leave on 16/03.
        s.push_back(Situacao(1, 5, "03/01/2024", 5, "03/16/2024", ""));
        // 6: an isolation from 19/04/2020 and other situations of codes 4, 7 and 8.
        s.push_back(Situacao(1, 6, "03/01/2024", 4, "03/01/2024", "03/02/2024"));
        // The March situations of codes 4, 7 and 8 last 2, 3 and 4 days. Every combination has a
        // different sum, so a total shows which codes were counted: 9 is all three, 6 is codes 4
        // and 8.
        s.push_back(Situacao(1, 6, "03/05/2024", 7, "03/05/2024", "03/07/2024"));
        s.push_back(Situacao(1, 6, "03/11/2024", 8, "03/11/2024", "03/14/2024"));
        Script(s);
    }

    // The employee's parser bound to the situations (as the leave layer reads them for the
    // calculation), the vacation records and their slices.
    static void Monta(Calculo& k, int prCol, int prRef) {
        // The base method takes the competence before the employee, the reverse of this one. A
        // failed assertion leaves only this helper, so callers wrap the call in the same macro to
        // stop as well.
        ASSERT_NO_FATAL_FAILURE(ParserRHFixture::Monta(k, prRef, prCol));
        // The filter names only the company, so the result holds the situations of all six
        // employees and the counts depend on the parser keeping to its own.
        k.Parser->SetDaoSit(AbreSQL(&k.Dono,
                                    "select * from KRH_SP_DADOS_SITUACAO('BDCODEMP = 1', '', null, null) "
                                    "order by BDCODEMP, BDCODCOL, BDDATAINISIT"));
        k.Parser->FDAOFer = AbreSQL(&k.Dono, "select * from KRH_EMP_TFERIAS order by BDCODEMP, BDCODCOL");
        // SetUp inserts no slices, so the vacation figures here rest on the record of employee 3
        // alone.
        k.Parser->FDAOFerRef = AbreSQL(&k.Dono, "select * from KRH_EMP_TFERIASREF order by BDCODEMP, BDCODCOL");
    }
};

// Maternity from 10/03 gives 22 days in March. In April "diassitmat" counts that month's 30, while
// "diassit" runs on from the start: 22 + 30 = 52. The certificate fills 01 to 15/03 and the leave
// 16 to 31/03, so 15 + 16 = 31; the thirty-day rule takes one day off the leave, and a 13th salary
// drops the certificate but keeps the leave.
TEST_F(ParserRHSituacaoTest, CountsByCaseCompetencePayrollAndCompanyRule) {
    const struct Caso {
        const char* Descricao;
        int Col, Ref;
        bool Regra30;
        TTipoCalculoRH Tipo;
        const char* Formula;
        int Esperado;
    } casos[] = {
        {"maternity, first month", 1, 202403, false, tcalcFolhaNormal, "diassitmat", 22},
        {"maternity, first month", 1, 202403, false, tcalcFolhaNormal, "diassitmatmes", 22},
        {"maternity, first month", 1, 202403, false, tcalcFolhaNormal, "diassitmes", 22},
        {"maternity, first month", 1, 202403, false, tcalcFolhaNormal, "diassit", 22},
        {"maternity, next month", 1, 202404, false, tcalcFolhaNormal, "diassitmat", 30},
        {"maternity, next month", 1, 202404, false, tcalcFolhaNormal, "diassit", 52},
        {"certificate and leave", 2, 202403, false, tcalcFolhaNormal, "diassitauxdoe15dias", 15},
        {"certificate and leave", 2, 202403, false, tcalcFolhaNormal, "diassitauxdoe", 16},
        {"certificate and leave", 2, 202403, false, tcalcFolhaNormal, "diassitmes", 31},
        {"certificate and leave, 13th salary", 2, 202403, false, tcalc13Salario, "diassitauxdoe15dias", 0},
        {"certificate and leave, 13th salary", 2, 202403, false, tcalc13Salario, "diassitauxdoe", 16},
        {"certificate and leave, thirty days", 2, 202403, true, tcalcFolhaNormal, "diassitauxdoe", 15},
        {"certificate and leave, thirty days", 2, 202403, true, tcalcFolhaNormal, "diassitauxdoe15dias", 15},
        {"leave and vacation, thirty days", 3, 202403, true, tcalcFolhaNormal, "diassitlicsemvenc", 20},
        {"leave and vacation, no rule", 3, 202403, false, tcalcFolhaNormal, "diassitlicsemvenc", 31},
        {"leave in a later competence", 1, 202402, false, tcalcFolhaNormal, "diassitmat", 0},
        {"leave ended earlier", 3, 202404, false, tcalcFolhaNormal, "diassitlicsemvenc", 0},
        {"covid, first month counted", 4, 202004, false, tcalcFolhaNormal, "diassitcovid19", 7},
        {"covid, across months", 6, 202005, false, tcalcFolhaNormal, "diassitcovid19", 3},
        {"waiting days", 5, 202403, false, tcalcFolhaNormal, "diascarenciasitmes", 15},
        {"waiting days, proportional company", 5, 202403, true, tcalcFolhaNormal, "diascarenciasitmes", 14},
        {"waiting days less Sundays", 5, 202403, false, tcalcFolhaNormal, "diascarenciasitsal", 13},
        {"waiting days in the month less Sundays", 5, 202403, false, tcalcFolhaNormal, "diascarenciasitmessal", 13},
        {"Sundays of the waiting days", 5, 202403, false, tcalcFolhaNormal, "diascarenciasitdsrmes", 5},
        {"recorded waiting days", 2, 202403, false, tcalcFolhaNormal, "diascarenciasit", 15},
        {"other situations, all codes", 6, 202403, false, tcalcFolhaNormal, "diassitoutras", 9},
        {"other situations, codes 4 and 8", 6, 202403, false, tcalcFolhaNormal, "diassitoutras(4, 8)", 6},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.Descricao) + ": " + c.Formula);
        // The rule is written before the month is loaded, so that the case runs under it. It stays
        // in the table afterwards, which is why both values are written explicitly.
        Script({std::string("update KRHF_BASE_TEMPCALC set BDPROPSITEMP = ") + (c.Regra30 ? "1" : "0")});
        // Counts are memoised by competence and formula name, so a parser shared between cases
        // could answer with an earlier case's figure.
        Calculo k;
        ASSERT_NO_FATAL_FAILURE(Monta(k, c.Col, c.Ref));
        k.Parser->SetTipoFolha(c.Tipo);
        const Variant v = k.Parser->Execute(c.Formula, 1, IntToStr(c.Ref), "", "", 0, "", nullptr);
        // A count must come back as an integer variant even when it is 0; comparing AsInteger
        // alone would let another numeric type through.
        EXPECT_EQ(v.VarType(), varInteger);
        EXPECT_EQ(v.AsInteger(), c.Esperado);
    }
}

TEST_F(ParserRHSituacaoTest, MemoKeysIntegralModeAndTheDuplicateName) {
    Calculo k;
    ASSERT_NO_FATAL_FAILURE(Monta(k, 6, 202403));
    TParserFormulaRH& p = *k.Parser;
    auto Avalia = [&](const std::string& f) { return p.Execute(f, 1, "202403", "", "", 0, "", nullptr); };
    // The filtered count runs first, so a memo that ignored the arguments would make the next line
    // answer 3 instead of 9.
    EXPECT_EQ(Avalia("diassitoutras(7)").AsInteger(), 3);
    EXPECT_EQ(Avalia("diassitoutras").AsInteger(), 9);
    int pos;
    // The memo key is the formula name followed directly by its argument, without parentheses.
    EXPECT_TRUE(p.FListaForm->FormulaCalculada(202403, "diassitoutras7", pos, nullptr, 0, 0));
    EXPECT_TRUE(p.FListaForm->FormulaCalculada(202403, "diassitoutras", pos, nullptr, 0, 0));
    // This test never asks for "diassitmes"; it is stored along the way while the other counts are
    // worked out.
    EXPECT_TRUE(p.FListaForm->FormulaCalculada(202403, "diassitmes", pos, nullptr, 0, 0));
    // The filtered count stays apart once both are memoised.
    EXPECT_EQ(Avalia("diassitoutras(7)").AsInteger(), 3);
    EXPECT_EQ(Avalia("diassitoutras(4, 8)").AsInteger(), 6);
    // "diascarenciasit" answers the recorded waiting days, never the Sundays of the waiting period.
    Script({"update KRH_BASE_TPREPSIT set BDCARENSIT = 7 where BDCODSIT = 5"});
    Calculo w;
    ASSERT_NO_FATAL_FAILURE(Monta(w, 5, 202403));
    EXPECT_EQ(w.Parser->Execute("diascarenciasit", 1, "202403", "", "", 0, "", nullptr).AsInteger(), 7);
    // The waiting days run from 01 to 15/03/2024 and hold two Sundays, the 3rd and the 10th. The
    // stored 7 differs from 2, so a mix-up of the two values would show.
    EXPECT_EQ(w.Parser->fDiasCarenciaSitDSR(), 2);
    // Integral mode: every count is 0.
    Calculo m;
    ASSERT_NO_FATAL_FAILURE(Monta(m, 1, 202403));
    // Set before the first evaluation, since a memoised count could otherwise be returned. In
    // normal mode the sum below would be 22 + 22 + 22 = 66.
    m.Parser->FIntegral = true;
    EXPECT_EQ(m.Parser->Execute("diassitmat + diassitmes + diassit", 1, "202403", "", "", 0, "", nullptr).AsInteger(), 0);
}

TEST_F(ParserRHSituacaoTest, Covid19StatementAsWrittenRunsOnTheSchema) {
    Calculo k;
    ASSERT_NO_FATAL_FAILURE(Monta(k, 6, 202005));
    TParserFormulaRH& p = *k.Parser;
    // Recording has to start before the count is called, or the statement it runs would be missed.
    SQLGravado sql;
    EXPECT_EQ(p.DiasSitCovid19(), 3);
    // The comparison is exact, including the leading, doubled and trailing spaces. The procedure
    // receives the bounds of May, while the filter reaches back to 19/04 to find an isolation
    // begun in the previous month.
    const std::string esperado =
        " select *  from KRH_SP_DADOS_SITUACAO('BDCODEMP = 1','BDCODCOL = 6','05/01/2020', '05/31/2020','False')  "
        "where BDDATAINISEFIP >= '04/19/2020'   and BDCOVID19 = 'TRUE' order by BDCODEMP, BDCODCOL, BDDATAINISEFIP ";
    EXPECT_EQ(p.SQLCovid19(), esperado);
    bool rodou = false;
    // Matching the built text is not enough; the same text must also be among the statements that
    // were run.
    for (const std::string& s : sql.Textos()) rodou = rodou || s == esperado;
    EXPECT_TRUE(rodou);
    // The date kept is the first day of the competence, not the isolation's own start on 19/04.
    EXPECT_EQ(p.FDtIniSitCovid19.Val, EncodeDate(2020, 5, 1).Val);
}

TEST_F(ParserRHSituacaoTest, DayTestsAndProportionalSum) {
    Calculo k;
    ASSERT_NO_FATAL_FAILURE(Monta(k, 2, 202403));
    TParserFormulaRH& p = *k.Parser;
    auto D = [](int d, int m) { return TDateTime_QEV(nullptr, EncodeDate(2024, m, d).Val); };
    // One day inside the certificate, one inside the leave, and the day just before both. They are
    // named variables because the tests take their addresses.
    const TDateTime_QEV d10 = D(10, 3), d20 = D(20, 3), d29 = D(29, 2);
    EXPECT_TRUE(p.EstaEmSit(&d10, false));
    EXPECT_TRUE(p.EstaEmSit(&d20, true));
    EXPECT_FALSE(p.EstaEmSit(&d29, false));
    EXPECT_TRUE(p.EstaEmAtestado(&d10));
    EXPECT_FALSE(p.EstaEmAtestado(&d20));
    EXPECT_TRUE(p.EstaEmSitMes(202403));
    EXPECT_FALSE(p.EstaEmSitMes(202402));
    EXPECT_TRUE(TParserFormulaRH::GetEhCarencia(8));
    EXPECT_TRUE(TParserFormulaRH::GetEhCarencia(5));
    EXPECT_FALSE(TParserFormulaRH::GetEhCarencia(1));
    // Certificate from 01/03 (15 days) and leave from 16/03 (16 days).
    EXPECT_EQ(p.DiasSitProp(TDateTime()), Currency(31));
    EXPECT_EQ(p.DiasSitProp(EncodeDate(2024, 3, 1)), Currency(31));
    // A date inside the certificate leaves out the whole certificate rather than keeping its last
    // six days: the result is the leave's 16, not 6 + 16 = 22.
    EXPECT_EQ(p.DiasSitProp(EncodeDate(2024, 3, 10)), Currency(16));
    // Vacation tests on employee 3 (01..10/03).
    Calculo f;
    ASSERT_NO_FATAL_FAILURE(Monta(f, 3, 202403));
    const TDateTime_QEV d5 = D(5, 3), d11 = D(11, 3);
    EXPECT_TRUE(f.Parser->EstaEmFerias(&d5));
    // The 11th is the first day after the vacation, so this checks that the period ends on the
    // 10th.
    EXPECT_FALSE(f.Parser->EstaEmFerias(&d11));
    EXPECT_FALSE(f.Parser->EstaEmFeriasColetivas(&d5));
}
