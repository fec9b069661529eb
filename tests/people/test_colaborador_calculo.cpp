// The employees of a calculation month through KRH_SP_COLCON: which contract tables' columns the
// rows carry, and which contracts each selection rule and condition keeps.
#include <gtest/gtest.h>

#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "core/uUtil_RH.h"
#include "framework/Classes.h"
#include "framework/SysUtils.h"
#include "framework/uObjectDAO.h"
#include "people/uColaborador.h"
#include "support/Roteiro.h"
#include "support/TestDatabase.h"

using namespace ondrel;
using ondrel::test::DbTest;
using ondrel::test::Script;

namespace {

// Builds the insert of a contract with BDCONTRCOL 0, an employee's. The name is derived from the
// number, so contract 1 is 'Nome 1', the value that the column test looks for.
std::string Contrato(int prEmp, int prCol, const char* prAdm) {
    return "insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDCONTRCOL, BDDATAADMCOL, BDNOMCOL) values (" +
           IntToStr(prEmp) + ", " + IntToStr(prCol) + ", 0, '" + prAdm + "', 'Nome " + IntToStr(prCol) + "')";
}

// Each table switch of TTabelasCalculo in the procedure's order.
uint8_t TTabelasCalculo::* const kFlags[] = {
    &TTabelasCalculo::wColcon,       &TTabelasCalculo::wColcon_doc,  &TTabelasCalculo::wCol_doc,
    &TTabelasCalculo::wCol_hist,     &TTabelasCalculo::wCol_parent,  &TTabelasCalculo::wCol_fis,
    &TTabelasCalculo::wCon_doc,      &TTabelasCalculo::wColcon_vinc, &TTabelasCalculo::wCol_vinc,
    &TTabelasCalculo::wColcon_banco, &TTabelasCalculo::wColcon_calc, &TTabelasCalculo::wColcon_fgtsgps,
    &TTabelasCalculo::wColcon_mvinc, &TTabelasCalculo::wCol_adm,     &TTabelasCalculo::wCol_calc,
    &TTabelasCalculo::wCol_histf,    &TTabelasCalculo::wCon_vinc,    &TTabelasCalculo::wColCon_dia};

}  // namespace

