// The temporary selection tables of the database reports: the selects of the situation fillers,
// the employees each filler writes for one fixture of two companies, the tables emptied before,
// a failing script, and rows private to the connection that wrote them.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/uControlaTabelasTemporariasFiltros_RH.h"
#include "framework/SysUtils.h"
#include "framework/uObjectDAO.h"
#include "support/Roteiro.h"
#include "support/TestDatabase.h"

using namespace ondrel;
using ondrel::test::DbTest;
using ondrel::test::Script;

namespace {

using Chaves = std::set<std::pair<int, int>>;

// The employees in TMP_COLABS_SELECT, as the filler's connection sees them.
Chaves Colaboradores(TControlaTabelasTemporariasFiltros_RH& prCtl) {
    // The rows are visible only on the connection that wrote them, so the query has to run on the
    // filler's own manager. This replaces the manager's current command. The set ignores row
    // order, and it would also hide a duplicate.
    TSQLMGR* q = prCtl.GetDAO();
    q->CommandText("select BDCODEMP, BDCODCOL from TMP_COLABS_SELECT", 0);
    Chaves r;
    for (q->First(); !q->Eof(); q->Next())
        r.insert({q->FieldByName("BDCODEMP").AsInteger(), q->FieldByName("BDCODCOL").AsInteger()});
    return r;
}

// The manager is a parameter because it decides which connection's rows are counted; the privacy
// test passes one from another connection.
int Linhas(TSQLMGR* prSQL, const std::string& prTabela) {
    prSQL->CommandText("select count(*) N from " + prTabela, 0);
    return prSQL->FieldByName("N").AsInteger();
}

// PreencheTodas must insert into each table named here; otherwise the checks for emptied tables
// would pass on one that never had a row.
const char* const kTabelas[] = {"TMP_COLABS_SELECT", "TMP_CLASSE_SELECT", "TMP_CUSTO_SELECT", "TMP_FUNCAO_SELECT",
                                "TMP_SINDICATO_SELECT"};

// Rows in every one of the five tables, on the filler's connection.
void PreencheTodas(TControlaTabelasTemporariasFiltros_RH& prCtl) {
    // The key 9 belongs to no company or employee of the fixture, so a row the filler failed to
    // delete shows up as an extra {9, 9}. The second argument of CommandText is 1 for these
    // inserts and 0 for the selects.
    TSQLMGR* q = prCtl.GetDAO();
    q->CommandText("insert into TMP_COLABS_SELECT (BDCODEMP, BDCODCOL) values (9, 9)", 1);
    q->CommandText("insert into TMP_CLASSE_SELECT (BDCODCLA) values (9)", 1);
    q->CommandText("insert into TMP_CUSTO_SELECT (BDCODCENTRO, BDCODTPCC) values (9, 9)", 1);
    q->CommandText("insert into TMP_FUNCAO_SELECT (BDCODPLAFUC, BDCODTFUC) values (9, 9)", 1);
    q->CommandText("insert into TMP_SINDICATO_SELECT (BDCODSINTRAB) values (9)", 1);
}

}  // namespace

