// Stored payroll results around a termination: the clean-up script as written and run on a
// fixture with rows on both sides of the cut-off in every table (what stays, what goes, no
// pay-item row left without its result, one transaction), the later-results list in both modes,
// the earlier-results warnings and the later normal payrolls.
#include <gtest/gtest.h>

#include <memory>

#include "calc/uConsultaFolhasDBMGR.h"
#include "framework/uInconsistencias_QEV.h"
#include "support/Roteiro.h"
#include "support/TestDatabase.h"

using namespace ondrel;
using ondrel::test::DbTest;

namespace {

// The owners whose class names the deletion and the list look at.
class TfrLancaRescisaoCalculo : public TComponent {
public:
    // The name is all that sets this owner apart from a plain TComponent. With the same arguments,
    // a manager created on it words statement 13 by the competence BDREFA13, where one created on
    // the fixture's owner uses the payment date.
    std::string ClassName() const override { return "TfrLancaRescisaoCalculo"; }
};

// Rows of one employee on both sides of 15/03/2024 in every table the clean-up touches (each month
// of the normal payroll in one form: whole or split by service taker).
std::vector<std::string> ConsultaFolhasLinhas(int e, int c) {
    // Company and employee open the value list of each insert, so one pair of numbers moves the
    // whole set of rows to another employee. Date literals are month first: '03/05/2024' is 5
    // March.
    const std::string k = std::to_string(e) + ", " + std::to_string(c);
    // Results come before their pay items, and each pay item repeats the full key of a result
    // above it. Some rows separate competence from payment: the normal payroll of 202403 is paid
    // on 5 April, two complements of 202401 are paid on 10 and 20 March, and the complement of
    // 202402 is linked to 202404. A condition on the wrong column therefore changes the counts.
    return {
        "insert into KRHF_EMP_TFOLHANORMAL (BDCODEMP, BDCODCOL, BDREFFN, BDDATAPGTOFN) values (" + k + ", 202402, '03/05/2024')",
        "insert into KRHF_EMP_TFOLHANORMAL (BDCODEMP, BDCODCOL, BDREFFN, BDDATAPGTOFN) values (" + k + ", 202403, '04/05/2024')",
        "insert into KRHF_EMP_TFOLHANORMAL (BDCODEMP, BDCODCOL, BDREFFN, BDDATAPGTOFN) values (" + k + ", 202404, '05/06/2024')",
        "insert into KRHF_EMP_TVERBAFN (BDCODEMP, BDCODCOL, BDREFFN, BDCODVER) values (" + k + ", 202402, 1)",
        "insert into KRHF_EMP_TVERBAFN (BDCODEMP, BDCODCOL, BDREFFN, BDCODVER) values (" + k + ", 202403, 1)",
        "insert into KRHF_EMP_TVERBAFN (BDCODEMP, BDCODCOL, BDREFFN, BDCODVER) values (" + k + ", 202404, 1)",
        "insert into KRHF_EMP_TFOLHATOMADOR (BDCODEMP, BDCODCOL, BDREFTOMADOR, BDORDEM, BDDATAPGTOFT) values (" + k + ", 202401, 1, '03/05/2024')",
        "insert into KRHF_EMP_TFOLHATOMADOR (BDCODEMP, BDCODCOL, BDREFTOMADOR, BDORDEM, BDDATAPGTOFT) values (" + k + ", 202405, 1, '05/06/2024')",
        "insert into KRHF_EMP_TVERBATOMADOR (BDCODEMP, BDCODCOL, BDREFTOMADOR, BDORDEM, BDCODVER) values (" + k + ", 202401, 1, 1)",
        "insert into KRHF_EMP_TVERBATOMADOR (BDCODEMP, BDCODCOL, BDREFTOMADOR, BDORDEM, BDCODVER) values (" + k + ", 202405, 1, 1)",
        "insert into KRHF_EMP_TFOLHACOMP (BDCODEMP, BDCODCOL, BDREFFN, BDDATAPAGFC) values (" + k + ", 202401, '03/10/2024')",
        "insert into KRHF_EMP_TFOLHACOMP (BDCODEMP, BDCODCOL, BDREFFN, BDDATAPAGFC) values (" + k + ", 202401, '03/20/2024')",
        "insert into KRHF_EMP_TFOLHACOMP (BDCODEMP, BDCODCOL, BDREFFN, BDREFVINCFN, BDDATAPAGFC) values (" + k + ", 202402, 202404, '03/01/2024')",
        "insert into KRHF_EMP_TVERBAFC (BDCODEMP, BDCODCOL, BDREFFN, BDDATAPAGFC, BDCODVER) values (" + k + ", 202401, '03/20/2024', 1)",
        "insert into KRHF_EMP_TFOLTOMCOMP (BDCODEMP, BDCODCOL, BDREFTOMADOR, BDORDEM, BDDATAPAGFC) values (" + k + ", 202404, 1, '04/05/2024')",
        "insert into KRH_EMP_TFERIAS (BDCODEMP, BDCODCOL, BDINIPERAQUISFE, BDCODFE, BDINIPERGOZOFE, BDFIMPERGOZOFE) values (" + k + ", '01/01/2022', 1, '02/01/2024', '02/20/2024')",
        "insert into KRH_EMP_TFERIAS (BDCODEMP, BDCODCOL, BDINIPERAQUISFE, BDCODFE, BDINIPERGOZOFE, BDFIMPERGOZOFE) values (" + k + ", '01/01/2023', 1, '03/20/2024', '04/08/2024')",
        "insert into KRH_EMP_TFERIAS (BDCODEMP, BDCODCOL, BDINIPERAQUISFE, BDCODFE, BDREFPAGABOFE) values (" + k + ", '01/01/2023', 2, 202405)",
        "insert into KRHF_EMP_TVERBAFE (BDCODEMP, BDCODCOL, BDINIPERAQUISFE, BDCODFE, BDCODVER) values (" + k + ", '01/01/2022', 1, 1)",
        "insert into KRHF_EMP_TVERBAFE (BDCODEMP, BDCODCOL, BDINIPERAQUISFE, BDCODFE, BDCODVER) values (" + k + ", '01/01/2023', 1, 1)",
        "insert into KRH_EMP_TFERIASREF (BDCODEMP, BDCODCOL, BDINIPERAQUISFE, BDCODFE, BDREFFE) values (" + k + ", '01/01/2023', 1, 202403)",
        "insert into KRHF_EMP_TADSAL (BDCODEMP, BDCODCOL, BDDATAAD, BDREFAD) values (" + k + ", '04/20/2024', 202404)",
        "insert into KRHF_EMP_TADSAL (BDCODEMP, BDCODCOL, BDDATAAD, BDREFAD) values (" + k + ", '02/20/2024', 202402)",
        "insert into KRHF_EMP_TADSAL (BDCODEMP, BDCODCOL, BDDATAAD, BDREFAD) values (" + k + ", '03/20/2024', 202403)",
        "insert into KRHF_EMP_TVERBAAD (BDCODEMP, BDCODCOL, BDDATAAD, BDCODVER) values (" + k + ", '04/20/2024', 1)",
        "insert into KRHF_EMP_TA13SAL (BDCODEMP, BDCODCOL, BDREFA13, BDDATAPGTOA13) values (" + k + ", 202311, '11/30/2023')",
        "insert into KRHF_EMP_TA13SAL (BDCODEMP, BDCODCOL, BDREFA13, BDDATAPGTOA13) values (" + k + ", 202403, '03/20/2024')",
        "insert into KRHF_EMP_TC13SAL (BDCODEMP, BDCODCOL, BDREF13, BDREFC13, BDDATAPGTOC13) values (" + k + ", 202312, 202401, '01/20/2024')",
        "insert into KRHF_EMP_TC13SAL (BDCODEMP, BDCODCOL, BDREF13, BDREFC13, BDDATAPGTOC13) values (" + k + ", 202404, 202404, '04/10/2024')",
        "insert into KRHF_EMP_T13SAL (BDCODEMP, BDCODCOL, BDREF13, BDDATAPGTO13) values (" + k + ", 202312, '12/20/2023')",
        "insert into KRHF_EMP_T13SAL (BDCODEMP, BDCODCOL, BDREF13, BDDATAPGTO13) values (" + k + ", 202404, '04/20/2024')",
        "insert into KRHF_EMP_TPREPFN (BDCODEMP, BDCODCOL, BDORDEM, BDDATAENTRADA) values (" + k + ", 1, '01/01/2024')",
        "insert into KRHF_EMP_TPREPFN (BDCODEMP, BDCODCOL, BDORDEM, BDDATAENTRADA) values (" + k + ", 2, '03/20/2024')",
    };
}

// SetUp empties these tables and ConsultaFolhasContagem counts them. The order here is the order
// of the names in the expected count texts, so a table added or moved means changing those texts
// as well.
const char* const kConsultaFolhasTabelas[] = {
    "KRHF_EMP_TFOLHANORMAL", "KRHF_EMP_TVERBAFN", "KRHF_EMP_TFOLHATOMADOR", "KRHF_EMP_TVERBATOMADOR",
    "KRHF_EMP_TFOLHACOMP", "KRHF_EMP_TVERBAFC", "KRHF_EMP_TFOLTOMCOMP", "KRH_EMP_TFERIAS", "KRHF_EMP_TVERBAFE",
    "KRH_EMP_TFERIASREF", "KRHF_EMP_TADSAL", "KRHF_EMP_TVERBAAD", "KRHF_EMP_TA13SAL", "KRHF_EMP_TC13SAL",
    "KRHF_EMP_T13SAL", "KRHF_EMP_TPREPFN"};

// Returns one "TABLE=n " piece per table, joined into a single text, so one comparison covers the
// whole fixture and a mismatch names the table. The condition runs against each table in turn and
// may use only columns they all have, such as BDCODEMP and BDCODCOL, or a constant like "1 = 1".
std::string ConsultaFolhasContagem(const std::string& prOnde) {
    std::string r;
    TSQLMGRDoPool q;
    for (const char* t : kConsultaFolhasTabelas) {
        q->CommandText(std::string("select count(*) N from ") + t + " where " + prOnde, 0);
        // The blank after each number also follows the last table, which is why the expected texts
        // end in a space.
        r += std::string(t) + "=" + std::to_string(q->FN("N").AsInteger()) + " ";
    }
    return r;
}

}  // namespace

