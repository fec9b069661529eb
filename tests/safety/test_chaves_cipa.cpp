// The shared services of health and safety: the keys the application server hands out (never twice,
// always above what is stored), a result held in memory only, the CIPA mandates' selects and the
// view of each employee's current periodic health certificate.
#include <gtest/gtest.h>

#include "framework/uConexao.h"
#include "framework/uDataSnapUtil.h"
#include "safety/SafetyTest.h"
#include "safety/uMandCipaDBMGR.h"

using namespace ondrel;
using namespace ondrel::test;

// Exercises database services through the client and manager objects that call them, comparing the
// keys returned, the rows left behind or the exact SQL sent. Each test seeds its own rows with
// Script before the calls under test, then reads the outcome back. Linhas turns a manager's
// current result into one string per row, with the columns joined by a bar. The class adds nothing
// to SafetyTest and serves to group the tests.
class ChavesTest : public SafetyTest {};

// The seeded values (40, 7, 900, 12 and item 3) are the floor for each kind of key. Checks ask for
// greater, not equal, because the next number also depends on where the sequence already stands.
TEST_F(ChavesTest, KeysOfEachKindRiseAboveStoredOnesAndNeverRepeat) {
    Script({"insert into KRH_EMP_TCAT (BDCODEMP, BDCODCOL, BDCHAVE) values (1, 1, 40)",
            "insert into KRH_EMP_TCOL_ASO (BDCODEMP, BDCODCOL, BDCODASO) values (1, 1, 7)",
            "insert into KRH_BASE_TMEDICOS (BDCODMED) values (900)",
            "insert into KRH_BASE_TPLACONFVERBAPONTO (BDCODPLACONF) values (12)",
            "insert into KRH_BASE_TPLACONFVERBAPONTOITEM (BDCODPLACONF, BDORDEM) values (12, 3)"});
    auto c1 = TDataSnapUtil::CriaMetodosClient(GetConexaoQEV());
    auto c2 = TDataSnapUtil::CriaMetodosClient(GetConexaoQEV());
    // Two clients, nothing committed between their calls: still two keys.
    const int cat1 = c1->GetChaveCAT(1, 1), cat2 = c2->GetChaveCAT(1, 1);
    EXPECT_GT(cat1, 40);
    EXPECT_GT(cat2, 40);
    EXPECT_NE(cat1, cat2);
    EXPECT_GT(c1->GetChaveASO(1, 1), 7);
    EXPECT_GT(c1->GetChaveMedico(), 900);
    const int p1 = c1->GetCodigo_PlanosConfVerbaPonto(1);
    EXPECT_GT(p1, 12);
    // p1 was handed to the other client and never stored, so a number taken from the stored
    // maximum of 12 alone would repeat it here.
    EXPECT_GT(c2->GetCodigo_PlanosConfVerbaPonto(1), p1);
    EXPECT_GT(c1->GetOrdem_PlanosConfVerbaPontoItens(12), 3);
    // A key stored by hand above the sequence is passed over.
    Script({"insert into KRH_EMP_TCAT (BDCODEMP, BDCODCOL, BDCHAVE) values (1, 1, 5000)"});
    EXPECT_GT(c1->GetChaveCAT(1, 1), 5000);
}

TEST_F(ChavesTest, AResultHeldInMemoryWritesNothing) {
    Script({"insert into KRH_EMP_TMANDCIPA (BDCODEMP, BDCODCOL, BDCODCIPA) values (1, 1, 1)"});
    TComponent owner;
    TMandCipaMGR* m = TMandCipaMGR::CreateMgr(&owner, true);
    // Loads the one seeded row, which gives Edit a current record to change.
    m->CommandTextInMemory("select * from KRH_EMP_TMANDCIPA");
    m->Edit();
    m->FN("BDCODCIPA").SetAsInteger(2);
    m->Post();
    m->Append();
    m->FN("BDCODEMP").SetAsInteger(9);
    m->FN("BDCODCOL").SetAsInteger(9);
    m->FN("BDCODCIPA").SetAsInteger(9);
    m->Post();
    // The edited row plus the appended 9|9|9: both posts took effect in memory before Commit is
    // tried.
    EXPECT_EQ(m->RecordCount(), 2);
    m->Commit();
    // Zero for both arguments means no filter, so the whole table is reread and a stray 9|9|9 or a
    // code changed to 2 would show.
    m->Select_Consulta(0, 0);
    EXPECT_EQ(Linhas(m, {"BDCODEMP", "BDCODCOL", "BDCODCIPA"}), std::vector<std::string>{"1|1|1"});
    // Bound to the table again, an edit is written.
    m->Edit();
    m->FN("BDCODCIPA").SetAsInteger(3);
    m->Post();
    m->Commit();
    m->Select_Edit(1, 1, 3);
    EXPECT_EQ(m->RecordCount(), 1);
}

