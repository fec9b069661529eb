// Worker classes: the catalogue manager's lookups and group tests, and the class-group condition
// of TColaborador.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/Classes.h"
#include "framework/SysUtils.h"
#include "framework/uDialogs_QEV.h"
#include "framework/uObjectDAO.h"
#include "people/uClasseDBMGR.h"
#include "people/uColaborador.h"
#include "support/TestDatabase.h"

using namespace ondrel;
using ondrel::test::DbTest;

// Fixture whose suite seeds one class per group: codes 100 to 112 stand for groups 0 to 12, so a
// test gets the group back by subtracting 100. The rows are shared by the tests of the suite, so a
// test that changes one has to put it back.
class ClasseTest : public DbTest {
protected:
    static void SetUpTestSuite() {
        DbTest::SetUpTestSuite();
        // Class 101 is the one class that points at this row. The other twelve carry a null
        // BDCODREC, which lets the consultation test show that a class without it is still listed.
        std::vector<std::string> s = {"insert into TCODREC (BDCODREC, BDDESCREC) values (561, 'Trabalho assalariado')"};
        // One class per group, code = 100 + group.
        for (int g = 0; g <= 12; ++g)
            s.push_back("insert into KRH_BASE_TCLASSE (BDCODCLA, BDDESCCLA, BDCODREC, BDGRUPOCLA) values (" +
                        IntToStr(100 + g) + ", 'Classe " + IntToStr(g) + "', " + (g == 1 ? "561" : "null") + ", " +
                        IntToStr(g) + ")");
        ASSERT_EQ(TDAOFactory::Executa_Script(s), "");
    }
    // The dialog register outlives a single test, so it is emptied here; otherwise the message
    // counts below would include refusals from an earlier test.
    void SetUp() override { LimpaDialogosRegistrados(); }
};

TEST_F(ClasseTest, BindingOnTheCatalogueModules) {
    TComponent owner;
    auto* cad = TClasseMGR::CreateMgr(&owner, true);
    auto* cons = TClasseMGR::CreateMgr(&owner, false);
    // The second argument of CreateMgr picks the module: true gives dmRHCadastro, false
    // dmRHConsulta. Data set, table and post type are not expected to depend on it.
    EXPECT_EQ(cad->DataModuleName(), "dmRHCadastro");
    EXPECT_EQ(cons->DataModuleName(), "dmRHConsulta");
    EXPECT_EQ(cad->DataSetName(), "tbClasse");
    EXPECT_EQ(cad->TableName(), "KRH_BASE_TCLASSE");
    EXPECT_EQ(cad->GetTypePost(), tpTable);
    EXPECT_EQ(cons->GetTypePost(), tpTable);
}

TEST_F(ClasseTest, GroupTestsAcceptExactlyTheirGroups) {
    TComponent owner;
    auto* m = TClasseMGR::CreateMgr(&owner, false);
    std::vector<int> col, con, ter;
    for (int g = 0; g <= 12; ++g) {
        // The argument is the class code, not the group; the manager has to find the group from
        // the stored row. Each refused call also records a dialog, which is counted further down.
        if (m->getClasseColaboradores(100 + g)) col.push_back(g);
        if (m->getClasseContribuintes(100 + g, true)) con.push_back(g);
        if (m->getClasseTerceiros(100 + g)) ter.push_back(g);
    }
    // The sets overlap: group 2 is accepted as colaborador and contribuinte, group 11 by all three
    // tests, and group 0 by none.
    EXPECT_EQ(col, (std::vector<int>{1, 2, 4, 5, 7, 8, 9, 10, 11}));
    EXPECT_EQ(con, (std::vector<int>{2, 3, 11, 12}));
    EXPECT_EQ(ter, (std::vector<int>{3, 11}));
    // One message per refusal: 4 + 9 + 11.
    int nCol = 0, nCon = 0, nTer = 0;
    for (const auto& d : DialogosRegistrados()) {
        EXPECT_EQ(d.Tipo, mtInformation);
        // The comparison adds 1 or 0. With thirteen classes tried per test, the refusals are 13 -
        // 9 = 4, 13 - 4 = 9 and 13 - 2 = 11.
        nCol += d.Texto == "Esta classe não pertence aos colaboradores.";
        nCon += d.Texto == "Esta classe não pertence aos contribuintes.";
        nTer += d.Texto == "Esta classe não pertence aos autônomos/terceiros.";
    }
    EXPECT_EQ(nCol, 4);
    EXPECT_EQ(nCon, 9);
    EXPECT_EQ(nTer, 11);

    // A code that does not exist is refused like a class of another group; the contributors'
    // test is silent when asked to be.
    LimpaDialogosRegistrados();
    EXPECT_FALSE(m->getClasseColaboradores(999));
    EXPECT_FALSE(m->getClasseContribuintes(106, false));
    // Two calls were refused but one dialog is expected, because the second passed false for the
    // message argument.
    ASSERT_EQ(DialogosRegistrados().size(), 1u);
    EXPECT_EQ(DialogosRegistrados()[0].Texto, "Esta classe não pertence aos colaboradores.");
}