// Each test starts from empty tables; those that need the full set of rows call Carrega, the
// others insert just the few rows their case is about.
class ConsultaFolhasTest : public DbTest {
protected:
    // Besides the counted tables this empties the provisions and the eSocial files, which the
    // earlier-results warnings read. Rows left there by another test would add warnings.
    void SetUp() override {
        std::vector<std::string> s;
        for (const char* t : kConsultaFolhasTabelas) s.push_back(std::string("delete from ") + t);
        s.push_back("delete from KRHF_EMP_TPROVISAOFERIAS");
        s.push_back("delete from KRHF_EMP_TPROVISAO13");
        s.push_back("delete from KRH_ESOCIAL_TARQUIVO");
        // Code 1 is the only pay item the fixture's TVERBA rows use.
        for (const std::string& v : test::VerbasNoCatalogo({1})) s.push_back(v);
        test::Script(s);
    }
    // Loads the employee under test (1, 5), a colleague in the same company (1, 6) and the same
    // employee code in another company (2, 5). A delete that loses its employee condition hits the
    // second, and one that loses its company condition hits the third.
    void Carrega() {
        for (auto [e, c] : {std::pair{1, 5}, std::pair{1, 6}, std::pair{2, 5}}) test::Script(ConsultaFolhasLinhas(e, c));
    }
    // Plain owner, whose class name is not that of the termination screen. The tests never delete
    // the managers they create on it.
    TComponent FDono;
};