// Seeds contracts around June 2023, the month most tests ask for. Contracts 2 to 9 of company 1
// differ from contract 1 in one circumstance each, so a missing key in a result points to the rule
// that removed it.
class ColaboradoresCalculoTest : public DbTest {
protected:
    // Several tables of contract 1 hold one row in force in June and one that starts in July, with
    // different values: class 10 and 11, bank 1 and 2, function 7 and 8, salary 3000 and 4000.
    // Reading the second value means the month or day limit was lost. Contract 7 has a 13th salary
    // of 202212, which a search in 2023 must pass over. A new contract here has to be added to the
    // expected lists of the selection test.
    static void SetUpTestSuite() {
        DbTest::SetUpTestSuite();
        // Company 1: 1 carries a row in every table (and later rows that June must not see); 2
        // terminated on 15 June; 3 terminated in May; 4 admitted in July; 5 transferred out in
        // May; 6 on leave on the last day; 7 on vacation in June; 8 with a 13th salary of 2023;
        // 9 with the normal payroll of May. Company 2: contract 1.
        Script({
            "insert into KRH_BASE_TPREPRESC (BDCODPRES, BDTIPOMOV) values (1, 0)",
            "insert into KRH_BASE_TPREPRESC (BDCODPRES, BDTIPOMOV) values (2, 1)",
            Contrato(1, 1, "2020-01-10"), Contrato(1, 2, "2020-01-10"), Contrato(1, 3, "2020-01-10"),
            Contrato(1, 4, "2023-07-05"), Contrato(1, 5, "2020-01-10"), Contrato(1, 6, "2020-01-10"),
            Contrato(1, 7, "2020-01-10"), Contrato(1, 8, "2020-01-10"), Contrato(1, 9, "2020-01-10"),
            Contrato(2, 1, "2021-03-01"),
            "insert into KRH_EMP_TRESCISAO (BDCODEMP, BDCODCOL, BDCODPRES, BDDATARESCISAO) values (1, 2, 1, "
            "'2023-06-15')",
            "insert into KRH_EMP_TRESCISAO (BDCODEMP, BDCODCOL, BDDATARESCISAO) values (1, 3, '2023-05-10')",
            "insert into KRH_EMP_TTRANSCOL (BDCODTRANS, BDCODEMPORIG, BDCODCOLORIG, BDCODEMPDEST, BDCODCOLDEST, "
            "BDCODPTRAN, BDDATATRF) values (1, 1, 5, 2, 9, 2, '2023-05-20')",
            "insert into KRH_EMP_TSITCOL (BDCODEMP, BDCODCOL, BDDATAINISEFIP, BDDATAINISIT) values (1, 6, "
            "'2023-06-20', '2023-06-20')",
            "insert into KRH_EMP_TFERIASREF (BDCODEMP, BDCODCOL, BDINIPERAQUISFE, BDCODFE, BDREFFE) values (1, 7, "
            "'2022-01-10', 1, 202306)",
            "insert into KRHF_EMP_T13SAL (BDCODEMP, BDCODCOL, BDREF13) values (1, 8, 202311)",
            "insert into KRHF_EMP_T13SAL (BDCODEMP, BDCODCOL, BDREF13) values (1, 7, 202212)",
            "insert into KRHF_EMP_TFOLHANORMAL (BDCODEMP, BDCODCOL, BDREFFN) values (1, 9, 202305)",
            // Contract 1's tables.
            "insert into KRH_EMP_TCOLCON_DOC (BDCODEMP, BDCODCOL, BDPISCOL) values (1, 1, '12345')",
            "insert into KRH_EMP_TCOL_DOC (BDCODEMP, BDCODCOL, BDTITELEICOL) values (1, 1, 'T1')",
            "insert into KRH_EMP_TCOL_HIST (BDCODEMP, BDCODCOL, BDNIF) values (1, 1, 'N1')",
            "insert into KRH_EMP_TCOL_PARENT (BDCODEMP, BDCODCOL, BDNOMMAECOL) values (1, 1, 'Maria')",
            "insert into KRH_EMP_TCOL_FIS (BDCODEMP, BDCODCOL, BDSINAISCOL) values (1, 1, 'Cicatriz')",
            "insert into KRH_EMP_TCON_DOC (BDCODEMP, BDCODCOL, BDNROCONSPROCOL) values (1, 1, 'C1')",
            "insert into KRH_EMP_TCOLCON_VINC (BDCODEMP, BDCODCOL, BDREFCOL, BDCODCLA) values (1, 1, 202001, 10)",
            "insert into KRH_EMP_TCOLCON_VINC (BDCODEMP, BDCODCOL, BDREFCOL, BDCODCLA) values (1, 1, 202307, 11)",
            "insert into KRH_EMP_TCOL_VINC (BDCODEMP, BDCODCOL, BDREFCOL, BDCODSINTRAB) values (1, 1, 202001, 5)",
            "insert into KRHF_EMP_TCOLCON_BANCO (BDCODEMP, BDCODCOL, BDREFCOL, BDCODBAN) values (1, 1, 202001, 1)",
            "insert into KRHF_EMP_TCOLCON_BANCO (BDCODEMP, BDCODCOL, BDREFCOL, BDCODBAN) values (1, 1, 202307, 2)",
            "insert into KRHF_EMP_TCOLCON_CALC (BDCODEMP, BDCODCOL, BDREFCOL, BDNRODEPIRCOL) values (1, 1, 202001, 2)",
            "insert into KRHF_EMP_TCOLCON_FGTSGPS (BDCODEMP, BDCODCOL, BDREFCOL, BDCATEGORIAESOCIAL) values (1, 1, "
            "202001, 101)",
            "insert into KRHF_EMP_TCOLCON_MVINC (BDCODEMP, BDCODCOL, BDCODMV, BDREFCOL, BDREFFIM, BDBASEINSSNCOL) "
            "values (1, 1, 1, 202301, 0, 1000)",
            "insert into KRHF_EMP_TCOLCON_MVINC (BDCODEMP, BDCODCOL, BDCODMV, BDREFCOL, BDREFFIM, BDBASEINSSNCOL) "
            "values (1, 1, 2, 202001, 202212, 500)",
            "insert into KRH_EMP_TCOL_ADM (BDCODEMP, BDCODCOL, BDFICHAREGCOL) values (1, 1, 'F1')",
            "insert into KRHF_EMP_TCOL_CALC (BDCODEMP, BDCODCOL, BDREFCOL, BDTIPOCOL) values (1, 1, 202001, 2)",
            "insert into KRHF_EMP_TCOL_HIST (BDCODEMP, BDCODCOL, BDREFCOL, BDOBSCOL) values (1, 1, 202001, 'Obs')",
            "insert into KRHF_EMP_TCON_VINC (BDCODEMP, BDCODCOL, BDREFCOL, BDCODGPS) values (1, 1, 202001, 2100)",
            "insert into KRH_EMP_TCOLCON_DIA (BDCODEMP, BDCODCOL, BDDATACOL) values (1, 1, '2020-01-10')",
            "insert into KRH_EMP_TCOLCON_DIA (BDCODEMP, BDCODCOL, BDDATACOL) values (1, 1, '2023-06-10')",
            "insert into KRH_EMP_TCOLCON_DIA (BDCODEMP, BDCODCOL, BDDATACOL) values (1, 1, '2023-07-01')",
            "insert into KRH_EMP_TCOL_VINCDIA (BDCODEMP, BDCODCOL, BDDATACOL, BDCODPLAFUC, BDCODTFUC) values (1, 1, "
            "'2020-01-10', 1, 7)",
            "insert into KRH_EMP_TCOL_VINCDIA (BDCODEMP, BDCODCOL, BDDATACOL, BDCODPLAFUC, BDCODTFUC) values (1, 1, "
            "'2023-07-01', 1, 8)",
            "insert into KRH_EMP_TCOLCON_CALCDIA (BDCODEMP, BDCODCOL, BDDATACOL, BDSALBASECOL) values (1, 1, "
            "'2020-01-10', 2000)",
            "insert into KRH_EMP_TCOLCON_CALCDIA (BDCODEMP, BDCODCOL, BDDATACOL, BDSALBASECOL) values (1, 1, "
            "'2023-06-10', 3000)",
            "insert into KRH_EMP_TCOLCON_CALCDIA (BDCODEMP, BDCODCOL, BDDATACOL, BDSALBASECOL) values (1, 1, "
            "'2023-07-01', 4000)",
        });
    }

