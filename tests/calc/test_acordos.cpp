// Agreements and the complementary payroll register: the selects as written and run on the
// schema, the validation over the payment kinds and the complementary payrolls that use an
// agreement (codes accepted only as whole numbers), and the register's search and deletion.
#include <gtest/gtest.h>

#include "calc/uKRH_EMP_TACCONVDBMGR.h"
#include "calc/uKRH_EMP_TACCONV_ADVDBMGR.h"
#include "calc/uKRH_EMP_TACCONV_COLDBMGR.h"
#include "calc/uKRH_EMP_TACCONV_PARCDBMGR.h"
#include "calc/uRH_EMP_TFOLHACOMPDBMGR.h"
#include "support/Roteiro.h"
#include "support/TestDatabase.h"

using namespace ondrel;
using ondrel::test::DbTest;

// Unlike a suite that loads its rows once, this fixture rebuilds them before each test, so tests
// may insert and delete freely and still rely on exact row counts.
class AcordosTest : public DbTest {
protected:
    void SetUp() override {
        // The tables are emptied first because the tests leave rows behind; leftovers would break
        // the counts and could make an agreement look used.
        test::Script({
            "delete from KRH_EMP_TACCONV", "delete from KRH_BASE_TTPACCONV", "delete from KRH_EMP_TACCONV_PARC",
            "delete from KRH_EMP_TACCONV_ADV", "delete from KRH_EMP_TACCONV_COL", "delete from KRHF_EMP_TFOLHACOMP",
            "delete from KRHF_EMP_TFOLTOMCOMP", "delete from KRHF_EMP_TFOLHACOMPINT", "delete from KRHF_EMP_TFOLTOMCOMPINT",
            "delete from KRH_EMP_TFOLHACOMP",
            "insert into KRH_BASE_TTPACCONV (BDCODTPACCONV, BDTPACCONV, BDDESCTPACCONV) values (1, 'A', 'Acordo coletivo')",
        });
        std::vector<std::string> s;
        // Codes run one ahead of the payment kinds: agreement 1 has kind 0 and agreement 5 has
        // kind 4. The tests count on this offset whenever they pass k + 1 as the code.
        for (int i = 0; i <= 4; ++i)
            s.push_back("insert into KRH_EMP_TACCONV (BDCODEMP, BDCODACCONV, BDCODTPACCONV, BDPAGAMENTO, BDCOMPETENCIA, "
                        "BDTOTALDESPJDC) values (1, " + std::to_string(i + 1) + ", 1, " + std::to_string(i) + ", 202403, 12.5)");
        test::Script(s);
    }
    // Passed as owner to the managers, which the tests hold as plain pointers and do not delete
    // themselves.
    TComponent FDono;
};

TEST_F(AcordosTest, SelectsAsWrittenRunOnTheSchema) {
    // The flag goes with the data module: this manager, created with false, reports the query
    // module, while the instalment manager below, created with true, reports the registration one.
    auto* ac = TKRH_EMP_TACCONVMGR::CreateMgr(&FDono, false);
    EXPECT_EQ(ac->DataModuleName(), "dmRHEmpresaConsulta");
    EXPECT_EQ(TKRH_EMP_TACCONVMGR::CreateMgrFirst0(&FDono, true)->GetTypePost(), tpFirst0);
    // Code 0 means no filter by agreement, so the where clause holds the company alone and the
    // five agreements come back.
    ac->Select_Edit(1, 0);
    // The text is compared character by character, double blanks included, so even a change of
    // spacing in the select fails here.
    EXPECT_EQ(ac->GetCommandText(),
              " select ac.*, tp.BDDESCTPACCONV, tp.BDTPACCONV, tp.BDTPACCONV ||' - ' || tp.BDDESCTPACCONV "
              "BDDESCTPACCONVCONSULTA from KRH_EMP_TACCONV ac  left outer join KRH_BASE_TTPACCONV tp on "
              "tp.BDCODTPACCONV = ac.BDCODTPACCONV  where ac.bdcodemp = 1");
    EXPECT_EQ(ac->RecordCount(), 5);
    ac->Select_Edit(1, 3);
    EXPECT_EQ(ac->RecordCount(), 1);
    // The column is put together in the select from the joined type row, 'A' and 'Acordo
    // coletivo'.
    EXPECT_EQ(ac->FN("BDDESCTPACCONVCONSULTA").AsString(), "A - Acordo coletivo");
    EXPECT_EQ(ac->GetCOMPETENCIA(), 202403);
    EXPECT_EQ(ac->GetTOTALDESPJDC(), Currency(12.5));

    // Instalment 2 is inserted before 1 on purpose: reading 1 first from the grid select then
    // shows the effect of its order by, not of the insertion order.
    test::Script({"insert into KRH_EMP_TACCONV_PARC (BDCODEMP, BDCODACCONV, BDPARCELA) values (1, 1, 2)",
                  "insert into KRH_EMP_TACCONV_PARC (BDCODEMP, BDCODACCONV, BDPARCELA) values (1, 1, 1)",
                  "insert into KRH_EMP_TACCONV_ADV (BDCODEMP, BDCODACCONV, BDCODIGO, BDNOMEADV) values (1, 1, 1, 'Dra. Lia')",
                  "insert into KRH_EMP_TACCONV_COL (BDCODEMP, BDCODACCONV, BDCODCOLCON) values (1, 1, 5)"});
    auto* parc = TKRH_EMP_TACCONV_PARCMGR::CreateMgr(&FDono, true);
    EXPECT_EQ(parc->DataModuleName(), "dmRHEmpresaCadastro");
    parc->Select_ConsultaGrid(1, 1);
    EXPECT_EQ(parc->GetCommandText(), "Select * from KRH_EMP_TACCONV_PARC where bdcodemp = 1 and        bdcodacconv = 1 "
                                      "order by bdcodemp, bdcodacconv, bdparcela ");
    EXPECT_EQ(parc->GetPARCELA(), 1);
    // This select has no order by, so only the number of rows is checked.
    parc->Select_Edit(1, 1);
    EXPECT_EQ(parc->GetCommandText(), " select * from KRH_EMP_TACCONV_PARC where bdcodemp = 1 and bdcodacconv = 1");
    EXPECT_EQ(parc->RecordCount(), 2);
    auto* adv = TKRH_EMP_TACCONV_ADVMGR::CreateMgr(&FDono, false);
    adv->Select_Edit(1, 1);
    EXPECT_EQ(adv->GetNOMEADV(), "Dra. Lia");
    auto* col = TKRH_EMP_TACCONV_COLMGR::CreateMgr(&FDono, false);
    // Called without arguments it reads the whole table, which holds a single row because SetUp
    // emptied it.
    col->Select_Edit();
    EXPECT_EQ(col->GetCommandText(), " select * from KRH_EMP_TACCONV_COL ");
    EXPECT_EQ(col->GetCODCOLCON(), 5);
}