// Compares the statements as text without running them. Positions matter: statements are looked up
// by index, and leaving out the 13th moves the ones after it.
TEST_F(ConsultaFolhasTest, CleanUpScriptAsWritten) {
    TConsultaFolhasMGR* m = TConsultaFolhasMGR::CreateMgr(&FDono);
    // Ends in "and " while the conditions appended below start with a blank of their own, so the
    // expected texts hold two blanks there. The comparison is exact, blanks included.
    const std::string w = " where BDCODEMP = 1 and BDCODCOL = 5 and ";
    const auto d15 = EncodeDate(2024, 3, 15);
    // The two flags are, in order, whether the month of the date is included and whether the 13th
    // goes too. Company and employee arrive as ready-made conditions.
    const std::vector<std::string> incl = m->GetScriptFolhasPosteriores("BDCODEMP = 1", "BDCODCOL = 5", d15, true, true);
    // With the month included, complements go by payment date, from 15/03/2024 on, and normal
    // payrolls by competence, where 15/03/2024 becomes 2024 * 100 + 3 = 202403. The pay items must
    // be deleted before their results: their "exists" looks up the result rows, and once those are
    // gone it would match nothing and leave the items behind.
    const std::vector<std::string> esperado = {
        "delete from KRHF_EMP_TFOLHACOMP " + w + " (BDDATAPAGFC  >= '03/15/2024')",
        "delete from KRHF_EMP_TFOLTOMCOMP " + w + " (BDDATAPAGFC >= '03/15/2024')",
        "delete from KRHF_EMP_TVERBAFN DEP where exists (select 1 from KRHF_EMP_TFOLHANORMAL RES" + w +
            " BDREFFN >= 202403 and RES.BDCODEMP = DEP.BDCODEMP and RES.BDCODCOL = DEP.BDCODCOL and RES.BDREFFN = "
            "DEP.BDREFFN)",
        "delete from KRHF_EMP_TFOLHANORMAL " + w + " BDREFFN >= 202403",
        "delete from KRHF_EMP_TVERBATOMADOR DEP where exists (select 1 from KRHF_EMP_TFOLHATOMADOR RES" + w +
            " BDREFTOMADOR >= 202403 and RES.BDCODEMP = DEP.BDCODEMP and RES.BDCODCOL = DEP.BDCODCOL and "
            "RES.BDREFTOMADOR = DEP.BDREFTOMADOR and RES.BDORDEM = DEP.BDORDEM)",
        "delete from KRHF_EMP_TFOLHATOMADOR " + w + " BDREFTOMADOR >= 202403",
    };
    // An assertion that stops the test, because the lines below index up to 17. The 18 statements
    // are the six above, the vacation references at 6, four not compared here (7 to 10) and the
    // seven from 11 on.
    ASSERT_EQ(incl.size(), 18u);
    for (size_t i = 0; i < esperado.size(); ++i) EXPECT_EQ(incl[i], esperado[i]) << i;
    // Two ways for a vacation to be later: its rest starts on or after the cut-off, or its bonus
    // is paid in a competence after 202403. The second catches the fixture's row that has no start
    // date and a bonus in 202405. The bonus test stays strict even with the month included, so a
    // bonus of 202403 is kept.
    const std::string ferias = " ((BDINIPERGOZOFE is not null and BDINIPERGOZOFE >='03/15/2024') or (BDREFPAGABOFE > 202403)) ";
    // The reference rows carry no start date or bonus of their own in this condition, so they are
    // found through their vacation. All four key columns are matched; without BDCODFE, a second
    // vacation of the same acquisition period would lose its references too.
    EXPECT_EQ(incl[6], "delete from KRH_EMP_TFERIASREF DEP where exists (select 1 from KRH_EMP_TFERIAS RES" + w + ferias +
                           " and RES.BDCODEMP = DEP.BDCODEMP and RES.BDCODCOL = DEP.BDCODCOL and RES.BDINIPERAQUISFE = "
                           "DEP.BDINIPERAQUISFE and RES.BDCODFE = DEP.BDCODFE)");
    // From the vacations themselves (11), after the rows that depend on them, to the last
    // statement (17).
    const std::vector<std::string> fim(incl.begin() + 11, incl.end());
    // The salary advance is compared with ">" and the 13th advance with ">=", so an advance paid
    // exactly on 15/03 stays while a 13th advance of that day goes. The 13th salary takes two
    // statements, one by competence and one by payment date, so that either is enough to remove
    // it.
    EXPECT_EQ(fim, (std::vector<std::string>{
                       "delete from KRH_EMP_TFERIAS " + w + ferias,
                       "delete from KRHF_EMP_TADSAL " + w + " ((BDDATAAD is not null and BDDATAAD > '03/15/2024')) ",
                       "delete from KRHF_EMP_TA13SAL " + w + " (BDDATAPGTOA13 >= '03/15/2024')",
                       "delete from KRHF_EMP_TC13SAL " + w + " (BDDATAPGTOC13 >= '03/15/2024')",
                       "delete from KRHF_EMP_T13SAL " + w + " BDREF13 >=202403",
                       "delete from KRHF_EMP_T13SAL " + w + " BDDATAPGTO13 > '03/15/2024'",
                       "delete from KRHF_EMP_TPREPFN " + w + " BDDATAENTRADA >='03/15/2024'"}));

    // Not including the month: competences after it; the linked complements go too.
    const auto excl = m->GetScriptFolhasPosteriores("BDCODEMP = 1", "BDCODCOL = 5", d15, false, false);
    // COALESCE makes a null link count as 0, meaning not linked. The fixture's complement of
    // 202402 is linked to 202404: its own competence fails 202402 > 202403, but the link passes
    // and the row goes.
    EXPECT_EQ(excl[0], "delete from KRHF_EMP_TFOLHACOMP " + w +
                           " ((BDREFFN > 202403) or ((COALESCE(BDREFVINCFN,0) <> 0) and (BDREFVINCFN > 202403)))");
    // The same rule for the complements split by service taker, with BDREFTOMADOR as the
    // competence.
    EXPECT_EQ(excl[1], "delete from KRHF_EMP_TFOLTOMCOMP " + w +
                           " ((BDREFTOMADOR > 202403) or ((COALESCE(BDREFVINCFN,0) <> 0) and (BDREFVINCFN > 202403))) ");
    // The comparison turns from ">=" to ">": the payroll of 202403 now stays and 202404 is the
    // first to go.
    EXPECT_EQ(excl[3], "delete from KRHF_EMP_TFOLHANORMAL " + w + " BDREFFN > 202403");
    // Here the advance must pass both tests. One of competence 202403 paid on 20/03 is after the
    // date but not after the month, so it stays; one of 202404 paid on 20/04 goes.
    EXPECT_EQ(excl[12], "delete from KRHF_EMP_TADSAL " + w +
                            " BDREFAD >202403 and ((BDDATAAD is not null and BDDATAAD > '03/15/2024')) ");
    // prExclui13 false: neither the 13th advances nor the 13th salaries paid after the date.
    EXPECT_EQ(excl.size(), incl.size() - 2);
    // With the 13th advance left out, the complement of the 13th moves up from index 14 to 13. It
    // is now chosen by competence and no longer by payment date.
    EXPECT_EQ(excl[13], "delete from KRHF_EMP_TC13SAL " + w + " BDREF13 >202403");
    // Strict as well: an allocation that begins on the cut-off day itself is kept.
    EXPECT_EQ(excl.back(), "delete from KRHF_EMP_TPREPFN " + w + " BDDATAENTRADA >'03/15/2024'");

    // The last day of a month never takes in its own competence.
    const auto ult = m->GetScriptFolhasPosteriores("BDCODEMP = 1", "", EncodeDate(2024, 3, 31), true, true);
    // The flag asks for the month, yet the comparison is "> 202403", as if it had not been asked
    // for.
    EXPECT_EQ(ult[3], "delete from KRHF_EMP_TFOLHANORMAL  where BDCODEMP = 1 and  BDREFFN > 202403");
    // The date comparison turns strict in the same way: a complement paid on 31/03 itself stays.
    EXPECT_EQ(ult[0], "delete from KRHF_EMP_TFOLHACOMP  where BDCODEMP = 1 and  (BDDATAPAGFC  > '03/31/2024')");

    // Statement 7 of the termination screens: by competence when not including the month.
    TfrLancaRescisaoCalculo tela;
    // Same arguments as for the other manager; only the owner differs.
    TConsultaFolhasMGR* r = TConsultaFolhasMGR::CreateMgr(&tela);
    // By competence 202403 is included, so a 13th advance of March paid before the 15th goes as
    // well, which a comparison by payment date would keep.
    EXPECT_EQ(r->GetScriptFolhasPosteriores("BDCODEMP = 1", "BDCODCOL = 5", d15, false, true)[13],
              "delete from KRHF_EMP_TA13SAL " + w + " (BDREFA13 >= 202403)");
    // With the month included, the screen's manager gives the same text as the plain one in the
    // list above.
    EXPECT_EQ(r->GetScriptFolhasPosteriores("BDCODEMP = 1", "BDCODCOL = 5", d15, true, true)[13],
              "delete from KRHF_EMP_TA13SAL " + w + " (BDDATAPGTOA13 >= '03/15/2024')");
    // The plain owner keeps the payment date without the month and only makes the comparison
    // strict.
    EXPECT_EQ(m->GetScriptFolhasPosteriores("BDCODEMP = 1", "BDCODCOL = 5", d15, false, true)[13],
              "delete from KRHF_EMP_TA13SAL " + w + " (BDDATAPGTOA13 > '03/15/2024')");
}