    // Keys of the rows, as "emp.col".
    static std::vector<std::string> Chaves(TDAOFactory* prMgr) {
        // Keeps the order of the query, unlike a map, so the lists compared with it also require
        // the rows to come sorted by company and contract.
        std::vector<std::string> v;
        for (prMgr->First(); !prMgr->Eof(); prMgr->Next())
            v.push_back(prMgr->FN("BDCODEMP").AsString() + "." + prMgr->FN("BDCODCOL").AsString());
        return v;
    }
};

// Pins the exact text of the call, since the procedure takes its arguments by position and a
// shifted one would still be a valid number. Nothing is executed here.
TEST_F(ColaboradoresCalculoTest, TheTextNamesEveryArgumentInOrder) {
    TTabelasCalculo t;
    t.wColcon = t.wColcon_banco = t.wColCon_dia = 1;
    TParCalculo f;
    f.wFiltraRescisoes = 99;
    // Each rule gets its own place or value so that it can be told apart in the text: 99 is the
    // first number after the eighteen table switches, this 1 the fourth and 202305 the last.
    f.wFiltraFerias = 1;
    f.wRefFolhaNormal = 202305;
    // The conditions go in as company, contract, union, class and function, and each column
    // receives the alias of its own table, such as COL_VINC for the union and COLCON_VINC for the
    // class. The month 202302 also yields its last day, written month first as '02/28/2023'. The
    // switches set above appear in positions 1, 10 and 18.
    EXPECT_EQ(TColaborador::SQLConsultaColaboradores("202302", "BDCODEMP = 1", "BDCODCOL in (2, 3)", "BDCODSINTRAB = 5",
                                                     "BDCODCLA = 10", "BDCODTFUC = 7", t, f),
              "select * from krh_sp_colcon('COLCON.BDCODEMP = 1','COLCON.BDCODCOL in (2, 3)',"
              "'COL_VINC.BDCODSINTRAB = 5','COLCON_VINC.BDCODCLA = 10','COL_DIAVINC.BDCODTFUC = 7',202302,"
              "'02/28/2023',1,0,0,0,0,0,0,0,0,1,0,0,0,0,0,0,0,1,99,0,0,1,0,0,202305)");
    // Exact case: a lower-case column is left as it is; empty conditions pass null.
    EXPECT_EQ(TColaborador::SQLConsultaColaboradores("202306", "bdcodemp = 1", "", "", "", "", TTabelasCalculo(),
                                                     TParCalculo()),
              "select * from krh_sp_colcon('bdcodemp = 1',null,null,null,null,202306,'06/30/2023',"
              "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0)");
    // The employee edit's multi-selection keeps the columns of its own sub-select.
    const std::string sel = TColaborador::SQLConsultaColaboradores(
        "202306", "", "BDCODCOL in (select T.BDCODCOL from TEMP_FILTRO_COLCON_REL T)", "", "", "", TTabelasCalculo(),
        TParCalculo());
    // rfind with position 0 can match only at the start, so this checks the beginning of the text
    // and leaves the numbers after it to the cases above.
    EXPECT_EQ(sel.rfind("select * from krh_sp_colcon(null,'COLCON.BDCODCOL in (select T.BDCODCOL from "
                        "TEMP_FILTRO_COLCON_REL T)',null,",
                        0),
              0u)
        << sel;
    // The month must be plain digits: "2023-06" cannot be converted, and the error comes while the
    // text is built, before any query runs.
    EXPECT_THROW(TColaborador::SQLConsultaColaboradores("2023-06", "", "", "", "", "", TTabelasCalculo(),
                                                        TParCalculo()),
                 EConvertError);
}

