// The unemployment-insurance salaries (greatest remuneration of each stored month, the row's
// writing with the two flags left to their statement, the last salaries of terminated employees)
// and the notice cancellations, on the schema.
#include <gtest/gtest.h>

#include <memory>

#include "framework/DateUtils.h"
#include "terminations/RescisaoTest.h"
#include "terminations/uKRHF_EMP_TSEGURODESEMPREGODBMGR.h"
#include "terminations/uKRH_EMP_TCANCELAVPREVDBMGR.h"

using namespace ondrel;
using namespace ondrel::test;

namespace {

class SeguroDesempregoTest : public RescisaoTest {
protected:
    // The text "null" goes into the statement unquoted, so 201504 stores a real null while 201503
    // stores a zero. The two cases are kept apart because the search for the last remuneration has
    // to step over both.
    void SetUp() override {
        // Employee 1: greatest remunerations 1000 (201501), 1100 (201502), 0 (201503, 201504),
        // 1300 (201505) and 1400 (201506); an intermittent payroll of 1500 in 201502 outweighs the
        // normal one.
        std::vector<std::string> s;
        const std::pair<int, const char*> meses[] = {{201501, "1000"}, {201502, "1100"}, {201503, "0"},
                                                     {201504, "null"}, {201505, "1300"}, {201506, "1400"}};
        for (const auto& [r, v] : meses)
            s.push_back("insert into KRHF_EMP_TFOLHANORMAL (BDCODEMP, BDCODCOL, BDREFFN, BDMAIORREMFN) values (1, 1, " +
                        std::to_string(r) + ", " + v + ")");
        s.push_back("insert into KRHF_EMP_TFOLHAINT (BDCODEMP, BDCODCOL, BDREFFN, BDBINSSFN) values (1, 1, 201502, 1500)");
        Script(s);
    }
    void TearDown() override {
        // These rows go before the base class cleans up its own, so a table this fixture fills has
        // to be added here or its rows stay for the next test.
        Script({"delete from KRHF_EMP_TFOLHAINT", "delete from KRHF_EMP_TSEGURODESEMPREGO",
                "delete from KRH_EMP_TCANCELAVPREV"});
        RescisaoTest::TearDown();
    }
};

}  // namespace

