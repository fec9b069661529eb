// The employee contract manager: factories, the record's accessors, the code scheme, the
// existence tests, the navigation and existing-contracts SQL (compared and executed), the
// dependents join and the destruction.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "contract/uDemoColCon.h"
#include "contract/uRH_COLCONDBMGR.h"
#include "framework/Classes.h"
#include "framework/DBClient.h"
#include "framework/SysUtils.h"
#include "framework/uObjectDAO.h"
#include "support/Roteiro.h"
#include "support/TestDatabase.h"

using namespace ondrel;
using ondrel::test::DbTest;
using ondrel::test::Script;

namespace {

// Only the two key columns and the contributor flag are written, so the remaining columns take
// their defaults or stay null. A test that needs more columns updates the row afterwards or writes
// its own insert.
std::string InsereContrato(int emp, int col, int contr) {
    return "insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDCONTRCOL) values (" + IntToStr(emp) + ", " +
           IntToStr(col) + ", " + IntToStr(contr) + ")";
}

}  // namespace

// The two companies are inserted once for the whole suite, while contracts, their admission rows
// and dependents are deleted after each test. A test can therefore count on an empty contract
// table, but a change to TEMPRESAS reaches the tests that follow unless the test undoes it.
class ColConTest : public DbTest {
protected:
    // Static functions hide the base version instead of overriding it, so the base set-up has to
    // be called by name, and before the first insert.
    static void SetUpTestSuite() {
        DbTest::SetUpTestSuite();
        Script({"insert into TEMPRESAS (BDCODEMP, BDNOMEMP) values (1, 'Empresa Um')",
                "insert into TEMPRESAS (BDCODEMP, BDNOMEMP) values (2, 'Empresa Dois')"});
    }
    // Runs after a failed assertion as well, so leftover contracts cannot shift the counts and
    // next codes that other tests expect. The list covers only these four tables; a test that
    // fills others has to clear them itself.
    void TearDown() override {
        Script({"delete from KRH_EMP_TCOLCON", "delete from KRH_EMP_TCOL_ADM", "delete from KRH_EMP_TDEP_REF",
                "delete from KRH_EMP_TDEP"});
    }
};

// In CreateMgr the first flag picks the register module or the query module, and the second turns
// the post type into tpIntegracao. CreateMgrFirst0 gives tpFirst0 only for the register module;
// with false it falls back to tpTable.
TEST_F(ColConTest, EveryFactoryBindsWhatItsTableSays) {
    TComponent owner;
    const std::string cad = "dmRHEmpresaCadastro", cons = "dmRHEmpresaConsulta";
    struct Caso {
        TRH_COLCONMGR* Mgr;
        std::string Modulo, DataSet;
        TTypePost Post;
    } casos[] = {
        {TRH_COLCONMGR::CreateMgr(&owner, true, false), cad, "tbColCon_RH", tpTable},
        {TRH_COLCONMGR::CreateMgr(&owner, false, false), cons, "tbColCon_RH", tpTable},
        {TRH_COLCONMGR::CreateMgr(&owner, true, true), cad, "tbColCon_RH", tpIntegracao},
        {TRH_COLCONMGR::CreateMgr(&owner, false, true), cons, "tbColCon_RH", tpIntegracao},
        {TRH_COLCONMGR::CreateMgrFirst0(&owner, true), cad, "tbColCon_RH", tpFirst0},
        {TRH_COLCONMGR::CreateMgrFirst0(&owner, false), cons, "tbColCon_RH", tpTable},
        {TRH_COLCONMGR::CreateMgrCons(&owner), cons, "tbColCon_Cons", tpTable},
        {TRH_COLCONMGR::CreateMgrEdit(&owner), cons, "tbColCon_RH_Cons", tpTable},
        {TRH_COLCONMGR::CreateMgrMax(&owner), cons, "tbColCon_RH_Max", tpTable},
        {TRH_COLCONMGR::CreateMgrMedias(&owner), cons, "tbColCon_Medias", tpTable},
    };
    // The trace names the data set and module, since a failure inside the loop would otherwise not
    // tell which factory it came from.
    for (const auto& c : casos) {
        SCOPED_TRACE(c.DataSet + " " + c.Modulo);
        EXPECT_EQ(c.Mgr->DataModuleName(), c.Modulo);
        EXPECT_EQ(c.Mgr->DataSetName(), c.DataSet);
        EXPECT_EQ(c.Mgr->TableName(), "KRH_EMP_TCOLCON");
        EXPECT_EQ(c.Mgr->GetTypePost(), c.Post);
        EXPECT_EQ(c.Mgr->GetTipoCadCol(), tcColCon);
        EXPECT_FALSE(c.Mgr->EstruturaCarregada()) << "the table structure is not loaded";
        EXPECT_EQ(c.Mgr->Owner(), &owner);
        EXPECT_EQ(c.Mgr->ClassName(), "TRH_COLCONMGR");
    }
    // Ten factories, ten components: a manager adds itself to the owner and nothing else, so its
    // data set does not show up as a component of the owner.
    EXPECT_EQ(owner.ComponentCount(), 10);
}

