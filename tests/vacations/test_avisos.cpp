// Vacation notices: the statements the notice screen runs (texts compared, then run on the
// schema), the notice details with whether each period's vacation exists, and whether a leave
// overlaps a period's planned enjoyment.
#include <gtest/gtest.h>

#include <clocale>
#include <memory>

#include "vacations/FeriasTest.h"
#include "vacations/uKRH_EMP_TAVISOFERIASDBMGR.h"
#include "vacations/uKRH_EMP_TDET_AVISOFERIASDBMGR.h"
#include "vacations/uPeriodoAquisitivo.h"

using namespace ondrel;
using namespace ondrel::test;

namespace {

// Adds the notice table to the cleaning of the vacation fixture and a helper that runs a built
// select, so a statement is checked both as text and against the schema.
class AvisosTest : public FeriasTest {
protected:
    // The notice table is not in the list of the base fixture, while the table of notice details
    // is; the base TearDown must still run for the rest.
    void TearDown() override {
        Script({"delete from KRH_EMP_TAVISOFERIAS"});
        FeriasTest::TearDown();
    }
    // Runs a select text on the schema and answers its row count.
    static int Linhas(const std::string& prSQL) {
        // Created without an owner, so the unique_ptr frees it when the count has been read.
        std::unique_ptr<TSQLMGR> q(TSQLMGR::CreateMgr(nullptr));
        q->CommandText(prSQL, 0);
        return q->RecordCount();
    }
};

}  // namespace

// The flag chooses the data module, true for dmRHEmpresaCadastro and false for
// dmRHEmpresaConsulta, while the factory chooses how rows are posted: CreateMgr gives tpTable and
// CreateMgrFirst0 gives tpFirst0. The four cases show that neither choice affects the other.
TEST_F(AvisosTest, FactoriesOfBothManagers) {
    TComponent o;
    struct Caso {
        TDAOFactory* Mgr;
        const char* Modulo;
        const char* DataSet;
        const char* Tabela;
        TTypePost Post;
    } casos[] = {
        {TKRH_EMP_TAVISOFERIASMGR::CreateMgr(&o, true), "dmRHEmpresaCadastro", "tbKRH_EMP_TAVISOFERIAS",
         "KRH_EMP_TAVISOFERIAS", tpTable},
        {TKRH_EMP_TAVISOFERIASMGR::CreateMgrFirst0(&o, false), "dmRHEmpresaConsulta", "tbKRH_EMP_TAVISOFERIAS",
         "KRH_EMP_TAVISOFERIAS", tpFirst0},
        {TKRH_EMP_TDET_AVISOFERIASMGR::CreateMgr(&o, false), "dmRHEmpresaConsulta", "tbKRH_EMP_TDET_AVISOFERIAS",
         "KRH_EMP_TDET_AVISOFERIAS", tpTable},
        {TKRH_EMP_TDET_AVISOFERIASMGR::CreateMgrFirst0(&o, true), "dmRHEmpresaCadastro",
         "tbKRH_EMP_TDET_AVISOFERIAS", "KRH_EMP_TDET_AVISOFERIAS", tpFirst0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.DataSet);
        EXPECT_EQ(c.Mgr->DataModuleName(), c.Modulo);
        EXPECT_EQ(c.Mgr->DataSetName(), c.DataSet);
        EXPECT_EQ(c.Mgr->TableName(), c.Tabela);
        EXPECT_EQ(c.Mgr->GetTypePost(), c.Post);
    }
}

