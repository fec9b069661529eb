// The catalogue's queries: the check lists' three states, the calculation's list through
// KRH_SP_CONS_VERBAS and the filter it passes, the consultations, the payslip printing with its
// sums, the month's payroll and 13th-salary pay items, and the comparative report's decoding.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "framework/Classes.h"
#include "framework/SysUtils.h"
#include "framework/uPublicas.h"
#include "payitems/PayItemsFixture.h"
#include "payitems/uVerbasDBMGR.h"

using namespace ondrel;
using namespace ondrel::test;

namespace {
// bdCHECK of each pay item, by code.
std::map<int, std::string> Checks(TVerbasMGR& prMgr) {
    // Texts are appended rather than assigned, so a pay item returned twice shows up as "11" or
    // "00" and fails the comparison instead of being hidden by the map's unique key.
    std::map<int, std::string> out;
    for (prMgr.First(); !prMgr.Eof(); prMgr.Next())
        out[prMgr.FN("BDCODVER").AsInteger()] += prMgr.FN("bdCHECK").AsString();
    return out;
}

// Builds one payroll row with a fixed quantity of 1. The value is pasted into the statement as
// text, so it needs a decimal point: a comma would be read as one more column value.
std::string Folha(int prEmp, int prCol, int prRef, int prVer, const std::string& prValor) {
    return "insert into KRHF_EMP_TVERBAFN (BDCODEMP, BDCODCOL, BDREFFN, BDCODVER, BDREFVFN, BDVALVFN) values (" +
           IntToStr(prEmp) + ", " + IntToStr(prCol) + ", " + IntToStr(prRef) + ", " + IntToStr(prVer) + ", 1, " +
           prValor + ")";
}
}  // namespace

// All tests of this class read the same rows, and many expected counts follow from them: five pay
// items, of which item 1 is a short title, and four payroll rows in 202403. Another pay item or
// payroll row here changes several tests at once.
class VerbasConsultasTest : public DbTest {
protected:
    static void SetUpTestSuite() {
        DbTest::SetUpTestSuite();
        Script({InsereVerba(1, "0.001"), InsereVerba(10, "0.001.0.1.001", "Salário"), InsereVerba(20, "0.001.0.1.002"),
                InsereVerba(30, "3.002.0.1.001", "Um terço de férias"), InsereVerba(40, "0.001.0.1.003"),
                "insert into KRH_BASE_TVERBAS_REF (BDCODVER, BDREFVER, BDTIPOCODVER, BDTIPOREFVER, BDCODINCIDINSS, "
                "BDCODINCIDPIS, BDINCIDPISVER) values (10, 202001, 0, 7, 11, 11, 9)",
                "insert into KRH_BASE_TVERBAS_REF (BDCODVER, BDREFVER, BDTIPOCODVER) values (20, 202001, 1)",
                "insert into KRH_BASE_TVERBAS_REF (BDCODVER, BDREFVER, BDTIPOCODVER) values (30, 202001, 0)",
                "insert into KRH_BASE_TVERBAS_REF (BDCODVER, BDREFVER, BDTIPOCODVER) values (40, 202001, 1)",
                "update or insert into KRH_ESOCIAL_TINCID_INSS (BDCODINSS, BDDESCINSS) values (11, 'Mensal')",
                "update or insert into KRH_BASE_TRUBRICAESOCIAL (BDCHAVE, BDDESCRICAO) values (5, 'Rubrica 5')",
                "insert into KRH_BASE_TRUBRICAESOCIAL_VER (BDCODVER, BDCHAVE) values (10, 5)",
                "insert into KRH_BASE_TRUBRICAESOCIAL_VER (BDCODVER, BDCHAVE) values (20, 6)",
                "insert into KRH_BASE_MTE_TVERBASCONF values (3, 10)",
                "insert into KRH_BASE_TRUBRICAS_DOM_VER values (7, 20)",
                "insert into KRH_BASE_TITENSBLUESOFT (BDCODPLABS, BDCODVERBS, BDCODVER) values (1, 2, 10)",
                "insert into KRH_BASE_TITENSBLUESOFT (BDCODPLABS, BDCODVERBS, BDCODVER) values (1, 3, 20)",
                "insert into KRH_BASE_TCONF_FICHA_RV (BDCODCFICHA, BDCODVER, BDCLAVER) values (1, 20, '0.001.0.1.002')",
                "insert into KRH_BASE_TNEGATESOCIAL values (10, 40)", "insert into KRH_BASE_TNEGATESOCIAL values (20, 40)",
                // Template rows of 10 only, the latest with a kind outside its enumeration.
                "insert into KRH_BASE_TVERBAS_PADRAO (BDCODVERPD, BDREFVERPD, BDTIPOCODVERPD, BDSITOUTRASPD) values "
                "(10, 201801, 1, 'TRUE')",
                "insert into KRH_BASE_TVERBAS_PADRAO (BDCODVERPD, BDREFVERPD, BDTIPOCODVERPD, BDSITOUTRASPD) values "
                "(10, 202001, 9, 'true')",
                "insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDNOMCOL) values (1, 1, 'Ana')",
                "insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDNOMCOL) values (1, 2, 'Bruno')",
                "insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDNOMCOL) values (1, 3, 'Carla')",
                "insert into KRH_EMP_TCOL_VINC (BDCODEMP, BDCODCOL, BDREFCOL, BDCODSINTRAB) values (1, 1, 202001, 4)",
                "insert into KRH_EMP_TCOL_VINC (BDCODEMP, BDCODCOL, BDREFCOL, BDCODSINTRAB) values (1, 2, 202001, 5)",
                Folha(1, 1, 202403, 10, "1000.10"), Folha(1, 2, 202403, 10, "2000.20"), Folha(1, 3, 202403, 10, "5"),
                Folha(1, 1, 202403, 20, "50"), Folha(1, 1, 202402, 10, "999")});
    }
    // WP_REFERENCIA is a global, so it is set before each test and put back to 0 afterwards;
    // otherwise the month would leak into whatever test runs next in the same process.
    void SetUp() override { WP_REFERENCIA = 202403; }
    void TearDown() override { WP_REFERENCIA = 0; }
};