TEST_F(ColaboradoresCalculoTest, EachTableSwitchBringsItsColumnsAtTheMonthOrTheDay) {
    struct Caso {
        // Each row belongs to the switch at the same index of kFlags, so both lists must be
        // changed together and in the same order.
        const char* Coluna;
        const char* Valor;   // contract 1 in June 2023
    } casos[] = {
        {"BDNOMCOL", "Nome 1"},     {"BDPISCOL", "12345"},     {"BDTITELEICOL", "T1"},
        {"BDNIF", "N1"},            {"BDNOMMAECOL", "Maria"},  {"BDSINAISCOL", "Cicatriz"},
        {"BDNROCONSPROCOL", "C1"},  {"BDCODCLA", "10"},        {"BDCODSINTRAB", "5"},
        {"BDCODBAN", "1"},          {"BDNRODEPIRCOL", "2"},    {"BDCATEGORIAESOCIAL", "101"},
        {"BDBASEINSSNCOL", "1000"}, {"BDFICHAREGCOL", "F1"},   {"BDTIPOCOL", "2"},
        {"BDOBSCOL", "Obs"},        {"BDCODGPS", "2100"},      {"BDDATACOL", "10/06/2023"},
    };
    // Catches a switch added to one list and not to the other. It compares the sizes only; a wrong
    // order shows up as a failing value.
    static_assert(std::size(casos) == std::size(kFlags));
    std::unique_ptr<TSQLMGR> q(TSQLMGR::CreateMgr(nullptr));
    for (size_t i = 0; i < std::size(kFlags); ++i) {
        SCOPED_TRACE(casos[i].Coluna);
        TTabelasCalculo t;
        // Sets a single switch through its pointer to member, on a fresh structure, so nothing
        // from the previous pass stays on.
        t.*kFlags[i] = 1;
        q->CommandText(TColaborador::SQLConsultaColaboradores("202306", "BDCODEMP = 1", "BDCODCOL = 1", "", "", "",
                                                              t, TParCalculo()),
                       0);
        // Tables with history must add one row at most. Contract 1 has three dated rows and two in
        // the MVINC table, one of which ended in 202212; a missing limit would multiply the
        // contract.
        ASSERT_EQ(q->RecordCount(), 1);
        // For the dated table the expected day is 10/06/2023: the latest of 10 January 2020, 10
        // June 2023 and 1 July 2023 that is not after 30 June.
        EXPECT_EQ(q->FN(casos[i].Coluna).AsString(), casos[i].Valor);
        // The columns of every other table stay empty.
        for (size_t j = 0; j < std::size(casos); ++j)
            if (j != i) { EXPECT_TRUE(q->FN(casos[j].Coluna).IsNull()) << casos[j].Coluna; }
    }
    // The date row brings the function and the salary in force on the last day.
    TTabelasCalculo t;
    t.wColCon_dia = 1;
    q->CommandText(TColaborador::SQLConsultaColaboradores("202306", "BDCODEMP = 1", "BDCODCOL = 1", "", "", "", t,
                                                          TParCalculo()),
                   0);
    // Function and salary are each taken from their own latest row up to 30 June: the function
    // from 2020, with 7, and the salary from 10 June, with 3000. They need not share a date.
    EXPECT_EQ(q->FN("BDCODTFUC").AsInteger(), 7);
    EXPECT_EQ(q->FN("BDSALBASECOL").AsFloat(), 3000.0);
}