// Builds the texts first, compares them with the expected ones and then runs them, each step using
// the rows of the one before: the inserts feed the selects, and the delete comes last.
TEST_F(AvisosTest, TextBuildersWrittenAndRun) {
    TComponent o;
    TKRH_EMP_TAVISOFERIASMGR* m = TKRH_EMP_TAVISOFERIASMGR::CreateMgr(&o, true);
    // A comma as the machine's decimal separator must not reach the money values.
    const char* antes = std::setlocale(LC_NUMERIC, nullptr);
    // The name is copied because a later setlocale call may overwrite the text its pointer refers
    // to.
    const std::string localeAntes = antes ? antes : "C";
    // Where this locale is not installed, setlocale changes nothing and the texts are built under
    // the previous one.
    std::setlocale(LC_NUMERIC, "pt_BR.UTF-8");
    // The calculation type is the third argument but is written after the quantity: the 2 lands in
    // BDTIPOCALC, behind the 20 days.
    const std::string insAviso = m->GetSqlInsertAviso(1, 7, 2, D(2024, 6, 1), D(2024, 7, 1), 20, 202407, 10);
    // The quantities 7.5 and 2.5 are the values at stake: with a decimal comma, 7,5 would read as
    // two values and the list would no longer fit its columns.
    const std::string insDet = m->GetSqlInsertPerAqui(1, 7, D(2024, 6, 1), D(2023, 1, 1), 1, D(2024, 7, 1),
                                                      Currency(7.5), 202407, Currency(2.5), D(2023, 12, 31),
                                                      D(2024, 7, 8));
    // The locale is put back before the first comparison, so a failing expectation cannot leave it
    // changed for later tests.
    std::setlocale(LC_NUMERIC, localeAntes.c_str());
    EXPECT_EQ(insAviso,
              "insert into KRH_EMP_TAVISOFERIAS  (BDCODEMP, BDCODCOL, BDDATAAVISO, BDINIGOZO, "
              "BDQTDGOZO,BDTIPOCALC,BDREFABONO,BDQTDABONO) values (1,7,'06/01/2024','07/01/2024',20,2,202407,10)");
    EXPECT_EQ(insDet,
              "insert into krh_emp_tdet_avisoferias (BDCODEMP, BDCODCOL, BDDATAAVISO, BDPERAQUI, BDCODFE, BDINIGOZO, "
              "BDQTDGOZO, BDREFABONO, BDQTDABONO, BDFIMPERAQUI, BDFIMGOZO) values (1, 7, '06/01/2024', '01/01/2023', 1, "
              "'07/01/2024', 7.5, 202407, 2.5, '12/31/2023', '07/08/2024')");
    // The employee's contract and registry row go in along with the notice, because the selects
    // join the employee view and would answer nothing without them.
    Script({insAviso, insDet, Colaborador(1, 7, "01/01/2023"),
            "insert into KRH_EMP_TCOLCON_CAD (BDCODEMP, BDCODCOL, BDREFCOL, BDNOMCOL) values (1, 7, 202301, 'Ana')"});

    struct Caso {
        const char* Nome;
        std::string Sql, Esperado;
        // Row count expected when the text is run against the single notice of company 1, employee
        // 7. The employee condition 99 still answers 1, which proves it was dropped, and company 2
        // answers 0.
        int Linhas;
    } casos[] = {
        {"notices of company and employee", m->GetSqlAvisos("a.BDCODEMP = 1", "a.BDCODCOL = 7"),
         " select a.bdcodemp, a.bdcodcol, a.bddataaviso, a.bdinigozo, a.bdqtdgozo, a.bdrefabono, a.bdqtdabono,"
         "col.bdnomcol,emp.bdnomemp,  a.bdtipocalc  from vw_krh_emp_tavisoferias a  join vw_krh_emp_tcolcon_cad col "
         "on (a.bdcodemp = col.bdcodemp and a.bdcodcol = col.bdcodcol)  join vw_tempresas_ref_join emp on "
         "(a.bdcodemp = emp.bdcodemp) where a.BDCODEMP = 1 and a.BDCODCOL = 7",
         1},
        // An employee condition without a company condition is ignored: every notice.
        {"employee alone", m->GetSqlAvisos("", "a.BDCODCOL = 99"),
         " select a.bdcodemp, a.bdcodcol, a.bddataaviso, a.bdinigozo, a.bdqtdgozo, a.bdrefabono, a.bdqtdabono,"
         "col.bdnomcol,emp.bdnomemp,  a.bdtipocalc  from vw_krh_emp_tavisoferias a  join vw_krh_emp_tcolcon_cad col "
         "on (a.bdcodemp = col.bdcodemp and a.bdcodcol = col.bdcodcol)  join vw_tempresas_ref_join emp on "
         "(a.bdcodemp = emp.bdcodemp) ",
         1},
        {"employees", m->GetSqlColaboradoresConsulta("BDCODEMP = 1", ""),
         "select a.bdcodemp,a.bdcodcol, col.bdnomcol from (       select bdcodemp,bdcodcol from krh_emp_tavisoferias "
         "where BDCODEMP = 1     group by bdcodemp,bdcodcol) a  join vw_krh_emp_tcolcon_cad col on (a.bdcodemp = "
         "col.bdcodemp and a.bdcodcol = col.bdcodcol) ",
         1},
        {"companies", m->GetSqlEmpresasConsulta("BDCODEMP = 2", "BDCODCOL = 7"),
         "select a.bdcodemp,emp.bdnomemp from (       select bdcodemp from krh_emp_tavisoferias where BDCODEMP = 2 "
         "and BDCODCOL = 7     group by bdcodemp ) a  join vw_tempresas_ref_join emp on (a.bdcodemp = emp.bdcodemp) ",
         0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.Nome);
        EXPECT_EQ(c.Sql, c.Esperado);
        EXPECT_EQ(Linhas(c.Sql), c.Linhas);
    }
    const std::string del = m->GetSqlDelete(1, 7, D(2024, 6, 1));
    EXPECT_EQ(del, "delete from KRH_EMP_TAVISOFERIAS a  where a.bdcodemp = 1 and a.bdcodcol = 7 and a.bddataaviso = "
                   "'06/01/2024'");
    // Only the notice goes; its detail row stays and is read below.
    Script({del});
    EXPECT_EQ(Linhas("select * from KRH_EMP_TAVISOFERIAS"), 0);
    std::unique_ptr<TSQLMGR> q(TSQLMGR::CreateMgr(nullptr));
    q->CommandText("select BDQTDGOZO, BDQTDABONO from KRH_EMP_TDET_AVISOFERIAS", 0);
    // Reading the columns back shows that the fractions survive storage as well as the text.
    EXPECT_EQ(q->FN("BDQTDGOZO").AsCurrency(), Currency(7.5));
    EXPECT_EQ(q->FN("BDQTDABONO").AsCurrency(), Currency(2.5));
}