// Writes through a register manager and reads back through a separate query manager, so the values
// checked have gone through the database and not just through the first manager's buffer.
TEST_F(ColConTest, RecordAccessorsOnARowWrittenAndReadBack) {
    TComponent owner;
    auto* cad = TRH_COLCONMGR::CreateMgr(&owner, true, false);
    // The data set has to be open before Append can start a new record.
    cad->CheckAbreDataSetInicial();
    cad->Append();
    cad->SetCODEMP(1);
    cad->SetCODCOL(7);
    cad->SetCONTRCOL(1);
    EXPECT_EQ(cad->GetCONTRCOL(), 1);
    cad->SetDATAADMCOL(EncodeDate(2023, 3, 15));
    cad->SetDATANASCCOL(EncodeDate(1990, 7, 1));
    cad->SetMATRICULA("M-7");
    cad->SetIDKALVO(4321);
    cad->SetADMCOMPLETA_Bool(true);
    cad->SetCASAPROPRIACOL_Bool(false);
    // The Boolean setters store text, 'TRUE' or 'FALSE', and the plain getters return that text
    // unchanged.
    EXPECT_EQ(cad->GetADMCOMPLETA(), "TRUE");
    EXPECT_EQ(cad->GetCASAPROPRIACOL(), "FALSE");
    // A column that the table does not have: the intermittent contract.
    EXPECT_EQ(cad->GetCODCONTTI(), 0);
    // Reading the absent column gives 0, but writing it raises. Code that sets this value needs a
    // query that carries the column, as at the end of this test.
    EXPECT_THROW(cad->SetCodContti(3), EDatabaseError);
    cad->Post();
    // Post writes the record and Commit ends the transaction; both come before the second manager
    // queries the row.
    cad->Commit();

    auto* cons = TRH_COLCONMGR::CreateMgrCons(&owner);
    cons->CommandText("select * from KRH_EMP_TCOLCON where BDCODEMP = 1 and BDCODCOL = 7", 0);
    ASSERT_EQ(cons->RecordCount(), 1);
    EXPECT_EQ(cons->GetCONTRCOL(), 1);
    EXPECT_EQ(cons->GetDATAADMCOL().Val, EncodeDate(2023, 3, 15).Val);
    // The test never sets this value. It is year * 100 + month of the admission date: 2023 * 100 +
    // 3 = 202303.
    EXPECT_EQ(cons->GetREFADMCOL(), 202303) << "the admission month follows the admission date";
    EXPECT_EQ(cons->GetMATRICULA(), "M-7");
    EXPECT_EQ(cons->GetIDKALVO(), 4321);
    EXPECT_TRUE(cons->GetADMCOMPLETA_Bool());
    EXPECT_FALSE(cons->GetCASAPROPRIACOL_Bool());
    EXPECT_FALSE(cons->GetRECURSOFGTSCOL_Bool()) << "the column's default";
    // This date was never set, and an unset date reads as 0 instead of raising.
    EXPECT_EQ(cons->GetDATAADICCOL().Val, 0.0);
    EXPECT_EQ(cons->GetSITSD(), "");

    // "TRUE" in any letter case reads as true; anything else as false.
    Script({"update KRH_EMP_TCOLCON set BDADMCOMPLETA = 'True', BDCASAPROPRIACOL = 'true', BDRECURSOFGTSCOL = 'sim'"});
    // The query is run again because the rows already fetched do not show an update made directly
    // in the database.
    cons->CommandText("select * from KRH_EMP_TCOLCON where BDCODEMP = 1 and BDCODCOL = 7", 0);
    EXPECT_TRUE(cons->GetADMCOMPLETA_Bool());
    EXPECT_TRUE(cons->GetCASAPROPRIACOL_Bool());
    EXPECT_FALSE(cons->GetRECURSOFGTSCOL_Bool());

    // Queries that carry the intermittent contract.
    cons->CommandText("select C.BDCODEMP, C.BDCODCOL, 12 BDCODCONTTI from KRH_EMP_TCOLCON C", 0);
    // The literal 12 under the alias BDCODCONTTI is enough: the accessor looks for a field of that
    // name in the current result, not in the table.
    EXPECT_EQ(cons->GetCODCONTTI(), 12);
    cons->SetCodContti(14);
    EXPECT_EQ(cons->GetCODCONTTI(), 14);
    // Drops the 14, which was set in the data set but never posted.
    cons->Cancel();
}