// Runs the script on the loaded rows and checks three things: what is left of the employee under
// test, that both neighbours are unchanged, and that the surviving rows are the earlier ones.
TEST_F(ConsultaFolhasTest, CleanUpRemovesWhatTheTerminationSupersedesAndNothingElse) {
    Carrega();
    // Taken before the deletion, so the neighbours are compared with their own earlier state and
    // not with fixed numbers.
    const std::string antes6 = ConsultaFolhasContagem("BDCODEMP = 1 and BDCODCOL = 6");
    const std::string antes2 = ConsultaFolhasContagem("BDCODEMP = 2");
    TConsultaFolhasMGR* m = TConsultaFolhasMGR::CreateMgr(&FDono);
    m->Delete_FolhasPosteriores("BDCODEMP = 1", "BDCODCOL = 5", EncodeDate(2024, 3, 15), true, true);
    // Of three complements only the one paid on 20/03 goes, leaving 2, and TVERBAFC drops to 0
    // because its single row belonged to that one. Of three salary advances the one of 20/02
    // stays. The pay item tables keep as many rows as the results they belong to.
    EXPECT_EQ(ConsultaFolhasContagem("BDCODEMP = 1 and BDCODCOL = 5"),
              "KRHF_EMP_TFOLHANORMAL=1 KRHF_EMP_TVERBAFN=1 KRHF_EMP_TFOLHATOMADOR=1 KRHF_EMP_TVERBATOMADOR=1 "
              "KRHF_EMP_TFOLHACOMP=2 KRHF_EMP_TVERBAFC=0 KRHF_EMP_TFOLTOMCOMP=0 KRH_EMP_TFERIAS=1 KRHF_EMP_TVERBAFE=1 "
              "KRH_EMP_TFERIASREF=0 KRHF_EMP_TADSAL=1 KRHF_EMP_TVERBAAD=0 KRHF_EMP_TA13SAL=1 KRHF_EMP_TC13SAL=1 "
              "KRHF_EMP_T13SAL=1 KRHF_EMP_TPREPFN=1 ");
    // The colleague shares the company and the other employee shares the code, so both conditions
    // must have reached each statement.
    EXPECT_EQ(ConsultaFolhasContagem("BDCODEMP = 1 and BDCODCOL = 6"), antes6);
    EXPECT_EQ(ConsultaFolhasContagem("BDCODEMP = 2"), antes2);
    // What stays is before the cut-off.
    TSQLMGRDoPool q;
    q->CommandText("select BDREFFN from KRHF_EMP_TFOLHANORMAL where BDCODEMP = 1 and BDCODCOL = 5", 0);
    // The count above left a single row, so reading the first one is enough.
    EXPECT_EQ(q->FN("BDREFFN").AsInteger(), 202402);
    q->CommandText("select BDDATAAD from KRHF_EMP_TADSAL where BDCODEMP = 1 and BDCODCOL = 5", 0);
    // A count of 1 would also fit if the wrong advance had survived; the date shows it is the one
    // of February.
    EXPECT_EQ(q->FN("BDDATAAD").AsDateTime(), EncodeDate(2024, 2, 20));
}