TEST_F(ChavesTest, CipaSelectsFilterOnWhatIsGiven) {
    Script({"insert into KRH_EMP_TMANDCIPA (BDCODEMP, BDCODCOL, BDCODCIPA, BDINICIPA) values (1, 5, 1, '2024-01-01')",
            "insert into KRH_EMP_TMANDCIPA (BDCODEMP, BDCODCOL, BDCODCIPA, BDINICIPA) values (1, 5, 2, '2025-01-01')",
            "insert into KRH_EMP_TMANDCIPA (BDCODEMP, BDCODCOL, BDCODCIPA) values (2, 5, 1)",
            "insert into KRH_EMP_TMANDCIPA (BDCODEMP, BDCODCOL, BDCODCIPA) values (1, 6, 1)"});
    struct Caso {
        int emp, col;
        std::string sql;
        size_t linhas;
    };
    // SQL is compared letter by letter, including the two spaces after "where" and "and". Of the
    // four rows, company 1 matches three, employee 5 matches three, and both together match two.
    const std::vector<Caso> casos = {
        {0, 0, "select * from KRH_EMP_TMANDCIPA", 4},
        {1, 0, "select * from KRH_EMP_TMANDCIPA where  BDCODEMP = 1", 3},
        {0, 5, "select * from KRH_EMP_TMANDCIPA where  BDCODCOL = 5", 3},
        {1, 5, "select * from KRH_EMP_TMANDCIPA where  BDCODEMP = 1 and  BDCODCOL = 5", 2},
    };
    TComponent owner;
    TMandCipaMGR* m = TMandCipaMGR::CreateMgr(&owner, false);
    SQLGravado sql;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.sql);
        m->Select_Consulta(c.emp, c.col);
        EXPECT_EQ(sql.Ultimo(), c.sql);
        EXPECT_EQ(size_t(m->RecordCount()), c.linhas);
        // Must send the same text as Select_Consulta. The row count is checked before this call
        // because the new select replaces the result.
        m->Select_Lancamento(c.emp, c.col);
        EXPECT_EQ(sql.Ultimo(), c.sql);
    }
    // A mandate code of 0 drops the BDCODCIPA condition, so both mandates come back.
    m->Select_Edit(1, 5, 0);
    EXPECT_EQ(sql.Ultimo(), "select * from KRH_EMP_TMANDCIPA where BDCODEMP = 1 and BDCODCOL = 5");
    EXPECT_EQ(m->RecordCount(), 2);
    m->Select_Edit(1, 5, 2);
    EXPECT_EQ(sql.Ultimo(), "select * from KRH_EMP_TMANDCIPA where BDCODEMP = 1 and BDCODCOL = 5 and BDCODCIPA = 2");
    // The date below is read from the current record, so the test stops unless exactly one came
    // back. The other mandate would give 2024-01-01.
    ASSERT_EQ(m->RecordCount(), 1);
    EXPECT_EQ(m->GetINICIPA(), EncodeDate(2025, 1, 1));
}

// Employee 1's newest certificate is number 3, but it has type 6 and the view takes type 2, so
// number 2 is current. Employee 2 has two of type 2 on the same day, and the higher code, 5,
// breaks the tie.
TEST_F(ChavesTest, CurrentPeriodicCertificateIsTheLatestPeriodicOne) {
    Script({"insert into KRH_EMP_TCOL_ASO (BDCODEMP, BDCODCOL, BDCODASO, BDDTASO, BDTPASO) values (1, 1, 1, '2023-05-01', 2)",
            "insert into KRH_EMP_TCOL_ASO (BDCODEMP, BDCODCOL, BDCODASO, BDDTASO, BDTPASO) values (1, 1, 2, '2024-05-01', 2)",
            "insert into KRH_EMP_TCOL_ASO (BDCODEMP, BDCODCOL, BDCODASO, BDDTASO, BDTPASO) values (1, 1, 3, '2025-01-01', 6)",
            "insert into KRH_EMP_TCOL_ASO (BDCODEMP, BDCODCOL, BDCODASO, BDDTASO, BDTPASO) values (1, 2, 4, '2024-05-01', 2)",
            "insert into KRH_EMP_TCOL_ASO (BDCODEMP, BDCODCOL, BDCODASO, BDDTASO, BDTPASO) values (1, 2, 5, '2024-05-01', 2)"});
    TComponent owner;
    // Created without an owner, so the unique_ptr alone deletes it.
    std::unique_ptr<TSQLMGR> q(TSQLMGR::CreateMgr(nullptr));
    q->CommandText("select BDCODEMP, BDCODCOL, BDCODASO from VW_KRH_EMP_TCOL_ASO_PERI_ATUAL order by BDCODEMP, BDCODCOL");
    // The parentheses around the vector keep the commas inside its braces from splitting the
    // macro's arguments.
    EXPECT_EQ(Linhas(q.get(), {"BDCODEMP", "BDCODCOL", "BDCODASO"}), (std::vector<std::string>{"1|1|2", "1|2|5"}));
}