// Company 1, month 2024/03: 1 active; 2 dismissed in the month; 3 transferred out in the month;
// 4 dismissed after it; 5 admitted in it; 6 on leave all month; 7 dismissed before it; 8
// admitted after it. Company 2: 1 active; 2 on leave for part of the month.
class FiltrosRelatorioTest : public DbTest {
protected:
    // The fixture is written once for the whole suite, after the base class has prepared the
    // database. The tests share it, so they should write to the temporary tables only.
    static void SetUpTestSuite() {
        DbTest::SetUpTestSuite();
        std::vector<std::string> s = {
            "insert into TEMPRESAS (BDCODEMP, BDNOMEMP) values (1, 'Um')",
            "insert into TEMPRESAS (BDCODEMP, BDNOMEMP) values (2, 'Dois')",
            "insert into KRH_BASE_TPREPRESC (BDCODPRES, BDDESCPRES, BDTIPOMOV) values (10, 'Dispensa', 0)",
            "insert into KRH_BASE_TPREPRESC (BDCODPRES, BDDESCPRES, BDTIPOMOV) values (20, 'Transferência', 1)"};
        // Only the admission date is given. The month BDREFADMCOL that the selects compare is left
        // to the database: 2024-03-05 counts as 202403 and 2024-04-01 as 202404.
        const std::pair<int, const char*> admissoes[] = {{1, "2020-01-10"}, {2, "2020-01-10"}, {3, "2020-01-10"},
                                                         {4, "2020-01-10"}, {5, "2024-03-05"}, {6, "2020-01-10"},
                                                         {7, "2020-01-10"}, {8, "2024-04-01"}};
        for (auto& [col, data] : admissoes)
            s.push_back("insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDDATAADMCOL) values (1, " +
                        std::to_string(col) + ", '" + data + "')");
        s.push_back("insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDDATAADMCOL) values (2, 1, '2019-05-01')");
        s.push_back("insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDDATAADMCOL) values (2, 2, '2019-05-01')");
        s.push_back("insert into KRH_EMP_TRESCISAO (BDCODEMP, BDCODCOL, BDCODPRES, BDDATARESCISAO) values (1, 2, 10, '2024-03-15')");
        // Reason 20 has BDTIPOMOV 1, which sets this transfer apart from the dismissals with
        // reason 10.
        s.push_back("insert into KRH_EMP_TRESCISAO (BDCODEMP, BDCODCOL, BDCODPRES, BDDATARESCISAO) values (1, 3, 20, '2024-03-20')");
        s.push_back("insert into KRH_EMP_TRESCISAO (BDCODEMP, BDCODCOL, BDCODPRES, BDDATARESCISAO) values (1, 4, 10, '2024-05-10')");
        s.push_back("insert into KRH_EMP_TRESCISAO (BDCODEMP, BDCODCOL, BDCODPRES, BDDATARESCISAO) values (1, 7, 10, '2024-01-31')");
        // Without an end date the leave is still open, so it covers all of March.
        s.push_back("insert into KRH_EMP_TSITCOL (BDCODEMP, BDCODCOL, BDDATAINISEFIP, BDDATAINISIT) values (1, 6, "
                    "'2024-02-01', '2024-02-01')");
        // Ten days at either end of this leave lie inside March, so the employee was not away for
        // the whole month.
        s.push_back("insert into KRH_EMP_TSITCOL (BDCODEMP, BDCODCOL, BDDATAINISEFIP, BDDATAINISIT, BDDATAFIMSIT) "
                    "values (2, 2, '2024-03-10', '2024-03-10', '2024-03-20')");
        Script(s);
    }
};