// Same rows and date with both flags off, so the differences from the previous expected text come
// from the flags.
TEST_F(ConsultaFolhasTest, CleanUpWithoutTheMonthKeepsItsResults) {
    Carrega();
    TConsultaFolhasMGR* m = TConsultaFolhasMGR::CreateMgr(&FDono);
    m->Delete_FolhasPosteriores("BDCODEMP = 1", "BDCODCOL = 5", EncodeDate(2024, 3, 15), false, false);
    // Both payrolls up to 202403 stay, as do the advance of 202403 paid on 20/03 and both 13th
    // advances. Complements again number 2, but not the same two: both of 202401 stay now, with
    // their pay item, and the one of 202402 linked to 202404 goes.
    EXPECT_EQ(ConsultaFolhasContagem("BDCODEMP = 1 and BDCODCOL = 5"),
              "KRHF_EMP_TFOLHANORMAL=2 KRHF_EMP_TVERBAFN=2 KRHF_EMP_TFOLHATOMADOR=1 KRHF_EMP_TVERBATOMADOR=1 "
              "KRHF_EMP_TFOLHACOMP=2 KRHF_EMP_TVERBAFC=1 KRHF_EMP_TFOLTOMCOMP=0 KRH_EMP_TFERIAS=1 KRHF_EMP_TVERBAFE=1 "
              "KRH_EMP_TFERIASREF=0 KRHF_EMP_TADSAL=2 KRHF_EMP_TVERBAAD=0 KRHF_EMP_TA13SAL=2 KRHF_EMP_TC13SAL=1 "
              "KRHF_EMP_T13SAL=1 KRHF_EMP_TPREPFN=1 ");
}