// The states are "1" for a pay item linked to the key asked for, "2" for one linked to another key
// and "0" for one without a link. Item 10 belongs to rubric 5 and item 20 to rubric 6, so asking
// for 5 and then for 6 swaps their states.
TEST_F(VerbasConsultasTest, CheckListsThreeStates) {
    TComponent owner;
    auto* m = TVerbasMGR::CreateMgr(&owner, false);
    // The query is kept as a function because all cases share one manager: each opening replaces
    // the rows of the one before, so it has to run just before its own check.
    struct Caso {
        const char* Nome;
        std::function<void()> Abre;
        std::map<int, std::string> Esperado;
    } casos[] = {
        {"eSocial 5", [&] { m->GetConsultaVerbasCheckeSocial(5); }, {{1, "0"}, {10, "1"}, {20, "2"}, {30, "0"}, {40, "0"}}},
        {"eSocial 6", [&] { m->GetConsultaVerbasCheckeSocial(6); }, {{1, "0"}, {10, "2"}, {20, "1"}, {30, "0"}, {40, "0"}}},
        {"TRCT 3", [&] { m->GetConsultaVerbasCheck(3); }, {{1, "0"}, {10, "1"}, {20, "0"}, {30, "0"}, {40, "0"}}},
        {"domestic 8", [&] { m->GetConsultaVerbasCheckeSocialDomestica(8); },
         {{1, "0"}, {10, "0"}, {20, "2"}, {30, "0"}, {40, "0"}}},
        {"BlueSoft 1/2", [&] { m->GetConsultaVerbasCheck_BS(1, 2); },
         {{1, "0"}, {10, "1"}, {20, "2"}, {30, "0"}, {40, "0"}}},
        {"card RV", [&] { m->GetConsultaVerbasCheckFicha(cfmRV); }, {{1, "0"}, {10, "0"}, {20, "1"}, {30, "0"}, {40, "0"}}},
        // One row per pay item although 40 counters two pay items.
        {"negative of 10", [&] { m->GetConsultaVerbasCheckNeg(10); },
         {{1, "0"}, {10, "0"}, {20, "0"}, {30, "0"}, {40, "1"}}},
    };
    // Five records are expected whatever the key, since pay items without a link stay in the list,
    // the title included.
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nome);
        c.Abre();
        EXPECT_EQ(Checks(*m), c.Esperado);
        EXPECT_EQ(m->RecordCount(), 5);
    }
}