// Codes are split per company: employees get 1 to 899999 and contributors start at 900000. The
// next code is the highest one used in the range plus one.
TEST_F(ColConTest, NewCodesAtTheRangeBorders) {
    TComponent owner;
    // Company 1: nothing yet.
    EXPECT_EQ(TRH_COLCONMGR::GetNovoCodigoCol(&owner, 1, 0), 1);
    // With no contributor yet, the answer is the first code of the range itself, not that code
    // plus one.
    EXPECT_EQ(TRH_COLCONMGR::GetNovoCodigoCol(&owner, 1, 1), 900000);
    Script({InsereContrato(1, 5, 0), InsereContrato(1, 12, 0), InsereContrato(1, 900000, 1),
            InsereContrato(1, 900007, 1), InsereContrato(2, 40, 0)});
    // The highest employee code in company 1 is 12, so 13 follows. The gap from 6 to 11 is not
    // filled, and neither 900007 nor company 2's code 40 has any influence.
    EXPECT_EQ(TRH_COLCONMGR::GetNovoCodigoCol(&owner, 1, 0), 13);
    EXPECT_EQ(TRH_COLCONMGR::GetNovoCodigoCol(&owner, 1, 1), 900008);
    EXPECT_EQ(TRH_COLCONMGR::GetNovoCodigoCol(&owner, 1, 5), 13) << "any flag but 1 asks for an employee";
    // Company 2 has only employee 40, so its contributors still start at the bottom of their range
    // although company 1 has reached 900007.
    EXPECT_EQ(TRH_COLCONMGR::GetNovoCodigoCol(&owner, 2, 1), 900000);
    // The last employee code is still given; after it the range is full.
    Script({InsereContrato(1, 899998, 0)});
    EXPECT_EQ(TRH_COLCONMGR::GetNovoCodigoCol(&owner, 1, 0), 899999);
    Script({InsereContrato(1, 899999, 0)});
    // A try block is used instead of EXPECT_THROW because the message is compared too: it has to
    // name the company and the limits of the range.
    try {
        TRH_COLCONMGR::GetNovoCodigoCol(&owner, 1, 0);
        ADD_FAILURE() << "a full employee range must be refused";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message,
                  "Não há mais códigos livres para colaboradores na empresa 1: os códigos de colaboradores vão de 1 a "
                  "899999.");
    }
    EXPECT_EQ(TRH_COLCONMGR::GetNovoCodigoCol(&owner, 1, 1), 900008) << "contributors are not affected";
    // This includes the call that threw, where the temporary manager has to be released while the
    // exception passes through.
    EXPECT_EQ(owner.ComponentCount(), 0) << "the temporary managers are freed on every path";
}

// Unlike GetNovoCodigoCol, which works by code range, GetUltimoCodigo looks at BDCONTRCOL.
// Contributor 8 is skipped although its number lies in the employee range, and the highest
// employee is 6.
TEST_F(ColConTest, HighestEmployeeCodeGoesByTheContractFlag) {
    TComponent owner;
    auto* m = TRH_COLCONMGR::CreateMgr(&owner, false, false);
    // A company with no contracts gives 0, so a caller needs no separate test for an empty table.
    EXPECT_EQ(m->GetUltimoCodigo(1), 0);
    Script({InsereContrato(1, 5, 0), InsereContrato(1, 8, 1), InsereContrato(1, 900001, 1),
            "insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDCONTRCOL) values (1, 6, null)"});
    EXPECT_EQ(m->GetUltimoCodigo(1), 6) << "contributors are ignored even below 900000; null counts as employee";
    EXPECT_EQ(m->GetUltimoCodigo(2), 0);
}