TEST_F(SeguroDesempregoTest, FactoriesAndTheGreatestRemunerationOfEachMonth) {
    TComponent o;
    // The second argument of CreateMgr picks the data module and the way of posting: true gives
    // the registration module with tpFirst0, false the query module with tpTable. Both managers
    // take o as their owner, so the test does not delete them.
    auto* cad = TKRHF_EMP_TSEGURODESEMPREGOMGR::CreateMgr(&o, true);
    auto* m = TKRHF_EMP_TSEGURODESEMPREGOMGR::CreateMgr(&o, false);
    EXPECT_EQ(cad->DataModuleName(), "dmRHEmpresaCadastro");
    EXPECT_EQ(cad->GetTypePost(), tpFirst0);
    EXPECT_EQ(m->DataModuleName(), "dmRHEmpresaConsulta");
    EXPECT_EQ(m->GetTypePost(), tpTable);
    EXPECT_EQ(m->DataSetName(), "TBKRHF_EMP_TSEGURODESEMPREGO");
    EXPECT_EQ(m->TableName(), "KRHF_EMP_TSEGURODESEMPREGO");

    SQLGravado sql;
    m->Select_Valores_MaiorRemuneracao(1, 1, 201503);
    EXPECT_EQ(sql.Ultimo(), "select * from SP_KRHF_SEGDESEMPREGO3MESES(1, 1, 201503)");
    // Six months are stored and 201503 is asked for, so 201504 to 201506 stay out. The month whose
    // remuneration is 0 still counts as a row.
    ASSERT_EQ(m->RecordCount(), 3);
    m->First();
    EXPECT_EQ(m->FN("bdreffn").AsInteger(), 201501);
    EXPECT_EQ(m->FN("BDORIGEM").AsInteger(), 1);
    m->Next();
    // The second row is 201502, where the intermittent 1500 beats the normal 1100. BDORIGEM tells
    // which payroll won: 1 on the normal row above, 2 here.
    EXPECT_EQ(m->FN("bdmaiorremuneracao").AsCurrency(), Currency(1500));
    EXPECT_EQ(m->FN("BDORIGEM").AsInteger(), 2);
    // A month below 1 asks for every month.
    for (int r : {0, -1}) {
        SCOPED_TRACE(r);
        // Both 0 and -1 must reach the procedure as 0, so the manager normalises the month before
        // it builds the text.
        m->Select_Maior_Remuneracao_Rescisao(1, 1, r);
        EXPECT_EQ(sql.Ultimo(), "select * from SP_KRHF_SEGDESEMPREGO3MESES(1, 1, 0)");
        EXPECT_EQ(m->RecordCount(), 6);
    }

    struct Caso {
        int Ref;
        double Esperado;
    };
    // Months not before the competence and months of 0 (or none) are skipped.
    const Caso casos[] = {{201505, 1500}, {201507, 1400}, {201506, 1300}, {0, 1400}, {201502, 1000}, {201501, 0}};
    // For 201505 the search goes back over 201504 (null) and 201503 (0) and stops at 201502,
    // giving 1500. For 201506 the month itself does not count, so 201505 gives 1300. A competence
    // of 0 sets no limit and gives the newest, 1400, and 201501 has nothing before it, so the
    // result is 0.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.Ref);
        EXPECT_EQ(m->GetUltimoMaiorRemuneracao(1, 1, c.Ref), Currency(c.Esperado));
    }
    // Employee 2 has no payroll rows at all, and the answer is then a zero amount and not an
    // error.
    EXPECT_EQ(m->GetUltimoMaiorRemuneracao(1, 2, 201506), Currency());

    // GetSqlDelete needs no manager instance, and here its text is only compared, so no row is
    // deleted.
    EXPECT_EQ(TKRHF_EMP_TSEGURODESEMPREGOMGR::GetSqlDelete(3, 4),
              "delete from KRHF_EMP_TSEGURODESEMPREGO where BDCODEMP = 3 and BDCODCOL = 4");
}

TEST_F(SeguroDesempregoTest, TheManagersWritesLeaveTheTwoFlagsToTheirStatement) {
    TComponent o;
    auto* m = TKRHF_EMP_TSEGURODESEMPREGOMGR::CreateMgr(&o, true);
    // PodeAddCampoAtu decides column by column what the manager's own write may contain. The
    // mixed-case name below shows that the comparison ignores case.
    EXPECT_FALSE(m->PodeAddCampoAtu("BDTRABULT6MESES"));
    EXPECT_FALSE(m->PodeAddCampoAtu("bdAvisoIndenizado"));
    EXPECT_TRUE(m->PodeAddCampoAtu("BDSALULT"));

    SQLGravado sql;
    m->PrepareGravacao();
    // With "first 0" the dataset opens with its columns but fetches no row, which is enough to
    // append to.
    EXPECT_EQ(sql.Ultimo(), "select first 0 * from KRHF_EMP_TSEGURODESEMPREGO");
    m->Append();
    m->SetCODEMP(1);
    m->SetCODCOL(1);
    m->SetMESULT(5);
    m->SetSALULT(1300);
    // Set to true on purpose: only a value that differs from the column's default can show, after
    // the commit, that the flag was left out of the write.
    m->SetTRABULT6MESES_Bool(true);
    m->Post();
    m->Commit();
    EXPECT_EQ(Valor("select BDSALULT from KRHF_EMP_TSEGURODESEMPREGO where BDCODEMP = 1"), "1300");
    // The flag set on the record is not written: the column keeps its default.
    EXPECT_EQ(Valor("select BDTRABULT6MESES from KRHF_EMP_TSEGURODESEMPREGO where BDCODEMP = 1"), "FALSE");

    // The termination entry writes the flags by statement; the manager's next write keeps them.
    Script({"update KRHF_EMP_TSEGURODESEMPREGO set BDTRABULT6MESES = 'TRUE', BDAVISOINDENIZADO = 'TRUE'"});
    // The row is read again so that the record being edited starts from the flags the statement
    // has just written.
    m->CommandText("select * from KRHF_EMP_TSEGURODESEMPREGO where BDCODEMP = 1 and BDCODCOL = 1", 0);
    m->Edit();
    m->SetSALULT(1350);
    // The record now says false while the table says TRUE. If the manager wrote this column, the
    // concatenation checked below would read TRUEFALSE.
    m->SetAVISOINDENIZADO_Bool(false);
    m->Post();
    m->Commit();
    EXPECT_EQ(Valor("select BDSALULT from KRHF_EMP_TSEGURODESEMPREGO where BDCODEMP = 1"), "1350");
    EXPECT_EQ(Valor("select BDTRABULT6MESES || BDAVISOINDENIZADO from KRHF_EMP_TSEGURODESEMPREGO"), "TRUETRUE");

    // A rollback drops the pending row, but not while a row is being inserted.
    m->PrepareGravacao();
    m->Append();
    m->SetCODEMP(1);
    m->SetCODCOL(2);
    // The record is still in insertion here, so the call must leave it alone: the state stays
    // dsInsert and the Post that follows works. Once posted, the row is pending and the second
    // call drops it.
    m->RollbackSegDesemprego();
    EXPECT_EQ(m->State(), dsInsert);
    m->Post();
    EXPECT_EQ(m->PendingCount(), 1);
    m->RollbackSegDesemprego();
    EXPECT_EQ(m->PendingCount(), 0);
    // Nothing is pending any more, so this commit adds no row and the count stays at the one row
    // of employee 1.
    m->Commit();
    EXPECT_EQ(Valor("select count(*) from KRHF_EMP_TSEGURODESEMPREGO"), "1");
}