// Two notices plan codes 1 and 2 of the same acquisition period, but a vacation row exists for
// code 1 only. The select of details must show both and tell them apart.
TEST_F(AvisosTest, DetailsWithTheVacationThatExists) {
    TComponent o;
    TKRH_EMP_TAVISOFERIASMGR* m = TKRH_EMP_TAVISOFERIASMGR::CreateMgr(&o, false);
    LinhaFerias f;
    f.Col = 7; f.Ini = "01/01/2023"; f.Fim = "12/31/2023"; f.Cod = 1;
    Script({m->GetSqlInsertAviso(1, 7, 0, D(2024, 6, 1), D(2024, 7, 1), 30, 0, 0),
            m->GetSqlInsertAviso(1, 7, 0, D(2024, 9, 1), D(2024, 10, 1), 30, 0, 0),
            m->GetSqlInsertPerAqui(1, 7, D(2024, 6, 1), D(2023, 1, 1), 1, D(2024, 7, 1), Currency(30), 0, Currency(0),
                                   D(2023, 12, 31), D(2024, 7, 30)),
            m->GetSqlInsertPerAqui(1, 7, D(2024, 9, 1), D(2023, 1, 1), 2, D(2024, 10, 1), Currency(30), 0,
                                   Currency(0), D(2023, 12, 31), D(2024, 10, 30)),
            f.Sql()});
    SQLGravado sql;
    // The aliases av and det belong to the statement, so the caller's conditions must name them.
    // An empty date adds no condition on the notice date.
    m->SelectAvisos("av.BDCODEMP = 1", "av.BDCODCOL = 7", TDateTime());
    EXPECT_EQ(sql.Ultimo(),
              " select av.bdcodemp, av.bdcodcol, av.bddataaviso,  det.bdperaqui, det.bdcodfe, det.bdinigozo "
              "bdinigozofer,  det.bdqtdgozo bdqtdgozofer, det.bdrefabono bdrefabonofer,  det.bdqtdabono "
              "bdqtdabonofer, det.bdfimperaqui, det.bdfimgozo,  av.bdinigozo, av.bdqtdgozo, av.bdtipocalc, "
              "av.bdrefabono, av.bdqtdabono,  fer.bdcodemp bdExisteFer  from krh_emp_tdet_avisoferias det  join "
              "KRH_EMP_TAVISOFERIAS av on (det.bdcodemp = av.bdcodemp and   det.bdcodcol = av.bdcodcol and "
              "det.bddataaviso = av.bddataaviso)  left outer join krh_emp_tferias fer on    (det.bdcodemp = "
              "fer.bdcodemp and det.bdcodcol = fer.bdcodcol and      det.bdperaqui = fer.bdiniperaquisfe and "
              "det.bdcodfe = fer.bdcodfe) where av.BDCODEMP = 1 and av.BDCODCOL = 7");
    // Date 0: every notice's details; only code 1 has its vacation.
    ASSERT_EQ(m->RecordCount(), 2);
    ASSERT_TRUE(m->SearchKey("BDCODFE", {Variant(1)}));
    // BDEXISTEFER is the company code taken from the vacation table through a left outer join. It
    // is filled when period and code match a vacation and null when they do not, so the test is on
    // null and not on a value.
    EXPECT_FALSE(m->FN("BDEXISTEFER").IsNull());
    ASSERT_TRUE(m->SearchKey("BDCODFE", {Variant(2)}));
    EXPECT_TRUE(m->FN("BDEXISTEFER").IsNull());
    // Without company and employee conditions the date alone filters, and only the detail of the
    // September notice is left.
    m->SelectAvisos("", "", D(2024, 9, 1));
    EXPECT_NE(sql.Ultimo().find(") where  det.bddataaviso = '09/01/2024'"), std::string::npos);
    EXPECT_EQ(m->RecordCount(), 1);

    TKRH_EMP_TDET_AVISOFERIASMGR* d = TKRH_EMP_TDET_AVISOFERIASMGR::CreateMgr(&o, false);
    // Finds the details by the full key of the notice: company, employee and notice date.
    d->SelectAviso(1, 7, D(2024, 6, 1));
    EXPECT_EQ(sql.Ultimo(), "select * from KRH_EMP_TDET_AVISOFERIAS where bdcodemp = 1 and bdcodcol = 7 and "
                            "bddataaviso = '06/01/2024'");
    EXPECT_EQ(d->RecordCount(), 1);
    EXPECT_EQ(d->GetCODFE(), 1);
    // An empty second condition is left out together with its "and", so both details of company 1
    // are answered.
    d->SelectCalc("BDCODEMP = 1", "");
    EXPECT_EQ(sql.Ultimo(), "select * from KRH_EMP_TDET_AVISOFERIAS where BDCODEMP = 1");
    EXPECT_EQ(d->RecordCount(), 2);
    // Searches by acquisition period and vacation code instead of notice date. Code 2 leads to the
    // October enjoyment; DateToStr writes its end with the day first, while the statements put the
    // month first.
    d->SelectPerAquisitivo(1, 7, D(2023, 1, 1), 2);
    EXPECT_EQ(sql.Ultimo(), "select * from KRH_EMP_TDET_AVISOFERIAS where bdcodemp = 1 and bdcodcol = 7 and bdcodfe = "
                            "2 and BDPERAQUI = '01/01/2023'");
    EXPECT_EQ(DateToStr(d->GetFIMGOZO()), "30/10/2024");
}