TEST_F(FiltrosRelatorioTest, SelectsOfTheSituationFillers) {
    using C = TControlaTabelasTemporariasFiltros_RH;
    // The company condition appears for a positive number only; 0 and -1 below leave it out and so
    // mean every company. The comparison ">=" keeps a contract that ended in the month itself.
    EXPECT_EQ(C::GetSQLAtivos(1, 202403),
              "select C.BDCODEMP, C.BDCODCOL from KRH_EMP_TCOLCON C left outer join KRH_EMP_TRESCISAO R on "
              "(R.BDCODEMP = C.BDCODEMP and R.BDCODCOL = C.BDCODCOL) where (C.BDCODEMP = 1) and (C.BDREFADMCOL <= "
              "202403) and ((R.BDDATARESCISAO is null) or (R.BDREFRESCISAO >= 202403))");
    // The one difference in the dates is ">" in place of ">=": a contract ended in 202403 is out,
    // one ended in 202405 stays.
    EXPECT_EQ(C::GetSQLAtivosSemDemitidos(0, 202403),
              "select C.BDCODEMP, C.BDCODCOL from KRH_EMP_TCOLCON C left outer join KRH_EMP_TRESCISAO R on "
              "(R.BDCODEMP = C.BDCODEMP and R.BDCODCOL = C.BDCODCOL) where (C.BDREFADMCOL <= 202403) and "
              "((R.BDDATARESCISAO is null) or (R.BDREFRESCISAO > 202403))");
    EXPECT_EQ(C::GetSQLAdmitidos(2, 202403),
              "select C.BDCODEMP, C.BDCODCOL from KRH_EMP_TCOLCON C where (C.BDCODEMP = 2) and (C.BDREFADMCOL = 202403)");
    EXPECT_EQ(C::GetSQLDemitidos(-1, 202403),
              "select C.BDCODEMP, C.BDCODCOL from KRH_EMP_TCOLCON C join KRH_EMP_TRESCISAO R on (R.BDCODEMP = "
              "C.BDCODEMP and R.BDCODCOL = C.BDCODCOL) where (R.BDREFRESCISAO <= 202403)");
    EXPECT_EQ(C::GetSQLDemitidosNoMes(1, 202403),
              "select R.BDCODEMP, R.BDCODCOL from KRH_EMP_TRESCISAO R where (R.BDCODEMP = 1) and (R.BDREFRESCISAO = "
              "202403)");
    // Here the company goes to the procedure as it is, 0 included, instead of shaping a condition.
    EXPECT_EQ(C::GetSQLAfastadosMesInteiro(0, 202403), "select * from SP_KRH_SIT_MES_INT(0,202403)");
    EXPECT_EQ(C::GetSQLAfastadosMesInteiro(2, 202403), "select * from SP_KRH_SIT_MES_INT(2,202403)");
    // The conditions are those of GetSQLAtivos, so employee 2, dismissed in the month, is still in
    // this result. The added BDTIPOMOV is what separates that row from the transfer of employee 3;
    // COALESCE gives 0 where there is no termination or reason.
    EXPECT_EQ(C::GetSQLAtivosComTransferencia(1, 202403),
              "select C.BDCODEMP, C.BDCODCOL, R.BDDATARESCISAO, R.BDREFRESCISAO, COALESCE(PR.BDTIPOMOV,0) as "
              "BDTIPOMOV from KRH_EMP_TCOLCON C left outer join KRH_EMP_TRESCISAO R on (R.BDCODEMP = C.BDCODEMP and "
              "R.BDCODCOL = C.BDCODCOL) left outer join KRH_BASE_TPREPRESC PR on (PR.BDCODPRES = R.BDCODPRES) where "
              "(C.BDCODEMP = 1) and (C.BDREFADMCOL <= 202403) and ((R.BDDATARESCISAO is null) or (R.BDREFRESCISAO >= "
              "202403))");
}

TEST_F(FiltrosRelatorioTest, EachFillerWritesItsEmployees) {
    using C = TControlaTabelasTemporariasFiltros_RH;
    // The fillers share one signature, company and month as yyyymm, so a member pointer lets one
    // loop run them all. For company 1, the active list drops 7 (202401 is before 202403) and 8
    // (202404 is after it), while the dismissed list holds 2, 3 and 7 but not 4, whose contract
    // ends in 202405.
    struct Caso {
        const char* Nome;
        void (C::*Filler)(int, int);
        int Empresa;
        Chaves Esperado;
    } casos[] = {
        {"ativos", &C::GravaColaboradoresAtivos, 1, {{1, 1}, {1, 2}, {1, 3}, {1, 4}, {1, 5}, {1, 6}}},
        {"ativos, todas as empresas", &C::GravaColaboradoresAtivos, 0,
         {{1, 1}, {1, 2}, {1, 3}, {1, 4}, {1, 5}, {1, 6}, {2, 1}, {2, 2}}},
        {"ativos sem demitidos", &C::GravaColaboradoresAtivosSemDemitidos, 1, {{1, 1}, {1, 4}, {1, 5}, {1, 6}}},
        {"admitidos", &C::GravaColaboradoresAdmitidos, 0, {{1, 5}}},
        {"demitidos", &C::GravaColaboradoresDemitidos, 1, {{1, 2}, {1, 3}, {1, 7}}},
        {"demitidos no mês", &C::GravaColaboradoresDemitidosNoMes, 0, {{1, 2}, {1, 3}}},
        {"afastados o mês inteiro", &C::GravaColaboradoresAfastadosMesInteiro, 0, {{1, 6}}},
        {"afastados, empresa 2", &C::GravaColaboradoresAfastadosMesInteiro, 2, {}},
        {"ativos sem afastados", &C::GravaColaboradoresAtivosSemAfastadosMesInteiro, 0,
         {{1, 1}, {1, 2}, {1, 3}, {1, 4}, {1, 5}, {2, 1}, {2, 2}}},
        {"ativos sem afastados, empresa 1", &C::GravaColaboradoresAtivosSemAfastadosMesInteiro, 1,
         {{1, 1}, {1, 2}, {1, 3}, {1, 4}, {1, 5}}},
        // The transfer stays, the dismissal of the month goes, a contract ended after the month
        // was active in it.
        {"com transferidos", &C::GravaColaboradoresAtivosSemDemitidosComTranferidos, 1,
         {{1, 1}, {1, 3}, {1, 4}, {1, 5}, {1, 6}}},
        {"admitidos, empresa 2", &C::GravaColaboradoresAdmitidos, 2, {}},
    };
    C ctl;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.Nome);
        // All tables are filled again before each case, so every filler has to do its own deleting
        // and cannot profit from the case before.
        PreencheTodas(ctl);
        (ctl.*c.Filler)(c.Empresa, 202403);
        EXPECT_EQ(Colaboradores(ctl), c.Esperado);
        // Every employee filler empties the other four tables too.
        for (const char* t : kTabelas) {
            // The employee table is skipped because it now holds the result just compared.
            if (std::string(t) != "TMP_COLABS_SELECT") {
                EXPECT_EQ(Linhas(ctl.GetDAO(), t), 0) << t;
            }
        }
    }
}