// Covers two ways in which nothing may be deleted: a call refused for lack of a company condition,
// and a database error in the middle of the script.
TEST_F(ConsultaFolhasTest, CleanUpIsOneTransactionAndNeedsACompany) {
    Carrega();
    // "1 = 1" counts the rows of the three employees together, so a change to any of them shows.
    const std::string antes = ConsultaFolhasContagem("1 = 1");
    TConsultaFolhasMGR* m = TConsultaFolhasMGR::CreateMgr(&FDono);
    // Without a company condition an employee code names employees of every company.
    EXPECT_THROW(m->Delete_FolhasPosteriores("", "BDCODCOL = 5", EncodeDate(2024, 3, 15), true, true),
                 EConsultaFolhas);
    EXPECT_EQ(ConsultaFolhasContagem("1 = 1"), antes);
    // A failure in the last statement leaves every table as it was.
    test::Script({"CREATE EXCEPTION E_TESTE_TPREPFN 'bloqueado'",
                  "CREATE TRIGGER TRG_TESTE_TPREPFN FOR KRHF_EMP_TPREPFN BEFORE DELETE AS BEGIN EXCEPTION "
                  "E_TESTE_TPREPFN; END"});
    // The trigger blocks the table of the script's last statement, so the earlier deletes have
    // already run when the error comes. The error reaches the caller as an exception.
    EXPECT_THROW(m->Delete_FolhasPosteriores("BDCODEMP = 1", "BDCODCOL = 5", EncodeDate(2024, 3, 15), true, true),
                 Exception);
    // Equal counts mean the earlier deletes were rolled back with the failed one. Had each
    // statement been committed alone, the other tables would already be short.
    EXPECT_EQ(ConsultaFolhasContagem("1 = 1"), antes);
    // The trigger goes before the exception it uses. If it stayed, SetUp of a later test could not
    // delete the rows of KRHF_EMP_TPREPFN.
    test::Script({"DROP TRIGGER TRG_TESTE_TPREPFN", "DROP EXCEPTION E_TESTE_TPREPFN"});
}

// Compares the whole text of both layouts: headings with indented lines, and the compact history
// form.
TEST_F(ConsultaFolhasTest, LaterResultsListInBothModes) {
    Carrega();
    TConsultaFolhasMGR* m = TConsultaFolhasMGR::CreateMgr(&FDono);
    std::string s;
    m->Select_Verifica_FolhasPosteriores("BDCODEMP = 1", "BDCODCOL = 5", EncodeDate(2024, 3, 15), s, true, false, false);
    // Whole and split payrolls share one section: 03 and 04/2024 are whole, 05/2024 is split by
    // taker. The complement of 02/2024 is listed because of its link to 04/2024, and the link is
    // printed in place of a payment date. Competences print as month/year and dates day first,
    // unlike the literals of the inserts.
    EXPECT_EQ(s,
              "-^Folha normal/tomador: \r"
              "    03/2024 pagamento em 05/04/2024\r"
              "    04/2024 pagamento em 06/05/2024\r"
              "    05/2024 pagamento em 06/05/2024\r"
              "-^Folha complementar: \r"
              "    02/2024 pagamento vinculado a ^Folha ^Normal de competência 04/2024 \r"
              "    04/2024 pagamento em 05/04/2024 \r"
              "\r-^Férias/abono: \r"
              "    20/03/2024 até 08/04/2024\r"
              "    05/2024 "
              "\r-^Adiantamento salarial: \r"
              "    20/04/2024     20/03/2024 "
              "\r-13º salário: \r"
              "     04/2024 pagamento em 20/04/2024 "
              "\r-^Complemento de 13º salário: \r"
              "    04/2024 pagamento em 10/04/2024");
    // Other kinds were found, so the flag that stands for the 13th advance alone must be off.
    EXPECT_FALSE(m->FSomenteAd13);

    // History mode: after the caller's text, one line per kind.
    std::string h = "Colaborador 5:";
    // Moving the date to 31/03 drops the payroll of 03/2024 and the advance paid on 20/03. The
    // vacation from 20/03 to 08/04 is still reported.
    m->Select_Verifica_FolhasPosteriores("BDCODEMP = 1", "BDCODCOL = 5", EncodeDate(2024, 3, 31), h, false, false, false);
    // The list is added after the text already in the string, so a caller can gather several
    // employees in one history.
    EXPECT_EQ(h,
              "Colaborador 5:Folha normal/tomador: 04/2024 pagamento em 06/05/2024 05/2024 pagamento em 06/05/2024 "
              " Folha complementar: 02/2024 pagamento vinculado a ^Folha ^Normal de competência 04/2024 "
              "04/2024 pagamento em 05/04/2024 "
              "\r Férias/abono:  20/03/2024 até 08/04/2024.     05/2024 "
              "\r Adiantamento salarial:  20/04/2024 "
              "\r13º salário:  04/2024 pagamento em 20/04/2024 "
              "\r Complemento de 13º salário:  04/2024 pagamento em 10/04/2024 ");
}