TEST_F(VerbasConsultasTest, CalculationListAndItsFilterText) {
    TComponent owner;
    auto* m = TVerbasMGR::CreateMgr(&owner, false);
    auto* tab = TSQLMGR::CreateMgr(&owner);
    // An open query without rows. Together with the null pointer in the next call it shows that
    // neither adds anything to the filter, which must stay '' and not become an empty in().
    auto* vazio = TSQLMGR::CreateMgr(&owner);
    vazio->CommandText("select 1 bdCODVER from RDB$DATABASE where 1 = 0", 0);
    m->SelectVerbasCalc(202403, {vazio, nullptr}, "");
    EXPECT_EQ(m->GetCommandText(), "select * from KRH_SP_CONS_VERBAS(202403, '', 8)");
    EXPECT_EQ(m->RecordCount(), 4);  // the title "0.001" is not longer than 8
    // Item 10 comes twice in this source, yet the filter text below names it once, in the order of
    // first appearance.
    tab->CommandText("select 10 bdCODVER from RDB$DATABASE union all select 20 from RDB$DATABASE union all select 10 "
                     "from RDB$DATABASE",
                     0);
    m->SelectVerbasCalc(202403, {tab}, "V.BDCODVER = 30");
    EXPECT_EQ(m->GetCommandText(),
              "select * from KRH_SP_CONS_VERBAS(202403, 'V.BDCODVER in(10,20) or V.BDCODVER = 30', 8)");
    // The extra condition is joined with "or", so it widens the choice: 10 and 20 from the dataset
    // plus 30 from the condition. Joined with "and" it would leave no row.
    EXPECT_EQ(m->RecordCount(), 3);
    m->SelectVerbasCalc(202403, {tab}, "");
    // The blank after the closing parenthesis belongs to the expected text when no extra condition
    // follows.
    EXPECT_EQ(m->GetCommandText(), "select * from KRH_SP_CONS_VERBAS(202403, 'V.BDCODVER in(10,20) ', 8)");
    ASSERT_EQ(m->RecordCount(), 2);
    // Read from the current row without moving, so it also relies on item 10 coming first; 7 is
    // the value stored in its attributes.
    EXPECT_EQ(m->FN("BDTIPOREFVER").AsInteger(), 7);
    // A classification filter, alone and after the chosen pay items: 10, 20 and 40 under 0.001, then
    // 10 and 20 with 30 under 3.002.
    m->SelectVerbasCalc(202403, {}, "V.BDCLAVER starting with '0.001'");
    // The condition travels inside a string literal of the procedure call, so each of its quotes
    // is doubled; single ones would end the literal early.
    EXPECT_EQ(m->GetCommandText(), "select * from KRH_SP_CONS_VERBAS(202403, 'V.BDCLAVER starting with ''0.001''', 8)");
    EXPECT_EQ(m->RecordCount(), 3);
    m->SelectVerbasCalc(202403, {tab}, "V.BDCLAVER starting with '3.002'");
    EXPECT_EQ(m->RecordCount(), 3);
    // A filter that is no condition is refused by the procedure.
    EXPECT_ANY_THROW(m->SelectVerbasCalc(202403, {}, "1=1) X union select * from KRH_BASE_TVERBAS --"));

    m->SelectOrdemVerbas();
    // The title counts here too, unlike in the calculation's list above.
    EXPECT_EQ(m->RecordCount(), 5);
    m->Select_RelacaoVerbasAssociadas();
    EXPECT_EQ(m->RecordCount(), 4);
    // Of the five pay items only 30, under 3.002, lies in a class of the one-third vacation bonus.
    m->Select_Rel_1_3Ferias();
    ASSERT_EQ(m->RecordCount(), 1);
    EXPECT_EQ(m->FN("BDCODVER").AsInteger(), 30);
}