TEST_F(SeguroDesempregoTest, LastSalariesOfTerminatedEmployeesLeaveIntermittentWorkersOut) {
    // Employees 1 and 2 terminated in May, 3 in August; 2 is an intermittent worker (eSocial
    // category 111) at the month; company 2's employee 1 terminated in May too.
    Script({"insert into KRH_EMP_TRESCISAO (BDCODEMP, BDCODCOL, BDDATARESCISAO) values (1, 1, '05/10/2015')",
            "insert into KRH_EMP_TRESCISAO (BDCODEMP, BDCODCOL, BDDATARESCISAO) values (1, 2, '05/20/2015')",
            "insert into KRH_EMP_TRESCISAO (BDCODEMP, BDCODCOL, BDDATARESCISAO) values (1, 3, '08/05/2015')",
            "insert into KRH_EMP_TRESCISAO (BDCODEMP, BDCODCOL, BDDATARESCISAO) values (2, 1, '05/05/2015')",
            "insert into KRHF_EMP_TCOLCON_FGTSGPS (BDCODEMP, BDCODCOL, BDREFCOL, BDCATEGORIAESOCIAL) values (1, 1, "
            "201501, 101)",
            "insert into KRHF_EMP_TCOLCON_FGTSGPS (BDCODEMP, BDCODCOL, BDREFCOL, BDCATEGORIAESOCIAL) values (1, 2, "
            "201501, 111)",
            "insert into KRHF_EMP_TSEGURODESEMPREGO (BDCODEMP, BDCODCOL, BDSALULT) values (1, 1, 1300)",
            "insert into KRHF_EMP_TSEGURODESEMPREGO (BDCODEMP, BDCODCOL, BDSALULT) values (1, 2, 900)",
            "insert into KRHF_EMP_TSEGURODESEMPREGO (BDCODEMP, BDCODCOL, BDSALULT) values (1, 3, 800)",
            "insert into KRHF_EMP_TSEGURODESEMPREGO (BDCODEMP, BDCODCOL, BDSALULT) values (2, 1, 700)"});
    // Created without an owner, so the test itself has to delete the manager, which the unique_ptr
    // does.
    std::unique_ptr<TKRHF_EMP_TSEGURODESEMPREGOMGR> m(TKRHF_EMP_TSEGURODESEMPREGOMGR::CreateMgr(nullptr, false));
    SQLGravado sql;
    // The inserts give only BDDATARESCISAO, yet the query filters on BDREFRESCISAO, so the test
    // also relies on the schema to fill the month from the date.
    m->Select_ReciboSalario("BDCODEMP = 1", "BDCODCOL in (1, 2, 3)", 201504, 201506);
    // The outer join with coalesce keeps employees who have no category row: their null becomes 0,
    // which differs from 111. An inner join would drop company 2's employee, who has none.
    EXPECT_EQ(sql.Textos().back(),
              "select X.BDCODEMP, X.BDCODCOL, X.BDSALULT from KRHF_EMP_TSEGURODESEMPREGO X join krh_emp_trescisao RESC "
              "on (RESC.BDCODEMP = X.BDCODEMP and RESC.BDCODCOL = X.BDCODCOL) left outer join "
              "VW_KRHF_EMP_TCOLCON_FGTSGPS FGTS on (FGTS.BDCODEMP = X.BDCODEMP and FGTS.BDCODCOL = X.BDCODCOL) where "
              "RESC.BDREFRESCISAO >= 201504 and RESC.BDREFRESCISAO <= 201506 and coalesce(FGTS.BDCATEGORIAESOCIAL, 0) "
              "<> 111 and X.BDCODEMP = 1 and X.BDCODCOL in (1, 2, 3)");
    // Of the three employees asked for, 2 falls out by category 111 and 3 because August is after
    // 201506. Only employee 1 is left, with 1300.
    ASSERT_EQ(m->RecordCount(), 1);
    EXPECT_EQ(m->GetCODCOL(), 1);
    EXPECT_DOUBLE_EQ(m->GetSALULT(), 1300);
    // Empty filters add no condition, so every company is searched. Both limits are inclusive, and
    // May alone gives employee 1 of company 1 and employee 1 of company 2.
    m->Select_ReciboSalario("", "", 201505, 201505);
    EXPECT_EQ(m->RecordCount(), 2);
}