// The flag tells a caller that a 13th advance is the only later result found. The test turns it on
// with a single row, then off by adding a normal payroll.
TEST_F(ConsultaFolhasTest, ThirteenthAdvanceOfTheMonthAloneSetsTheFlag) {
    test::Script({"insert into KRHF_EMP_TA13SAL (BDCODEMP, BDCODCOL, BDREFA13, BDDATAPGTOA13) values (1, 5, 202403, '03/20/2024')"});
    TConsultaFolhasMGR* m = TConsultaFolhasMGR::CreateMgr(&FDono);
    std::string s;
    m->Select_Verifica_FolhasPosteriores("BDCODEMP = 1", "BDCODCOL = 5", EncodeDate(2024, 3, 15), s, true, true, true);
    EXPECT_TRUE(m->FSomenteAd13);
    EXPECT_EQ(s, "-^Adiantamento de 13º salário: \r     03/2024 pagamento em 20/03/2024 ");
    // Any finding before it clears the flag.
    test::Script({"insert into KRHF_EMP_TFOLHANORMAL (BDCODEMP, BDCODCOL, BDREFFN, BDDATAPGTOFN) values (1, 5, 202403, '03/20/2024')"});
    // Emptied so that the second list can be compared as a whole.
    s.clear();
    m->Select_Verifica_FolhasPosteriores("BDCODEMP = 1", "BDCODCOL = 5", EncodeDate(2024, 3, 15), s, true, true, true);
    EXPECT_FALSE(m->FSomenteAd13);
    // Both kinds are listed now, the normal payroll first, and a section after the first one opens
    // with an extra "\r".
    EXPECT_EQ(s, "-^Folha normal/tomador: \r    03/2024 pagamento em 20/03/2024\r"
                 "\r-^Adiantamento de 13º salário: \r     03/2024 pagamento em 20/03/2024 ");
    // Takes a competence instead of a date and compares strictly, so 202402 finds the payroll of
    // 202403.
    m->Select_Rescisao_FolhasPosteriores("BDCODEMP = 1", "BDCODCOL = 5", 202402);
    // The rows come from a view and stay open in the manager, so the record count below refers to
    // this query.
    EXPECT_EQ(m->GetCommandText(), "select * from VW_UNION_FN_TOMADOR  where BDCODEMP = 1 and BDCODCOL = 5 and  BDREFFN > 202402");
    EXPECT_EQ(m->RecordCount(), 1);
    EXPECT_FALSE(m->FSomenteAd13);
}