TEST_F(ColConTest, ExistenceTests) {
    Script({InsereContrato(1, 5, 0), InsereContrato(1, 900000, 1),
            "update KRH_EMP_TCOLCON set BDCPFCOL = '123.456.789-09', BDDATAADMCOL = '2023-03-10' where BDCODCOL = 5"});
    TComponent owner;
    EXPECT_TRUE(TRH_COLCONMGR::EhContribuinte(&owner, 1, 900000));
    EXPECT_FALSE(TRH_COLCONMGR::EhContribuinte(&owner, 1, 5));
    // A code that does not exist gives the same false as an existing employee, so false alone does
    // not prove that the contract is there.
    EXPECT_FALSE(TRH_COLCONMGR::EhContribuinte(&owner, 1, 6));
    EXPECT_TRUE(TRH_COLCONMGR::fExisteColaborador(&owner, 1, 5));
    EXPECT_FALSE(TRH_COLCONMGR::fExisteColaborador(&owner, 2, 5));
    EXPECT_EQ(owner.ComponentCount(), 0);

    auto* m = TRH_COLCONMGR::CreateMgr(&owner, false, false);
    // The arguments are company, code, month and CPF, the first two naming the contract being
    // edited. The CPF is stored with punctuation and asked for without it, so the match goes by
    // the digits. It also reaches across companies: contract 1 of company 2 finds contract 5 of
    // company 1.
    EXPECT_TRUE(m->TemCPFCadastrado(2, 1, 202303, "12345678909")) << "another contract holds it";
    EXPECT_FALSE(m->TemCPFCadastrado(1, 5, 202303, "123.456.789-09")) << "the contract itself does not count";
    // The holder was admitted on 2023-03-10. Asked for 202303 it counts, asked for 202302 it does
    // not yet.
    EXPECT_FALSE(m->TemCPFCadastrado(2, 1, 202302, "12345678909")) << "admitted only after that month";
    EXPECT_FALSE(m->TemCPFCadastrado(2, 1, 202303, "98765432100"));
    // A quote inside the number must lead to no match, not to a broken SQL statement.
    EXPECT_FALSE(m->TemCPFCadastrado(2, 1, 202303, "it's"));
}

// The SQL texts are first compared letter by letter and then executed, so spacing, the order of
// the conditions and validity in the database are all covered. A change in the spacing alone
// breaks this test.
TEST_F(ColConTest, NavigationSQL) {
    TComponent owner;
    auto* m = TRH_COLCONMGR::CreateMgr(&owner, false, false);
    EXPECT_EQ(m->GetSQLSetinhas(ntProximo, "select * from KRH_EMP_TCOLCON", "BDCODEMP, BDCODCOL", ""), "")
        << "a register of every contract has no navigation SQL";

    // The register kind decides the condition on BDCONTRCOL: tcColaborador gives 0 and
    // tcContribuinte gives 1.
    m->SetTipoCadCol(tcColaborador);
    std::string semWhere = m->GetSQLSetinhas(ntProximo, "select * from KRH_EMP_TCOLCON", " bdcodemp, bdcodcol ", "");
    // The order list comes back trimmed and in upper case. The two spaces before "order by" are
    // where the extra condition would stand, which is empty here.
    EXPECT_EQ(semWhere, "select first 2 * from KRH_EMP_TCOLCON where BDCONTRCOL = 0  order by BDCODEMP, BDCODCOL");
    // The base SQL already has a "Where" in mixed case. It must be recognised, so that the flag
    // condition and then the extra condition are joined to it with "and" and no second where is
    // added.
    std::string comWhere =
        m->GetSQLSetinhas(ntAnterior, "select * from KRH_EMP_TCOLCON Where BDCODEMP = 1", "BDCODEMP desc, BDCODCOL desc",
                          "BDCODCOL < 9");
    EXPECT_EQ(comWhere,
              "select first 2 * from KRH_EMP_TCOLCON where BDCODEMP = 1 and BDCONTRCOL = 0 and BDCODCOL < 9 order by "
              "BDCODEMP DESC, BDCODCOL DESC");
    m->SetTipoCadCol(tcContribuinte);
    // An empty base SQL falls back to selecting everything from the contract table.
    std::string contrib = m->GetSQLSetinhas(ntUltimo, "", "BDCODCOL", "BDCODEMP = 1");
    EXPECT_EQ(contrib, "select first 2 * from KRH_EMP_TCOLCON where BDCONTRCOL = 1 and BDCODEMP = 1 order by BDCODCOL");

    Script({InsereContrato(1, 5, 0), InsereContrato(1, 7, 0), InsereContrato(1, 8, 0), InsereContrato(1, 900000, 1),
            InsereContrato(2, 3, 0)});
    m->CommandText(semWhere, 0);
    // Four employees match, and "first 2" cuts them to codes 5 and 7 of company 1, which sort
    // before company 2.
    EXPECT_EQ(m->RecordCount(), 2);
    EXPECT_EQ(m->GetCODCOL(), 5);
    m->CommandText(comWhere, 0);
    ASSERT_EQ(m->RecordCount(), 2);
    // Below 9 in descending order the two rows are 8 and 7, so the previous-record query starts
    // with the nearest code.
    EXPECT_EQ(m->GetCODCOL(), 8);
    m->CommandText(contrib, 0);
    ASSERT_EQ(m->RecordCount(), 1);
    EXPECT_EQ(m->GetCODCOL(), 900000);
}