TEST_F(VerbasConsultasTest, FullConsultations) {
    TComponent owner;
    auto* m = TVerbasMGR::CreateMgr(&owner, false);
    // The flag decides how many rows come back: false gives all five pay items, true gives four
    // and is followed by checks of the joined INSS and rubric descriptions.
    m->getConsultaVerbas(false);
    EXPECT_EQ(m->RecordCount(), 5);
    m->getConsultaVerbas(true);
    ASSERT_EQ(m->RecordCount(), 4);
    // The description is the code and its text joined by " - ", here 11 and "Mensal". These reads
    // take the first row, which must be item 10.
    EXPECT_EQ(m->FN("BDDESCINSS").AsString(), "11 - Mensal");
    EXPECT_EQ(m->FN("BDCHAVERUB").AsInteger(), 5);
    EXPECT_EQ(m->FN("BDDESCRICAORUB").AsString(), "Rubrica 5");
    m->getConsultaVerbas();
    EXPECT_EQ(m->RecordCount(), 4);
    TStringList classes;
    // The class acts as a prefix: it covers 10, 20 and 40, while 30 lies under 3.002 and the title
    // 0.001 is shorter than the prefix.
    classes.Add("0.001.0.1");
    m->GetConsultaVerbas(classes);
    EXPECT_EQ(m->RecordCount(), 3);
    m->GetConsultaVerbas(classes, 4);
    EXPECT_EQ(m->RecordCount(), 3);
    EXPECT_EQ(m->FN("BDDESCINSS").AsString(), "11 - Mensal");
    // The valid class is still first in the list, so one malformed entry is enough to refuse the
    // whole call, in both forms of the method.
    classes.Add("0' or '1'='1");
    EXPECT_THROW(m->GetConsultaVerbas(classes), Exception);
    EXPECT_THROW(m->GetConsultaVerbas(classes, 4), Exception);
}

TEST_F(VerbasConsultasTest, PayslipPrintingSums) {
    TComponent owner;
    auto* m = TVerbasMGR::CreateMgr(&owner, false);
    // Without grouping, each row of item 10 carries the total over all employees, 1000.10 +
    // 2000.20 + 5 = 3005.30, read as "3005.3". With grouping, each employee's row carries only
    // that employee's own sum.
    struct Caso {
        bool Agrupa;
        std::map<int, std::string> Soma10;  // employee -> sum of pay item 10
    } casos[] = {{false, {{1, "3005.3"}, {2, "3005.3"}, {3, "3005.3"}}},
                 {true, {{1, "1000.1"}, {2, "2000.2"}, {3, "5"}}}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Agrupa);
        ASSERT_TRUE(m->GetImpressaoVerbasFolha("BDCODEMP = 1", "", c.Agrupa, 0, 0, 202403, 202403, 0, 0, 0, 0, 202403));
        // The printing rows are read from the manager's client dataset, not through its own
        // cursor, and only after the call has returned true.
        TClientDataSet& ds = *m->GetClientDataSet();
        // Three rows of item 10 and one of item 20. The 999 of 202402 lies outside the month range
        // and must enter neither the rows nor the sums.
        EXPECT_EQ(ds.RecordCount(), 4);
        std::map<int, std::string> soma10;
        for (ds.First(); !ds.Eof(); ds.Next()) {
            if (ds.FieldByName("BDCODVER").AsInteger() == 10)
                soma10[ds.FieldByName("BDCODCOL").AsInteger()] = ds.FieldByName("BDSUMVALV").AsString();
            else
                EXPECT_EQ(ds.FieldByName("BDSUMVALV").AsString(), "50");
        }
        EXPECT_EQ(soma10, c.Soma10);
    }
    // Company 2 has no payroll rows, and the method reports an empty result as false, not as an
    // exception.
    EXPECT_FALSE(m->GetImpressaoVerbasFolha("BDCODEMP = 2", "", false, 0, 0, 202403, 202403, 0, 0, 0, 0, 202403));
    // The union filter and a refused condition.
    ASSERT_TRUE(m->GetImpressaoVerbasFolha("", "BDCODCOL in (1, 2)", false, 1, 0, 202401, 202403, 0, 0, 0, 5, 202403));
    // Of employees 1 and 2 only the second is in union 5, and it has a single payroll row; without
    // the union filter the rows of employee 1 would be added.
    EXPECT_EQ(m->GetClientDataSet()->RecordCount(), 1);
    EXPECT_ANY_THROW(m->GetImpressaoVerbasFolha("1=1) or (1=1", "", false, 0, 0, 202403, 202403, 0, 0, 0, 0, 202403));

    EXPECT_TRUE(m->GetVerbas_FN_FC_13_C13("BDCODEMP = 1", "BDCODCOL = 1", 202403, 0));
    // Items 10 and 20 of employee 1 in March; the February row is left out.
    EXPECT_EQ(m->RecordCount(), 2);
    EXPECT_EQ(m->FN("BDORIGEM").AsString(), "FN");
    // The last argument selects the source: the same month has payroll rows for the company, but
    // with 2 none of them is returned.
    EXPECT_FALSE(m->GetVerbas_FN_FC_13_C13("BDCODEMP = 1", "", 202403, 2));
}