// The mirror image of the later-results list: here each kind of result yields one warning in the
// collected list.
TEST_F(ConsultaFolhasTest, EarlierResultsGiveOneWarningPerKind) {
    Carrega();
    // The two provision rows share competence 202401 and differ only in their line number, so they
    // must give one entry. Event 3 names event 2 as excluded (BDEVTEXCLUIDO = 2), which leaves
    // event 1 of 202401 as the only S-1200 to report.
    test::Script({
        "insert into KRHF_EMP_TPROVISAO13 (BDCODEMP, BDCODCOL, BDREFP13, BDLINHAP13) values (1, 5, 202401, 0)",
        "insert into KRHF_EMP_TPROVISAO13 (BDCODEMP, BDCODCOL, BDREFP13, BDLINHAP13) values (1, 5, 202401, 6)",
        // S-1200 of status 7: one removed by an exclusion of status 2, one not.
        "insert into KRH_ESOCIAL_TARQUIVO (BDCODIGO, BDCODEMP, BDCODCOL, BDCODTIPO, BDREFARQ, BDSTATUS, BDCODTER) values (1, 1, 5, 11, 202401, 7, 0)",
        "insert into KRH_ESOCIAL_TARQUIVO (BDCODIGO, BDCODEMP, BDCODCOL, BDCODTIPO, BDREFARQ, BDSTATUS, BDCODTER) values (2, 1, 5, 11, 202402, 7, 0)",
        "insert into KRH_ESOCIAL_TARQUIVO (BDCODIGO, BDCODEMP, BDCODCOL, BDCODTIPO, BDSTATUS, BDEVENTOEXCLUSAO, BDEVTEXCLUIDO) values (3, 1, 5, 38, 2, 11, 2)",
    });
    TConsultaFolhasMGR* m = TConsultaFolhasMGR::CreateMgr(&FDono);
    TInconsistencias_QEV inc;
    // A message from before the call. It is missing from the expected warnings, so the method
    // empties the list before filling it, and a caller must read its own messages first.
    inc.Add_Erro("antes");
    std::string s;
    m->Select_Verifica_Folhas_Prov_Evt_Anteriores("BDCODEMP = 1", "BDCODCOL = 5", EncodeDate(2024, 3, 15), s, &inc, false);
    std::vector<std::string> avisos;
    for (const auto& i : inc) avisos.push_back(i.Mensagem);
    // Payrolls before 202403 are 02/2024 (whole) and 01/2024 (split), in one warning. There is
    // none for salary advances: the one of competence 202402 was paid on 20/02, before the
    // cut-off. The trailing blanks and the "\r" belong to the text and are compared as well.
    EXPECT_EQ(avisos, (std::vector<std::string>{
                          "- Folha normal/tomador:  - 02/2024 - 01/2024",
                          "- Folha complementar:  - 01/2024 pagamento em 10/03/2024 - 01/2024 pagamento em 20/03/2024 - "
                          "02/2024 pagamento vinculado a Folha Normal de competência 04/2024",
                          "- Férias/abono:  - 20/03/2024 até 08/04/2024 - 05/2024 ",
                          "- Adiantamento de 13º salário:  - 11/2023 ",
                          "- 13º salário:  - 12/2023 \r",
                          "- Complemento de 13º salário:  - 01/2024",
                          "- Provisões de 13º salário:  - 01/2024",
                          "- Eventos S-1200:  - 01/2024",
                          "- Alocações:  - 01/01/2024 ",
                      }));
    // As many as the warnings above, so each is an attention message and none an error.
    EXPECT_EQ(inc.CountAtencao(), 9);
    // The string ends up with the last kind only; the complete result is in the list.
    EXPECT_EQ(s, "- Alocações:  - 01/01/2024 ");
}

// Four advances cross the two tests: competence 202403 paid on 10 and 20/03, and competence 202402
// paid on 10/02 and 16/03. The two paid after the 15th must be reported, each by the method that
// covers its competence.
TEST_F(ConsultaFolhasTest, AdvancesPaidAfterTheCutOffAreListedWhateverTheRowOrder) {
    // The first row returned is paid before the cut-off; the second, after it, is what the
    // clean-up deletes and must be listed.
    test::Script({"insert into KRHF_EMP_TADSAL (BDCODEMP, BDCODCOL, BDDATAAD, BDREFAD) values (1, 5, '03/10/2024', 202403)",
                  "insert into KRHF_EMP_TADSAL (BDCODEMP, BDCODCOL, BDDATAAD, BDREFAD) values (1, 5, '03/20/2024', 202403)",
                  "insert into KRHF_EMP_TADSAL (BDCODEMP, BDCODCOL, BDDATAAD, BDREFAD) values (1, 5, '02/10/2024', 202402)",
                  "insert into KRHF_EMP_TADSAL (BDCODEMP, BDCODCOL, BDDATAAD, BDREFAD) values (1, 5, '03/16/2024', 202402)"});
    TConsultaFolhasMGR* m = TConsultaFolhasMGR::CreateMgr(&FDono);
    std::string s;
    m->Select_Verifica_FolhasPosteriores("BDCODEMP = 1", "BDCODCOL = 5", EncodeDate(2024, 3, 15), s, true, false, false);
    // The advance of 10/03 has the right competence but an early payment, and the one of 16/03
    // belongs to 202402, so only 20/03 is listed here.
    EXPECT_EQ(s, "-^Adiantamento salarial: \r    20/03/2024 ");
    TInconsistencias_QEV inc;
    m->Select_Verifica_Folhas_Prov_Evt_Anteriores("BDCODEMP = 1", "BDCODCOL = 5", EncodeDate(2024, 3, 15), s, &inc, false);
    // Stops the test when the list is empty, since Item(0) is read next.
    ASSERT_EQ(inc.Count(), 1);
    // The advance of an earlier competence paid after the cut-off is reported here, while the one
    // of 10/02 is not.
    EXPECT_EQ(inc.Item(0).Mensagem, "- Adiantamento salarial:  - 16/03/2024 ");
    // With the month included, advances are deleted by payment date alone, so those of 16/03 and
    // 20/03 go whatever their competence.
    m->Delete_FolhasPosteriores("BDCODEMP = 1", "BDCODCOL = 5", EncodeDate(2024, 3, 15), true, false);
    TSQLMGRDoPool q;
    q->CommandText("select count(*) N from KRHF_EMP_TADSAL where BDDATAAD > '03/15/2024'", 0);
    // No row paid after the cut-off remains, which matches the two advances reported above.
    EXPECT_EQ(q->FN("N").AsInteger(), 0);
}