TEST_F(ColConTest, ExistingContractsOfAnImport) {
    const std::string base =
        "Select COL.*, ADM.BDCODCOLPONTO   from KRH_EMP_TCOLCON COL  LEFT JOIN KRH_EMP_TCOL_ADM ADM ON "
        "(COL.BDCODEMP = ADM.BDCODEMP AND COL.BDCODCOL = ADM.BDCODCOL) ";
    // Company and extra condition are both optional. A Null company drops the company test, and a
    // condition made only of blanks counts as none, so no dangling "where" or "and" is left. The
    // doubled spaces belong to the expected text.
    EXPECT_EQ(TRH_COLCONMGR::GetSqlColConExistentes(Variant(1), ""),
              base + " where COL.bdCODEMP = 1 order by bdCODEMP,bdCODCOL");
    EXPECT_EQ(TRH_COLCONMGR::GetSqlColConExistentes(Variant(1), "COL.BDCODCOL > 5"),
              base + " where COL.bdCODEMP = 1 and  COL.BDCODCOL > 5  order by bdCODEMP,bdCODCOL");
    EXPECT_EQ(TRH_COLCONMGR::GetSqlColConExistentes(Null(), "COL.BDCODCOL > 5"),
              base + " where  COL.BDCODCOL > 5  order by bdCODEMP,bdCODCOL");
    EXPECT_EQ(TRH_COLCONMGR::GetSqlColConExistentes(Null(), "  "), base + " order by bdCODEMP,bdCODCOL");

    // Only contract 9 has an admission row. Contract 5 must still be listed, which the left join
    // takes care of.
    Script({InsereContrato(1, 5, 0), InsereContrato(1, 9, 0), InsereContrato(2, 4, 0),
            "insert into KRH_EMP_TCOL_ADM (BDCODEMP, BDCODCOL, BDCODCOLPONTO) values (1, 9, 909)"});
    TComponent owner;
    auto* m = TRH_COLCONMGR::CreateMgr(&owner, true, true);
    // The auxiliary manager does not exist until SetDAOColConExistentes is called with a company
    // and a condition.
    EXPECT_EQ(m->GetDAOColConExistentes(), nullptr);
    m->SetDAOColConExistentes(Variant(1), "");
    TRH_COLCONMGR* aux = m->GetDAOColConExistentes();
    ASSERT_NE(aux, nullptr);
    // The main manager was created for integration on the register module, but its auxiliary is a
    // plain query manager.
    EXPECT_EQ(aux->DataModuleName(), "dmRHEmpresaConsulta");
    EXPECT_EQ(aux->GetTypePost(), tpTable);
    EXPECT_EQ(aux->RecordCount(), 2);
    ASSERT_TRUE(aux->SearchKey("BDCODEMP;BDCODCOL", {Variant(1), Variant(9)}));
    EXPECT_EQ(aux->FN("BDCODCOLPONTO").AsInteger(), 909);
    // Contract 4 exists, but in company 2; the load was limited to company 1.
    EXPECT_FALSE(aux->SearchKey("BDCODEMP;BDCODCOL", {Variant(2), Variant(4)}));
    // A second call reuses the same manager.
    m->SetDAOColConExistentes(Null(), "COL.BDCODCOL < 6");
    EXPECT_EQ(m->GetDAOColConExistentes(), aux);
    // With a Null company the condition applies across companies: contract 5 of company 1 and
    // contract 4 of company 2 remain.
    EXPECT_EQ(aux->RecordCount(), 2);
    // Every key of every company, on the manager itself.
    m->SetDAOColConExistentes();
    EXPECT_EQ(m->RecordCount(), 3);
    // The version without arguments fetches keys only, so other columns such as the contributor
    // flag cannot be read from this result.
    EXPECT_FALSE(m->TemCampo("BDCONTRCOL"));
}