TEST_F(AcordosTest, ValidationOverPaymentKindsAndUse) {
    auto* ac = TKRH_EMP_TACCONVMGR::CreateMgr(&FDono, false);
    // Kinds 0 to 4, unused: only single normal (1) and single complementary (3) payrolls refuse.
    for (int k = 0; k <= 4; ++k) {
        SCOPED_TRACE(k);
        // The kind is passed explicitly and matches the one stored, since agreement k + 1 has kind
        // k. The call with -1 must therefore give the same answer.
        EXPECT_EQ(ac->fValidacaoADC("1", std::to_string(k + 1), k), k != 1 && k != 3);
        // A negative kind reads the agreement's own.
        EXPECT_EQ(ac->fValidacaoADC("1", std::to_string(k + 1), -1), k != 1 && k != 3);
    }
    // Without the agreement row the kind read is 0: the answer depends on use alone.
    EXPECT_TRUE(ac->fValidacaoADC("1", "77", -1));
    // Used by any complementary payroll: refused.
    struct Caso {
        // The table name serves both the trace and the clean-up delete, so it must name the table
        // its insert fills.
        const char* Tabela;
        const char* Insert;
    } casos[] = {
        {"KRHF_EMP_TFOLHACOMP", "insert into KRHF_EMP_TFOLHACOMP (BDCODEMP, BDCODCOL, BDREFFN, BDDATAPAGFC, BDREFFC, "
                                "BDCODACCONV) values (1, 5, 202401, '03/10/2024', 202403, 3)"},
        {"KRHF_EMP_TFOLTOMCOMP", "insert into KRHF_EMP_TFOLTOMCOMP (BDCODEMP, BDCODCOL, BDREFTOMADOR, BDORDEM, "
                                 "BDDATAPAGFC, BDCODACCONV) values (1, 5, 202401, 1, '03/10/2024', 3)"},
        {"KRHF_EMP_TFOLHACOMPINT", "insert into KRHF_EMP_TFOLHACOMPINT (BDCODEMP, BDCODCOL, BDREFFN, BDDATAPAGFC, "
                                   "BDCODACCONV) values (1, 5, 202401, '03/10/2024', 3)"},
        {"KRHF_EMP_TFOLTOMCOMPINT", "insert into KRHF_EMP_TFOLTOMCOMPINT (BDCODEMP, BDCODCOL, BDREFTOMADOR, BDORDEM, "
                                    "BDDATAPAGFC, BDCODACCONV) values (1, 5, 202401, 1, '03/10/2024', 3)"},
    };
    // One table is filled at a time, so each refusal shows that this table is looked up by itself.
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Tabela);
        test::Script({c.Insert});
        // Kind 2 was accepted above while unused, so the refusal can only come from the row just
        // inserted.
        EXPECT_FALSE(ac->fValidacaoADC("1", "3", 2));
        EXPECT_FALSE(ac->fValidacaoADC("1", "3", -1));
        // Use is matched by agreement code: the row names agreement 3, and agreement 5 stays
        // allowed.
        EXPECT_TRUE(ac->fValidacaoADC("1", "5", 4));
        // Without this delete the next case would be refused because of the earlier table, even if
        // its own were not consulted.
        test::Script({std::string("delete from ") + c.Tabela});
    }
    // Codes that are not whole numbers never reach the statement.
    for (const char* mau : {"1) or (1=1", "", "3;", "abc"}) {
        SCOPED_TRACE(mau);
        // Each bad text is tried in both positions next to a valid code, so the exception is due
        // to that argument.
        EXPECT_THROW(ac->fValidacaoADC("1", mau, 2), EConvertError);
        EXPECT_THROW(ac->fValidacaoADC(mau, "3", 2), EConvertError);
    }
    // Blanks around a number are accepted. The answer is true again because the last case removed
    // its row.
    EXPECT_TRUE(ac->fValidacaoADC(" 1 ", " 3 ", 2));
}