TEST_F(SeguroDesempregoTest, NoticeCancellationOfOneTerminationDate) {
    TComponent o;
    auto* cad = TKRH_EMP_TCANCELAVPREVMGR::CreateMgr(&o, true);
    EXPECT_EQ(cad->DataModuleName(), "dmRHEmpresaCadastro");
    EXPECT_EQ(cad->DataSetName(), "tbKRH_EMP_TCANCELAVPREV");
    EXPECT_EQ(cad->TableName(), "KRH_EMP_TCANCELAVPREV");
    EXPECT_EQ(cad->GetTypePost(), tpTable);
    // The remark is stored text, written through the record.
    cad->CheckAbreDataSetInicial();
    // Two cancellations of the same employee differ by termination date, and the reason code
    // repeats the month, so the row found later can be told by its code.
    for (int mes : {3, 6}) {
        cad->Append();
        cad->SetCODEMP(1);
        cad->SetCODCOL(1);
        cad->SetDATARESCISAO(EncodeDate(2020, mes, 15));
        cad->SetCODPRES(2);
        cad->SetDATACANCEL(EncodeDate(2020, mes, 1));
        // The apostrophe and the semicolon would end a literal or a statement if the remark were
        // pasted into SQL text. Going through the record, they must come back unchanged.
        cad->SetOBSERVACAO("Acordo d'água; retorno");
        cad->SetMOTCANCEL(mes);
        cad->Post();
    }
    // Committed before the second manager, which sits on another data module, looks for the rows.
    cad->Commit();

    auto* m = TKRH_EMP_TCANCELAVPREVMGR::CreateMgr(&o, false);
    EXPECT_EQ(m->DataModuleName(), "dmRHEmpresaConsulta");
    SQLGravado sql;
    // The date goes into the text as month/day/year, and of the two stored rows only the June one
    // matches.
    m->GetCancelamentoColaborador(1, 1, EncodeDate(2020, 6, 15));
    EXPECT_EQ(sql.Ultimo(),
              "select * from KRH_EMP_TCANCELAVPREV where BDCODEMP = 1 and BDCODCOL = 1 and BDDATARESCISAO = "
              "'06/15/2020'");
    ASSERT_EQ(m->RecordCount(), 1);
    EXPECT_EQ(m->GetMOTCANCEL(), 6);
    EXPECT_EQ(m->GetOBSERVACAO(), "Acordo d'água; retorno");
    // One day later finds nothing, so the termination date is matched exactly and not as a limit.
    m->GetCancelamentoColaborador(1, 1, EncodeDate(2020, 6, 16));
    EXPECT_TRUE(m->IsEmpty());
}