// Checks the join text in pieces and then runs it for months on both sides of a limit. DEPSF and
// DEPIR are 1 or 0 for a contract, being the maximum over its dependents and not a count of them.
TEST_F(ColConTest, DependentsJoinCountsAtTheCompetence) {
    // Contract 5 has a child born on 2010-03-20 flagged only for DEPSF and one born on 2002-03-05
    // flagged only for DEPIR, so the two results can change independently. Contract 6 has a spouse
    // flagged for DEPIR, whose BDINVALIDODPN stays unset.
    Script({InsereContrato(1, 5, 0), InsereContrato(1, 6, 0),
            "insert into KRH_EMP_TDEP (BDCODEMP, BDCODCOL, BDCODDPN) values (1, 5, 1)",
            "insert into KRH_EMP_TDEP_REF (BDCODEMP, BDCODCOL, BDCODDPN, BDREFDPN, BDPARENESCODPN, BDDATANASCDPN, "
            "BDSALFAMDPN, BDDEPIRDPN, BDINVALIDODPN) values (1, 5, 1, 201003, 0, '2010-03-20', 'TRUE', 'FALSE', 'FALSE')",
            "insert into KRH_EMP_TDEP (BDCODEMP, BDCODCOL, BDCODDPN, BDREFIRDPN) values (1, 5, 2, 0)",
            "insert into KRH_EMP_TDEP_REF (BDCODEMP, BDCODCOL, BDCODDPN, BDREFDPN, BDPARENESCODPN, BDDATANASCDPN, "
            "BDSALFAMDPN, BDDEPIRDPN, BDINVALIDODPN) values (1, 5, 2, 200203, 0, '2002-03-05', 'FALSE', 'TRUE', 'FALSE')",
            // Spouse counts for income tax whatever the age; a lost dependent no longer counts.
            "insert into KRH_EMP_TDEP (BDCODEMP, BDCODCOL, BDCODDPN, BDDATABAUXADPN) values (1, 6, 1, '2024-01-10')",
            "insert into KRH_EMP_TDEP_REF (BDCODEMP, BDCODCOL, BDCODDPN, BDREFDPN, BDPARENESCODPN, BDDATANASCDPN, "
            "BDSALFAMDPN, BDDEPIRDPN) values (1, 6, 1, 200001, 1, '1970-01-01', 'FALSE', 'TRUE')"});
    std::string juncao = TRH_COLCONMGR::fSQLLeftJoinDependentes("202403", "", "COLCON.BDCODEMP = 1 and ", "", "COL");
    EXPECT_EQ(juncao.rfind(" left outer join (  select bdcodemp,bdcodcol,max(DEPSF) DEPSF, max(DEPIR) DEPIR from (", 0), 0u);
    EXPECT_NE(juncao.find(" union all "), std::string::npos);
    // The coalesce makes a null flag count as FALSE, so a dependent with no answer is left out.
    EXPECT_NE(juncao.find(" upper(coalesce(colcon.BDSALFAMDPN, 'FALSE')) = 'TRUE' and "), std::string::npos);
    EXPECT_NE(juncao.find(" upper(coalesce(colcon.BDDEPIRDPN, 'FALSE')) = 'TRUE' and "), std::string::npos);
    EXPECT_NE(juncao.find(" colcon.bdparenescodpn <> 3 and "), std::string::npos);
    // Grouping by company and code leaves one row per contract, so the join cannot repeat a
    // contract that has several dependents. The alias passed as the last argument appears in the
    // join condition.
    std::string fim = " ) group by bdcodemp,bdcodcol) depcol on ( depcol.bdcodemp = COL.bdcodemp and depcol.bdcodcol = "
                      "COL.bdcodcol) ";
    EXPECT_EQ(juncao.substr(juncao.size() - fim.size()), fim);

    TComponent owner;
    auto* m = TRH_COLCONMGR::CreateMgr(&owner, false, false);
    struct Caso {
        int Ref, Col, SF, IR;
    } casos[] = {
        {202402, 5, 1, 1},
        {202403, 5, 1, 0},   // one turns 14 this month (still counts), the other 22 (no longer)
        {202404, 5, 0, 0},
        {202312, 6, 0, 1},   // spouse
        {202401, 6, 0, 0},   // lost in January
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(IntToStr(c.Ref) + " / " + IntToStr(c.Col));
        // The month goes both to the manager and into the join text, and the two are kept equal in
        // each round.
        m->SetCompentencia(c.Ref);
        // The coalesce turns the null of a contract without a qualifying dependent into 0, as for
        // contract 5 in 202404.
        m->CommandText("select COL.BDCODCOL, coalesce(depcol.DEPSF, 0) DEPSF, coalesce(depcol.DEPIR, 0) DEPIR "
                       "from KRH_EMP_TCOLCON COL" +
                           TRH_COLCONMGR::fSQLLeftJoinDependentes(IntToStr(c.Ref), "", "COLCON.BDCODEMP = 1 and ",
                                                                  "", "COL") +
                           " where COL.BDCODEMP = 1 and COL.BDCODCOL = " + IntToStr(c.Col),
                       0);
        ASSERT_EQ(m->RecordCount(), 1);
        EXPECT_EQ(m->FN("DEPSF").AsInteger(), c.SF);
        EXPECT_EQ(m->FN("DEPIR").AsInteger(), c.IR);
    }
    // Extra join condition and company join, as the callers pass them.
    m->SetCompentencia(202403);
    // The fragments are pasted in as they are, so the extra condition brings its own trailing
    // "and", and the company join uses the inner alias colcon.
    m->CommandText("select COL.BDCODCOL, depcol.DEPSF from KRH_EMP_TCOLCON COL" +
                       TRH_COLCONMGR::fSQLLeftJoinDependentes(
                           "202403", " join TEMPRESAS EMP on (EMP.BDCODEMP = colcon.BDCODEMP) ", "",
                           "COL.BDCONTRCOL = 0 and", "COL") +
                       " order by COL.BDCODCOL",
                   0);
    // Contract 6 has no dependent left in 202403 but is still returned, because the join is an
    // outer one. The first row is contract 5.
    ASSERT_EQ(m->RecordCount(), 2);
    EXPECT_EQ(m->FN("DEPSF").AsInteger(), 1);
}