TEST_F(ColaboradoresCalculoTest, SelectionRulesAndConditionsKeepTheRightContracts) {
    struct Caso {
        const char* Nome;
        // Codes of the rules. For terminations, 0 drops contract 3, ended in May, but keeps 2,
        // ended on 15 June; 3 drops both and 99 keeps both. The transfer, leave and vacation rules
        // take contracts out, whereas the 13th salary and normal payroll rules keep just the
        // contracts that have one.
        uint8_t Resc, Transf, Sit, Fer, Sal13, FolhaNormal;
        // Month of the normal payroll to look for. With 0 the calculation month itself is used,
        // and as nobody has a payroll of 202306 that case expects no rows.
        int RefFolha;
        // An empty text means no condition. Class, union and function are tested as in force in
        // June, so class 11 and function 8, which start in July, select nobody.
        const char *Emp, *Cla, *Sin, *Fuc;
        // Keys in the order of the query. Contract 1.4, admitted on 5 July, is in none of the
        // lists, not even where the termination and transfer rules are 99.
        std::vector<std::string> Esperados;
    } casos[] = {
        // Terminated before the month and the not yet admitted never; a transfer-kind termination
        // only counts by default.
        {"default", 0, 0, 0, 0, 0, 0, 0, "", "", "", "",
         {"1.1", "1.2", "1.5", "1.6", "1.7", "1.8", "1.9", "2.1"}},
        {"no termination rule", 99, 99, 0, 0, 0, 0, 0, "BDCODEMP = 1", "", "", "",
         {"1.1", "1.2", "1.3", "1.5", "1.6", "1.7", "1.8", "1.9"}},
        {"terminated by the last day", 3, 0, 0, 0, 0, 0, 0, "BDCODEMP = 1", "", "", "",
         {"1.1", "1.5", "1.6", "1.7", "1.8", "1.9"}},
        {"transferred out before the month", 0, 2, 0, 0, 0, 0, 0, "BDCODEMP = 1", "", "", "",
         {"1.1", "1.2", "1.6", "1.7", "1.8", "1.9"}},
        {"on leave on the last day", 0, 0, 1, 0, 0, 0, 0, "BDCODEMP = 1", "", "", "",
         {"1.1", "1.2", "1.5", "1.7", "1.8", "1.9"}},
        {"vacation in the month", 0, 0, 0, 1, 0, 0, 0, "BDCODEMP = 1", "", "", "",
         {"1.1", "1.2", "1.5", "1.6", "1.8", "1.9"}},
        {"13th salary of the year", 0, 0, 0, 0, 1, 0, 0, "", "", "", "", {"1.8"}},
        {"normal payroll of May", 0, 0, 0, 0, 0, 1, 202305, "", "", "", "", {"1.9"}},
        {"normal payroll of the month", 0, 0, 0, 0, 0, 1, 0, "", "", "", "", {}},
        {"class in force", 0, 0, 0, 0, 0, 0, 0, "", "BDCODCLA = 10", "", "", {"1.1"}},
        {"class of a later month", 0, 0, 0, 0, 0, 0, 0, "", "BDCODCLA = 11", "", "", {}},
        {"union", 0, 0, 0, 0, 0, 0, 0, "", "", "BDCODSINTRAB in (5, 6)", "", {"1.1"}},
        {"function on the last day", 0, 0, 0, 0, 0, 0, 0, "", "", "", "BDCODTFUC = 7", {"1.1"}},
        {"function of a later day", 0, 0, 0, 0, 0, 0, 0, "", "", "", "BDCODTFUC = 8", {}},
    };
    std::unique_ptr<TSQLMGR> q(TSQLMGR::CreateMgr(nullptr));
    TTabelasCalculo t;
    // Only the contract table is switched on, and the conditions on class, union and function
    // still have to work: filtering by a table does not depend on asking for its columns.
    t.wColcon = 1;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nome);
        // A new structure for each case, so that no rule is carried over from the one before.
        TParCalculo f;
        f.wFiltraRescisoes = c.Resc;
        f.wFiltraTransferencias = c.Transf;
        f.wFiltraSituacoes = c.Sit;
        f.wFiltraFerias = c.Fer;
        f.wFiltra13Salario = c.Sal13;
        f.wFiltraFolhaNormal = c.FolhaNormal;
        f.wRefFolhaNormal = c.RefFolha;
        // The function takes the union before the class, while the case table lists the class
        // first. Both are texts, so swapping them would compile and filter by the wrong column.
        q->CommandText(TColaborador::SQLConsultaColaboradores("202306", c.Emp, "", c.Sin, c.Cla, c.Fuc, t, f), 0);
        // For an empty result the walk ends at once and gives an empty list, which is how the
        // cases without any contract are expressed.
        EXPECT_EQ(Chaves(q.get()), c.Esperados);
    }
}