TEST_F(VerbasConsultasTest, ComparativeReportDecodes) {
    TComponent owner;
    auto* m = TVerbasMGR::CreateMgr(&owner, false);
    m->Select_RelComparativoVerbas("", 202403);
    // Only pay items with template rows; the template's latest row.
    ASSERT_EQ(m->RecordCount(), 1);
    // Item 10 has template rows of 201801 and 202001. The older one has kind 1, so taking it by
    // mistake would turn the template's kind below into "Desconto".
    EXPECT_EQ(m->FN("BDCODVER").AsInteger(), 10);
    EXPECT_EQ(m->FN("BDTIPOCODVER").AsString(), "Provento");
    EXPECT_EQ(m->FN("BDTIPOCODVERPD").AsString(), "Provento");  // 9: the text of value 0
    EXPECT_EQ(m->FN("BDTIPOREFVER").AsString(), "Valor");        // 7: the text of value 0
    EXPECT_EQ(m->FN("BDSITOUTRASVERPD").AsString(), "Sim");      // lower case counts here
    // The fixture leaves this column unset for item 10, and an unset flag reads as "Não".
    EXPECT_EQ(m->FN("BDSITOUTRASVER").AsString(), "Não");
    // The stored 9 has no text of its own and falls back in the same way as the two kinds above.
    EXPECT_EQ(m->FN("BDINCIDPISVER").AsString(), "Não incide");
    // The INSS incidence is not decoded: the code comes through as a number, and a template
    // without one stays null instead of becoming 0.
    EXPECT_EQ(m->FN("BDCODINCIDINSS").AsInteger(), 11);
    EXPECT_TRUE(m->FN("BDCODINCIDINSSPD").IsNull());
    EXPECT_EQ(m->FN("BDDESCRICAO").AsString(), "Rubrica 5");
    // The statement is built by a static method, so its text can be checked without running it.
    // Value 0 has no WHEN of its own: it shares the ELSE with null and unknown values, which is
    // why 9 became "Provento".
    const std::string sql = TVerbasMGR::SQLRelComparativoVerbas("bdcodver = 10");
    EXPECT_NE(sql.find(" CASE WHEN VERR.BDTIPOCODVER = 1 THEN 'Desconto'WHEN VERR.BDTIPOCODVER = 2 THEN 'Informativas "
                       "proventos'WHEN VERR.BDTIPOCODVER = 3 THEN 'Informativas descontos' ELSE 'Provento' END "
                       "BDTIPOCODVER,"),
              std::string::npos);
    // Upper-casing and trimming come before the comparison, so 'true' counts as 'TRUE'; null fails
    // it and falls to 'Não'.
    EXPECT_NE(sql.find(" CASE WHEN TRIM(UPPER(VERR.BDPISVER)) = 'TRUE' THEN 'Sim' ELSE 'Não' END BDPISVER,"),
              std::string::npos);
    // The caller's bare, lower-case bdcodver comes out qualified as VER.BDCODVER, and the
    // condition picking the template's month is added after it.
    EXPECT_NE(sql.find(" where VER.BDCODVER = 10 and VERP.BDREFVERPD = "), std::string::npos);
    // Item 20 has attributes but no template row, so the report leaves it out rather than showing
    // it with an empty template side.
    m->Select_RelComparativoVerbas("bdcodver = 20", 202403);
    EXPECT_EQ(m->RecordCount(), 0);
}