TEST_F(ColConTest, ImportKeyAndReset) {
    TComponent owner;
    auto* m = TRH_COLCONMGR::CreateMgr(&owner, true, true);
    auto pk = m->GetPKEspecial();
    ASSERT_EQ(pk->Count(), 2);
    EXPECT_EQ(pk->Strings(0), "BDCODEMP");
    EXPECT_EQ(pk->Strings(1), "BDCODCOL");
    // With this flag on, the second key column becomes the import order instead of the employee
    // code. The list is built for the current flag, so it has to be fetched again after a change.
    m->FImpKalvo = true;
    pk = m->GetPKEspecial();
    ASSERT_EQ(pk->Count(), 2);
    EXPECT_EQ(pk->Strings(1), "bdordemimp");

    // The fields are given values other than their initial ones first; otherwise the checks after
    // Inicializa would pass without any reset.
    m->SetAddVerbasImportacao(true);
    m->SetEmpresaAnterior(4);
    m->SetTipoCadCol(tcColaborador);
    m->SetDAOColConExistentes(Variant(1), "");
    // The pointer is kept here because the getter returns null after the reset, and the last check
    // still needs the object.
    TRH_COLCONMGR* aux = m->GetDAOColConExistentes();
    EXPECT_TRUE(m->Inicializa());
    EXPECT_FALSE(m->FImpKalvo);
    EXPECT_FALSE(m->GetAddVerbasImportacao());
    EXPECT_EQ(m->GetEmpresaAnterior(), 0);
    EXPECT_EQ(m->GetDAOColConExistentes(), nullptr);
    EXPECT_EQ(m->GetClientDataSet(), nullptr);
    EXPECT_EQ(m->GetTipoCadCol(), tcColaborador) << "only the factories set the register kind";
    // Inicializa does not destroy the auxiliary manager. It stays owned by m and is freed together
    // with it.
    EXPECT_EQ(aux->Owner(), m) << "the reference is cleared, the manager still has its owner";
}

TEST_F(ColConTest, DestructionFreesTheAuxiliaryManagerAndLeavesTheOwner) {
    Script({InsereContrato(1, 5, 0), InsereContrato(1, 6, 0)});
    TComponent owner;
    {
        auto* m = TRH_COLCONMGR::CreateMgr(&owner, false, false);
        m->SetDAOColConExistentes(Variant(1), "");
        m->CommandText("select * from KRH_EMP_TCOLCON order by BDCODCOL", 0);
        // The auxiliary manager belongs to m, not to the outer owner, so only one component is
        // counted.
        EXPECT_EQ(owner.ComponentCount(), 1);
        delete m;
        EXPECT_EQ(owner.ComponentCount(), 0) << "no dangling entry in the owner";
    }
    {
        // Called by a report: the last result stays with the owner.
        auto* m = TRH_COLCONMGR::CreateMgr(&owner, false, false);
        // With this flag set, the destructor hands the data set to the owner instead of freeing
        // it, and the report can go on reading the rows.
        m->SetChamadoRelatorio(true);
        EXPECT_TRUE(m->GetChamadoRelatorio());
        m->CommandText("select * from KRH_EMP_TCOLCON order by BDCODCOL", 0);
        delete m;
        ASSERT_EQ(owner.ComponentCount(), 1);
        // The one component left is the data set, found under its own data set name, with both
        // rows still loaded.
        auto* ds = dynamic_cast<TClientDataSet*>(owner.FindComponent("tbColCon_RH"));
        ASSERT_NE(ds, nullptr);
        EXPECT_EQ(ds->RecordCount(), 2);
        ds->Last();
        EXPECT_EQ(ds->FieldByName("BDCODCOL").AsInteger(), 6);
        delete ds;
    }
    {
        // The owner going first frees both managers once.
        auto* dono = new TComponent();
        auto* m = TRH_COLCONMGR::CreateMgr(dono, false, false);
        m->SetDAOColConExistentes(Variant(1), "");
        // The hardest order: the flag asks for the data set to be handed to an owner that is
        // itself being destroyed. There is nothing to compare afterwards; the test passes if the
        // deletion ends without a crash or a double free.
        m->SetChamadoRelatorio(true);
        delete dono;
    }
}