TEST_F(ColaboradoresCalculoTest, ConditionsThatAreNotConditionsOnCodesAreRefused) {
    std::unique_ptr<TSQLMGR> q(TSQLMGR::CreateMgr(nullptr));
    // Each text begins with a valid condition, so the refusal has to come from what follows: a
    // parenthesis that closes the surrounding one, a second statement, or a sub-select joined with
    // "or".
    for (const char* f : {"BDCODEMP = 1) or (1 = 1", "BDCODEMP = 1; delete from KRH_EMP_TCOLCON",
                          "BDCODEMP = 1 or exists (select 1 from RDB$DATABASE)"}) {
        SCOPED_TRACE(f);
        // Building the text and running it are both inside the check, so the condition may be
        // refused at either stage, with any exception derived from std::exception.
        EXPECT_THROW(q->CommandText(TColaborador::SQLConsultaColaboradores("202306", f, "", "", "", "",
                                                                           TTabelasCalculo(), TParCalculo()),
                                    0),
                     std::exception);
    }
    // The recurring pay-item launch's older union column still reads the union in force.
    q->CommandText("select BDCODCOL from KRH_SP_COLCON(null, null, 'COLCON_VINC.BDCODSINTRAB = 5', null, null, "
                   "202306, '06/30/2023', 1, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0, 0, 0, 0, 0, 0)",
                   0);
    // Only contract 1.1 has a union row, so one record shows that the condition was applied and
    // not ignored.
    EXPECT_EQ(q->RecordCount(), 1);
}

TEST_F(ColaboradoresCalculoTest, AConditionNearTheLengthLimitRunsWhole) {
    // About 9,100 characters once rewritten: longer than a text variable of the database holds in
    // UTF8, still under the limit the query accepts.
    std::string f = "BDCODCOL in (";
    while (f.size() < 9000) f += "123456, ";  // under the engine's 1,500 values of a list
    // The loop adds 1,124 values that match no contract, and this last one is the only match. If
    // the text were cut anywhere, the query would fail or return nothing, so finding 1.1 proves
    // that the whole list arrived.
    f += "1)";
    std::unique_ptr<TSQLMGR> q(TSQLMGR::CreateMgr(nullptr));
    TTabelasCalculo t;
    t.wColcon = 1;
    q->CommandText(TColaborador::SQLConsultaColaboradores("202306", "BDCODEMP = 1", f, "", "", "", t, TParCalculo()), 0);
    EXPECT_EQ(Chaves(q.get()), std::vector<std::string>{"1.1"});
}