TEST_F(ClasseTest, SelectClasseReusesTheOpenResultForTheSameCode) {
    TComponent owner;
    auto* m = TClasseMGR::CreateMgr(&owner, false);
    m->SelectClasse(101);
    EXPECT_EQ(m->GetDESCCLA(), "Classe 1");
    EXPECT_EQ(m->GetGRUPOCLA(), 1);
    // The script changes the row without going through the manager, so an old description read
    // afterwards proves that the open result was reused.
    ASSERT_EQ(TDAOFactory::Executa_Script({"update KRH_BASE_TCLASSE set BDDESCCLA = 'Alterada' where BDCODCLA = 101"}), "");
    // Moves past the single row, so that the next SelectClasse must also return to the first
    // record when it reuses the result; Eof would stay true otherwise.
    m->Next();
    m->SelectClasse(101);
    EXPECT_FALSE(m->Eof());
    EXPECT_EQ(m->GetDESCCLA(), "Classe 1") << "same text: no new query";
    m->SelectClasse(102);
    m->SelectClasse(101);
    EXPECT_EQ(m->GetDESCCLA(), "Alterada") << "another code in between: queried again";
    // Any other selector replaces the open result, so the next SelectClasse queries again.
    ASSERT_EQ(TDAOFactory::Executa_Script({"update KRH_BASE_TCLASSE set BDDESCCLA = 'Classe 1' where BDCODCLA = 101"}), "");
    // The open result now holds class 105. Had SelectClasse remembered just its own last code,
    // 101, it would wrongly keep this row instead of querying.
    m->SelectCodigoClasse(cfEstagiario);
    EXPECT_EQ(m->GetCODCLA(), 105);
    m->SelectClasse(101);
    EXPECT_EQ(m->GetDESCCLA(), "Classe 1");
    // After Inicializa nothing is reused.
    EXPECT_TRUE(m->Inicializa());
}

TEST_F(ClasseTest, ConsultationsByKindOfPerson) {
    TComponent owner;
    auto* m = TClasseMGR::CreateMgr(&owner, false);
    auto codigos = [&]() {
        std::vector<int> v;
        // Walks the whole result and leaves the cursor at the end, so a caller that reads fields
        // afterwards has to call First again. The codes come back in query order, and the vectors
        // compared below depend on it.
        for (m->First(); !m->Eof(); m->Next()) v.push_back(m->FN("BDCODCLA").AsInteger() - 100);
        return v;
    };
    m->getConsultaClasse();
    EXPECT_EQ(codigos().size(), 13u);
    // The second row must be class 101, the one with a BDCODREC, so this also relies on the
    // consultation listing the classes by code.
    m->First();
    m->Next();
    EXPECT_EQ(m->FN("BDDESCREC").AsString(), "Trabalho assalariado");
    m->getConsultaClasse_Colaboradores();
    EXPECT_EQ(codigos(), (std::vector<int>{1, 2, 4, 5, 7, 8, 9, 10, 11}));
    m->getConsultaClasse_Contribuintes();
    EXPECT_EQ(codigos(), (std::vector<int>{2, 3, 11, 12}));
    m->getConsultaClasse_Terceiros();
    EXPECT_EQ(codigos(), (std::vector<int>{3, 11}));
    m->Select_DeclaracaoRendimentos();
    EXPECT_EQ(m->RecordCount(), 13);
    EXPECT_TRUE(m->TemCampo("BDDESCREC"));
}