// A leave overlaps when it starts no later than the last day of enjoyment and has no end or ends
// no earlier than the first day. Both limits are inclusive.
TEST_F(AvisosTest, LeaveOverlappingThePlannedEnjoyment) {
    TComponent o;
    TKRH_EMP_TAVISOFERIASMGR* m = TKRH_EMP_TAVISOFERIASMGR::CreateMgr(&o, false);
    TPerAqui p(nullptr);
    // The period has no enjoyment dates yet, so the answer is false.
    EXPECT_FALSE(m->VerificaCalculoSituacao(1, 1, p));   // no planned enjoyment
    p.SetDataIniGozo(D(2024, 7, 1));
    p.SetDataFimGozo(D(2024, 7, 30));
    struct Caso {
        const char* Nome;
        // An empty end date means the leave is still open.
        const char* Fim;
        bool Sobrepoe;
    } casos[] = {{"open since 15/06", "", true}, {"ended 30/06", "06/30/2024", false}, {"ended 01/07", "07/01/2024", true}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.Nome);
        // The earlier leave is deleted first, so each case is decided by a single row.
        Script({"delete from KRH_EMP_TSITCOL", Situacao(1, 1, "06/15/2024", 1, "06/15/2024", c.Fim)});
        SQLGravado sql;
        EXPECT_EQ(m->VerificaCalculoSituacao(1, 1, p), c.Sobrepoe);
        // For enjoyment from 07/01 to 07/30 the leave of 06/15 always meets the first condition,
        // so its end decides: 06/30 falls one day short, while 07/01 shares the first day and
        // counts.
        EXPECT_EQ(sql.Ultimo(), "select * from KRH_EMP_TSITCOL where bdcodemp = 1 and bdcodcol = 1 and BDDATAINISIT <= "
                                "'07/30/2024' and ((BDDATAFIMSIT is null) or (BDDATAFIMSIT >= '07/01/2024'))");
    }
}