TEST_F(FiltrosRelatorioTest, OneEmployeeAndTheDeletes) {
    TControlaTabelasTemporariasFiltros_RH ctl;
    PreencheTodas(ctl);
    // Employee 7 of company 2 is not in the fixture: the pair is written as given, without a look
    // at the employee table, and it replaces the {9, 9} row.
    ctl.GravaColaborador(2, 7);
    EXPECT_EQ(Colaboradores(ctl), (Chaves{{2, 7}}));
    PreencheTodas(ctl);
    ctl.ApagaTabelaTemporaria();
    for (const char* t : kTabelas) EXPECT_EQ(Linhas(ctl.GetDAO(), t), 0) << t;
}

TEST_F(FiltrosRelatorioTest, AFailingScriptRaisesTheFillersMessageAndWritesNothing) {
    TControlaTabelasTemporariasFiltros_RH ctl;
    // The second row has no employee: its insert is refused, and the first goes with it.
    const std::string sql =
        "select 1 as BDCODEMP, 1 as BDCODCOL from RDB$DATABASE union all "
        "select 1, cast(null as integer) from RDB$DATABASE";
    try {
        // Any select that yields BDCODEMP and BDCODCOL can be passed; RDB$DATABASE is Firebird's
        // one-row system table and serves here to make literal rows. The second argument is the
        // label the error message shows in parentheses.
        ctl.GravaTMP_COLABS_SELECT(sql, "Teste");
        FAIL() << "no exception";
    } catch (const Exception& e) {
        const std::string prefixo = "Erro ao gravar tabela temporária de códigos de colaboradores (Teste): ";
        // Searching backwards from position 0 can match only at the start, so this checks that the
        // message begins with the prefix. The next check asks for some detail after it.
        EXPECT_EQ(e.Message.rfind(prefixo, 0), 0u) << e.Message;
        EXPECT_GT(e.Message.size(), prefixo.size());
    }
    // The first row alone was valid, so an empty table shows that the script is kept or dropped as
    // a whole.
    EXPECT_TRUE(Colaboradores(ctl).empty());
}

TEST_F(FiltrosRelatorioTest, TheRowsArePrivateToTheConnection) {
    TControlaTabelasTemporariasFiltros_RH ctl;
    ctl.GravaColaboradoresAtivos(2, 202403);
    EXPECT_EQ(Colaboradores(ctl).size(), 2u);
    // Another data module is another connection: it sees none of them.
    std::unique_ptr<TSQLMGR> outro(TDAOFactory::Create<TSQLMGR>(nullptr, "dmRHConsulta"));
    EXPECT_EQ(Linhas(outro.get(), "TMP_COLABS_SELECT"), 0);
    // A second filler on the same connection replaces them.
    TControlaTabelasTemporariasFiltros_RH outroFiltro(ctl.DataModuleName());
    // This filler was built with the first one's data module name and so works on the same
    // connection. Its write first removes the two rows of company 2, which is why two fillers on
    // one module cannot hold separate selections.
    outroFiltro.GravaColaborador(1, 5);
    EXPECT_EQ(Colaboradores(ctl), (Chaves{{1, 5}}));
}