// The demonstration of the `ondrel` command: created through the managers, only once (the
// company exists already here, so only its people are added).
TEST_F(ColConTest, DemoCompanyIsCreatedOnceAndListed) {
    TComponent owner;
    // Company 1 of this suite is not the demonstration's: nothing is written into it.
    EXPECT_THROW(CriaEmpresaDemo(&owner), Exception);
    {
        auto* m = TRH_COLCONMGR::CreateMgr(&owner, false, false);
        m->CommandText("select * from KRH_EMP_TCOLCON where BDCODEMP = 1", 0);
        EXPECT_TRUE(m->IsEmpty());
        delete m;
    }
    // With this name and CNPJ, company 1 is accepted as the demonstration's, and the call that
    // threw before now adds the people.
    Script({"update TEMPRESAS set BDNOMEMP = 'Empresa Demonstração Ltda', BDCNPJEMP = '12.345.678/0001-95' "
            "where BDCODEMP = 1"});
    // The result is the number of contracts created, which is why the second run returns 0.
    EXPECT_EQ(CriaEmpresaDemo(&owner), 4);
    EXPECT_EQ(CriaEmpresaDemo(&owner), 0) << "a second run creates nothing";
    EXPECT_EQ(owner.ComponentCount(), 0);
    auto* m = TRH_COLCONMGR::CreateMgr(&owner, false, false);
    m->CommandText("select * from KRH_EMP_TCOLCON where BDCODEMP = 1 order by BDCODCOL", 0);
    std::vector<int> codigos;
    for (m->First(); !m->Eof(); m->Next()) codigos.push_back(m->GetCODCOL());
    // Three employees and one contributor, numbered from the start of the two code ranges.
    EXPECT_EQ(codigos, (std::vector<int>{1, 2, 3, 900000}));

    char* buf = nullptr;
    size_t len = 0;
    // The listing is written to memory. The buffer and length can be relied on only after fclose,
    // and the buffer must then be released with free, so it is copied into a string first.
    std::FILE* f = open_memstream(&buf, &len);
    ListaEmpresaDemo(&owner, 202401, f);
    std::fclose(f);
    std::string out(buf, len);
    std::free(buf);
    EXPECT_NE(out.find("Empresa 1 - Empresa Demonstração Ltda, competência 01/2024: 4 contratos"), std::string::npos)
        << out;
    EXPECT_NE(out.find("Ana Paula Souza          colaborador  admissão 01/02/2019  cabelos castanhos, olhos castanhos, "
                       "tipo sanguíneo A+, 1,65 m, 60,5 kg"),
              std::string::npos)
        << out;
    // The line break right after the date is part of the check: this contributor has no physical
    // details after the admission.
    EXPECT_NE(out.find("900000  Roberto Alves            contribuinte admissão 04/01/2010\n"), std::string::npos) << out;
    // Before Bruno's admission month his registration is not yet in force.
    f = open_memstream(&buf, &len);
    // The same two variables are used again; the stream allocates a new buffer, so the old one had
    // to be freed before this.
    ListaEmpresaDemo(&owner, 202001, f);
    std::fclose(f);
    out.assign(buf, len);
    std::free(buf);
    EXPECT_NE(out.find("2  (sem cadastro na competência)"), std::string::npos) << out;
    // TearDown does not cover these three tables or the company row, so they are put back here,
    // and company 1 is again the one the suite set up.
    Script({"delete from KRH_EMP_TCOL_FIS", "delete from KRH_EMP_TCOL_PARENT", "delete from KRH_EMP_TCOLCON_CAD",
            "update TEMPRESAS set BDNOMEMP = 'Empresa Um', BDCNPJEMP = null where BDCODEMP = 1"});
}