TEST_F(AcordosTest, ComplementaryPayrollRegister) {
    // The inserts name no columns and depend on the table's column order: company, employee,
    // BDREFFN, BDREFFC and two dates. The rows differ in one key value or another so that each
    // filter below leaves out different ones.
    test::Script({
        "insert into KRH_EMP_TFOLHACOMP values (1, 5, 202401, 202403, '01/15/2024', '03/20/2024')",
        "insert into KRH_EMP_TFOLHACOMP values (1, 5, 202402, 202403, '01/15/2024', '03/20/2024')",
        "insert into KRH_EMP_TFOLHACOMP values (1, 6, 202402, 202403, '01/15/2024', '03/20/2024')",
        "insert into KRH_EMP_TFOLHACOMP values (1, 5, 202402, 202404, '01/15/2024', '04/20/2024')",
        "insert into KRH_EMP_TFOLHACOMP values (2, 5, 202402, 202403, '01/15/2024', '03/20/2024')",
    });
    auto* r = TRH_EMP_TFOLHACOMPMGR::CreateMgr(&FDono, false);
    EXPECT_EQ(r->DataSetName(), "tbRH_Emp_FolhaComp");
    // Empty conditions and reference 0 are left out, and with none remaining the where itself
    // disappears.
    r->Select_Calc("", "", 0);
    EXPECT_EQ(r->GetCommandText(), "select * from KRH_EMP_TFOLHACOMP");
    EXPECT_EQ(r->RecordCount(), 5);
    r->Select_Calc("", "", 202403);
    EXPECT_EQ(r->GetCommandText(), "select * from KRH_EMP_TFOLHACOMP where BDREFFC = 202403");
    EXPECT_EQ(r->RecordCount(), 4);
    // The conditions are given as ready SQL text and joined with "and". Of the four rows of
    // 202403, one belongs to employee 6 and one to company 2, which leaves 2.
    r->Select_Calc("BDCODEMP = 1", "BDCODCOL = 5", 202403);
    EXPECT_EQ(r->GetCommandText(), "select * from KRH_EMP_TFOLHACOMP where BDCODEMP = 1 and BDCODCOL = 5 and BDREFFC = 202403");
    EXPECT_EQ(r->RecordCount(), 2);
    // Both remaining rows carry this date, so the check does not depend on their order.
    EXPECT_EQ(r->GetDATAHAUMFC(), EncodeDate(2024, 1, 15));

    // Found through the fourth row, 202402 with 202404. The search leaves the dataset closed
    // whether it finds a row or not, so the caller must select again before reading fields.
    EXPECT_TRUE(r->SearchProcessoCalculo(1, 5, 202402, 202402, 202404));
    EXPECT_FALSE(r->Active());
    EXPECT_FALSE(r->SearchProcessoCalculo(1, 5, 202312, 202312, 202403));
    EXPECT_FALSE(r->Active());

    // Without a company condition nothing is deleted.
    EXPECT_THROW(r->DeleteProcesso("", "BDCODCOL = 5", 202401, 202402, 202403), EFolhaCompRegistro);
    // An empty employee condition is accepted and covers the whole company.
    r->DeleteProcesso("BDCODEMP = 1", "", 202401, 202402, 202403);
    // Both ends of the BDREFFN range are included, so 202401 and 202402 both go.
    EXPECT_EQ(r->GetCommandText(),
              "delete from KRH_EMP_TFOLHACOMP where BDCODEMP = 1 and BDREFFN between 202401 and 202402 and BDREFFC = 202403");
    // Three of the five rows matched. What remains is the row of 202404 and that of company 2,
    // which also shows that the refused call deleted nothing.
    r->Select_Calc("", "", 0);
    EXPECT_EQ(r->RecordCount(), 2);
}