// These predicates take the group itself and need no database. Their sets differ from the
// manager's: group 2 is no colaborador here and group 6 is a contribuinte. The loop runs to 13,
// one past the last seeded group, to show that an unknown group is refused.
TEST(ColaboradorTest, ClassGroupsOfEachKind) {
    std::vector<int> col, con, est, estr;
    for (int g = 0; g <= 13; ++g) {
        if (TColaborador::IsColaborador(g)) col.push_back(g);
        if (TColaborador::IsContribuinte(g)) con.push_back(g);
        if (TColaborador::IsEstagiario(g)) est.push_back(g);
        if (TColaborador::IsEstrangeiroNRes(g)) estr.push_back(g);
    }
    EXPECT_EQ(col, (std::vector<int>{1, 4, 5, 7, 8, 9, 10, 11}));
    EXPECT_EQ(con, (std::vector<int>{2, 3, 6, 11, 12}));
    EXPECT_EQ(est, (std::vector<int>{5}));
    EXPECT_EQ(estr, (std::vector<int>{11}));
}

TEST(ColaboradorTest, SQLConsultaTexts) {
    // No filter gives a truly empty text, without even the quotes that enclose the other
    // conditions, so a caller must test for it before stripping them.
    EXPECT_EQ(TColaborador::SQLConsulta(tcfcTodos), "");
    EXPECT_EQ(TColaborador::SQLConsulta(tcfcContribuinte),
              "'(bdGRUPOCLA = 2 or bdGRUPOCLA = 3 or bdGRUPOCLA = 6 or bdGRUPOCLA = 11 or bdGRUPOCLA = 12)"
              " and ( COLCON.BDCONTRCOL <> 0)'");
    EXPECT_EQ(TColaborador::SQLConsulta(tcfcColaborador),
              "'(bdGRUPOCLA = 1 or bdGRUPOCLA = 4 or bdGRUPOCLA = 5 or bdGRUPOCLA = 7 or bdGRUPOCLA = 8 or "
              "bdGRUPOCLA = 9 or bdGRUPOCLA = 10 or COLCON.BDCONTRCOL = 0) or (bdGRUPOCLA = 11 and "
              "COLCON.BDCONTRCOL = 0) '");
    EXPECT_EQ(TColaborador::SQLConsulta(tcfcEstagiario),
              "'(bdGRUPOCLA = 5 or COLCON.BDCONTRCOL = 0) or (bdGRUPOCLA = 11 and COLCON.BDCONTRCOL = 0) '");
}

// The condition, unquoted and qualified as callers do, selects the right contracts.
TEST_F(ClasseTest, SQLConsultaRunsAsACondition) {
    ASSERT_EQ(TDAOFactory::Executa_Script({
                  "insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDCONTRCOL) values (1, 1, 0)",
                  "insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDCONTRCOL) values (1, 900000, 1)",
              }),
              "");
    // Joins exactly one contract with one class, so the count is 1 when the condition holds for
    // that pair and 0 when it does not.
    auto conta = [](TTipoColFiltroClasse k, int classe, int col) {
        std::string c = TColaborador::SQLConsulta(k);
        // Upper case comes first because the next replacement looks for BDGRUPOCLA, while the text
        // is written with bdGRUPOCLA.
        c = UpperCase(c.substr(1, c.size() - 2));   // the literal's content
        c = StringReplace(c, "BDGRUPOCLA", "CLA.BDGRUPOCLA", {rfReplaceAll});
        TSQLMGR* sql = getSQLMgr_do_Pool();
        // The parentheses around the condition are needed: it has an "or" at its top level, and
        // "and" binds tighter, so the second half would otherwise escape the contract and class
        // filters.
        sql->CommandText("select count(*) N from KRH_EMP_TCOLCON COLCON, KRH_BASE_TCLASSE CLA where COLCON.BDCODCOL = " +
                             IntToStr(col) + " and CLA.BDCODCLA = " + IntToStr(classe) + " and (" + c + ")",
                         0);
        int n = sql->FN("N").AsInteger();
        // The manager goes back to the pool after the count has been copied out, since its result
        // must not be read once another user may hold it.
        devolveSQLMgr_Pool(sql);
        return n;
    };
    EXPECT_EQ(conta(tcfcContribuinte, 102, 900000), 1);
    EXPECT_EQ(conta(tcfcContribuinte, 102, 1), 0);   // an employee contract is no contributor
    EXPECT_EQ(conta(tcfcContribuinte, 101, 900000), 0);
    EXPECT_EQ(conta(tcfcColaborador, 102, 1), 1);    // any employee contract
    // Group 11 counts as colaborador only with BDCONTRCOL = 0, and contract 900000 has 1, so both
    // halves of the condition fail.
    EXPECT_EQ(conta(tcfcColaborador, 111, 900000), 0);
    EXPECT_EQ(conta(tcfcColaborador, 101, 900000), 1);
    ASSERT_EQ(TDAOFactory::Executa_Script({"delete from KRH_EMP_TCOLCON"}), "");
}
