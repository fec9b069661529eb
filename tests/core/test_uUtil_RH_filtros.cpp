// Employee-situation SQL filters: the exact texts, and the texts run on the schema against
// employees in each situation of March 2024.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/uUtil_RH.h"
#include "framework/uObjectDAO.h"
#include "support/TestDatabase.h"

using namespace ondrel;
using ondrel::test::DbTest;

namespace {

// Checks the SQL fragments that restrict a query to employees in a given situation, such as
// active, dismissed in the month or away all month. The first group of tests compares the
// generated texts exactly, blanks included, because callers splice them into larger statements.
// The second group runs them on a schema filled once with employees in each situation of March
// 2024 and compares the rows found with one table of expected employees. Stored-procedure calls,
// joins and plain selects are held against that same table, so a difference between them shows up
// there. The two constants are the month's first and last day as month/day/year.
const std::string F = "03/01/2024";
const std::string L = "03/31/2024";

// The schema tests loop over this list, so a situation added to the enumeration has to be added
// here and in Esperado to be covered.
const TSituacaoFuncionario TodasSituacoes[] = {
    tcSomenteAtivos,         tcTodosFuncionarios,     tcSomenteDemitidos,
    tcSomenteAdmMes,         tcSomenteDemMes,         tcAtivosSemDemitidosMes,
    tcAtivosSemDemComTransf, tcAtivosSemAfastMesInteiro, tcAfastadosMesInteiro};

}  // namespace

// ================================================================ texts

TEST(FiltroColaboradores, ProcedureCallOfEachSituation) {
    // The call carries a blank on each side so that it can follow "from" or "join" directly.
    EXPECT_EQ(GetFiltroColaboradores(tcSomenteAtivos, F, L), " SP_SOMENTE_ATIVOS('03/01/2024', '03/31/2024') ");
    // This procedure takes the last day alone, since being dismissed by a date does not depend on
    // when the month began.
    EXPECT_EQ(GetFiltroColaboradores(tcSomenteDemitidos, F, L), " SP_SOMENTE_DEMITIDOS('03/31/2024') ");
    EXPECT_EQ(GetFiltroColaboradores(tcSomenteAdmMes, F, L), " SP_SOMENTE_ADMITIDOS_MES('03/01/2024', '03/31/2024') ");
    EXPECT_EQ(GetFiltroColaboradores(tcSomenteDemMes, F, L), " SP_SOMENTE_DEMITIDOS_MES('03/01/2024', '03/31/2024') ");
    EXPECT_EQ(GetFiltroColaboradores(tcAtivosSemDemitidosMes, F, L),
              " SP_ATIVOS_SEM_DEMITIDOS_MES('03/01/2024', '03/31/2024') ");
    EXPECT_EQ(GetFiltroColaboradores(tcAtivosSemDemComTransf, F, L),
              " SP_ATI_SEM_DEM_COM_TRANSF('03/01/2024', '03/31/2024') ");
    EXPECT_EQ(GetFiltroColaboradores(tcAtivosSemAfastMesInteiro, F, L),
              " SP_ATI_SEM_AFAST_MES_INT('03/01/2024', '03/31/2024') ");
    EXPECT_EQ(GetFiltroColaboradores(tcAfastadosMesInteiro, F, L),
              " SP_AFASTADOS_MES_INTEIRO('03/01/2024', '03/31/2024') ");
    // Asking for all employees gives no procedure call, and so does an undeclared value. Code that
    // places the result after "from" has to leave this situation out.
    EXPECT_EQ(GetFiltroColaboradores(tcTodosFuncionarios, F, L), "");
    EXPECT_EQ(GetFiltroColaboradores(TSituacaoFuncionario(9), F, L), "");
    // Day texts are quoted as literals.
    EXPECT_EQ(GetFiltroColaboradores(tcSomenteDemitidos, F, "x'y"), " SP_SOMENTE_DEMITIDOS('x''y') ");
    // The month is a number in the form year times 100 plus month; 202402 ends on 02/29 because
    // 2024 is a leap year.
    EXPECT_EQ(GetFiltroMesColaboradores(tcSomenteAtivos, 202402), " SP_SOMENTE_ATIVOS('02/01/2024', '02/29/2024') ");
}

TEST(FiltroColaboradores, JoinWithTheSituationsProcedure) {
    // Empty column names stand for BDCODEMP and BDCODCOL. The two blanks before the alias come
    // from the call's own trailing blank plus the separator.
    EXPECT_EQ(GetJoinFiltroColaboradores(tcSomenteAtivos, F, L, "Filtro", "COL", "", "", ""),
              " join SP_SOMENTE_ATIVOS('03/01/2024', '03/31/2024')  Filtro on (Filtro.BDCODEMP = COL.BDCODEMP and "
              "Filtro.BDCODCOL = COL.BDCODCOL) ");
    // Given column names replace those on the employee table's side only; the procedure's side
    // keeps BDCODEMP and BDCODCOL. The company condition leaves no trace in this text.
    EXPECT_EQ(GetJoinFiltroColaboradores(tcSomenteDemitidos, F, L, "D", "X", "BDEMP", "BDCOL", "bdcodemp = 1"),
              " join SP_SOMENTE_DEMITIDOS('03/31/2024')  D on (D.BDCODEMP = X.BDEMP and D.BDCODCOL = X.BDCOL) ");
    // Only the two procedures that take a company filter receive it.
    EXPECT_EQ(GetJoinFiltroColaboradores(tcAtivosSemDemitidosMes, F, L, "F", "C", "", "", "bdcodemp = 1"),
              " join SP_ATIVOS_SEM_DEMITIDOS_MES('03/01/2024', '03/31/2024','bdcodemp = 1')  F on (F.BDCODEMP = "
              "C.BDCODEMP and F.BDCODCOL = C.BDCODCOL) ");
    EXPECT_EQ(GetJoinFiltroColaboradores(tcAtivosSemDemComTransf, F, L, "F", "C", "", "", "bdcodemp = 1"),
              " join SP_ATI_SEM_DEM_COM_TRANSF('03/01/2024', '03/31/2024','bdcodemp = 1')  F on (F.BDCODEMP = "
              "C.BDCODEMP and F.BDCODCOL = C.BDCODCOL) ");
    // For these situations the text is the same with and without the company condition, so it is
    // dropped silently. A query that needs it must carry the condition itself.
    for (TSituacaoFuncionario s : {tcSomenteAtivos, tcSomenteAdmMes, tcSomenteDemMes, tcAtivosSemAfastMesInteiro,
                                   tcAfastadosMesInteiro})
        EXPECT_EQ(GetJoinFiltroColaboradores(s, F, L, "F", "C", "", "", "bdcodemp = 1"),
                  GetJoinFiltroColaboradores(s, F, L, "F", "C", "", "", ""));
    EXPECT_EQ(GetJoinFiltroColaboradores(tcTodosFuncionarios, F, L, "F", "C", "", "", "bdcodemp = 1"), "");
    // The month variant is the same join with the month's first and last day worked out: 202403
    // gives F and L.
    EXPECT_EQ(GetJoinFiltroMesColaboradores(tcSomenteAdmMes, 202403, "F", "C", "", ""),
              GetJoinFiltroColaboradores(tcSomenteAdmMes, F, L, "F", "C", "", "", ""));
}

TEST(FiltroColaboradores, JoinForATableAliasAndItsOrder) {
    // The procedure gets the fixed alias x, so the surrounding query must not use x for a table of
    // its own.
    EXPECT_EQ(GetJoinFiltroColabSituacao(tcSomenteAtivos, 202403, "COLCON"),
              " join SP_SOMENTE_ATIVOS('03/01/2024', '03/31/2024')  x on (x.BDCODEMP = COLCON.BDCODEMP and "
              "x.BDCODCOL = COLCON.BDCODCOL) ");
    // Month 0 stands for all time, written as the widest range of dates, from year 1 to year 9999.
    EXPECT_EQ(GetJoinFiltroColabSituacao(tcSomenteDemMes, 0, "T"),
              " join SP_SOMENTE_DEMITIDOS_MES('01/01/0001', '12/31/9999')  x on (x.BDCODEMP = T.BDCODEMP and "
              "x.BDCODCOL = T.BDCODCOL) ");
    // Whole-month leaves join the leave rows; month 0 keeps the open ones only.
    EXPECT_EQ(GetJoinFiltroColabSituacao(tcAfastadosMesInteiro, 0, "T"),
              " join KRH_EMP_TSITCOL Y on(Y.BDCODEMP = T.BDCODEMP and                            Y.BDCODCOL = "
              "T.BDCODCOL and                            Y.BDDATAFIMSIT is null)");
    // Month -1 compares the end of the leave with 12/31/9999, so in practice it adds to the open
    // leaves those closed with that far date. Month 0 above leaves the comparison out altogether.
    EXPECT_EQ(GetJoinFiltroColabSituacao(tcAfastadosMesInteiro, -1, "T"),
              " join KRH_EMP_TSITCOL Y on(Y.BDCODEMP = T.BDCODEMP and                            Y.BDCODCOL = "
              "T.BDCODCOL and                           (Y.BDDATAFIMSIT >= '12/31/9999' or Y.BDDATAFIMSIT is null))");
    EXPECT_EQ(GetJoinFiltroColabSituacao(tcAfastadosMesInteiro, 202403, "T"),
              " join KRH_EMP_TSITCOL Y on(Y.BDCODEMP = T.BDCODEMP and                            Y.BDCODCOL = "
              "T.BDCODCOL and                           (Y.BDDATAFIMSIT >= '03/31/2024' or Y.BDDATAFIMSIT is null))");
    EXPECT_EQ(GetJoinFiltroColabSituacao(tcTodosFuncionarios, 202403, "T"), "");

    // The order text has no blank in front, unlike the joins.
    EXPECT_EQ(GetOrderFiltroColabSituacao(tcSomenteAtivos, coCodigo, "T"), "order by T.BDCODEMP, T.BDCODCOL");
    // The name comes before the code, and the code then settles the order between employees of the
    // same name, which keeps the result stable.
    EXPECT_EQ(GetOrderFiltroColabSituacao(tcAfastadosMesInteiro, coAlfabetica, "T"),
              "order by T.BDCODEMP, T.BDNOMCOL, T.BDCODCOL");
    // With no join to add, the order clause stands alone, so the caller's statement has to end in
    // a blank.
    EXPECT_EQ(GetJoinOrderFiltroColabSituacao(tcTodosFuncionarios, 202403, coCodigo, "T"),
              "order by T.BDCODEMP, T.BDCODCOL");
    EXPECT_EQ(GetJoinOrderFiltroColabSituacao(tcSomenteAdmMes, 202403, coCodigo, "T"),
              GetJoinFiltroColabSituacao(tcSomenteAdmMes, 202403, "T") + "order by T.BDCODEMP, T.BDCODCOL");
}

TEST(FiltroColaboradores, PlainSelectOfEachSituation) {
    // The two fragments are shared by several expectations below. This one ends in a blank and the
    // next one starts with one, so the joined text has two in a row.
    const std::string ativos =
        "select COLCON.BDCODEMP, COLCON.BDCODCOL from KRH_EMP_TCOLCON COLCON where COLCON.BDDATAADMCOL <= '03/31/2024' ";
    // The comparison is strict: a termination on or after the month's first day does not exclude
    // the employee, who was still active for part of the month.
    const std::string semRescAntes =
        " and not exists (select X.BDCODEMP, X.BDCODCOL from KRH_EMP_TRESCISAO X where X.BDCODEMP = COLCON.BDCODEMP "
        "and X.BDCODCOL = COLCON.BDCODCOL and X.BDDATARESCISAO < '03/01/2024') ";
    EXPECT_EQ(GetFiltroFromColaboradores(tcSomenteAtivos, F, L, ""), ativos + semRescAntes);
    // The caller writes the company column without an alias; it comes out as COLCON.BDCODEMP,
    // because BDCODEMP alone would be harder to tell apart from the columns of the subqueries.
    EXPECT_EQ(GetFiltroFromColaboradores(tcSomenteAtivos, F, L, "bdcodemp = 5"),
              ativos + " and COLCON.BDCODEMP = 5" + semRescAntes);
    // Dismissed employees are read from the termination table itself, under the same alias COLCON,
    // so the company condition fits there unchanged.
    EXPECT_EQ(GetFiltroFromColaboradores(tcSomenteDemitidos, F, L, "bdcodemp = 5"),
              "select COLCON.BDCODEMP, COLCON.BDCODCOL from KRH_EMP_TRESCISAO COLCON where COLCON.BDDATARESCISAO <= "
              "'03/31/2024' and COLCON.BDCODEMP = 5");
    EXPECT_EQ(GetFiltroFromColaboradores(tcSomenteAdmMes, F, L, ""),
              "select COLCON.BDCODEMP, COLCON.BDCODCOL from KRH_EMP_TCOLCON COLCON where COLCON.BDDATAADMCOL >= "
              "'03/01/2024' and COLCON.BDDATAADMCOL <= '03/31/2024'");
    EXPECT_EQ(GetFiltroFromColaboradores(tcSomenteDemMes, F, L, ""),
              "select COLCON.BDCODEMP, COLCON.BDCODCOL from KRH_EMP_TRESCISAO COLCON where COLCON.BDDATARESCISAO >= "
              "'03/01/2024' and COLCON.BDDATARESCISAO <= '03/31/2024'");
    // Here the limit is the month's last day, inclusive, so terminations within the month are
    // excluded too. That one comparison is the difference from tcSomenteAtivos.
    EXPECT_EQ(GetFiltroFromColaboradores(tcAtivosSemDemitidosMes, F, L, ""),
              ativos + " and not exists (select X.BDCODEMP, X.BDCODCOL from KRH_EMP_TRESCISAO X where X.BDCODEMP = "
                       "COLCON.BDCODEMP and X.BDCODCOL = COLCON.BDCODCOL and X.BDDATARESCISAO <= '03/31/2024') ");
    // The second branch lets back in those whose transfer has a termination date before the month.
    // The schema test below shows the effect: employee 10 appears in this select but not in the
    // procedure's result.
    EXPECT_EQ(GetFiltroFromColaboradores(tcAtivosSemDemComTransf, F, L, ""),
              ativos + " and (not exists (select X.BDCODEMP, X.BDCODCOL from VW_DEMITIDOS X where X.BDCODEMP = "
                       "COLCON.BDCODEMP and X.BDCODCOL = COLCON.BDCODCOL and X.BDDATARESCISAO <= '03/31/2024') or "
                       "(exists (select W.BDCODEMP, W.BDCODCOL from VW_TRANSFERIDOS W where W.BDCODEMP = "
                       "COLCON.BDCODEMP and W.BDCODCOL = COLCON.BDCODCOL and W.BDDATARESCISAO < '03/01/2024')))");
    // Spelled out instead of reusing the shared fragment, because only one blank precedes "and"
    // here. The leave must cover the whole month, from the first day or earlier to the last day or
    // later, and its type must have a pay item (BDCODVER).
    EXPECT_EQ(GetFiltroFromColaboradores(tcAtivosSemAfastMesInteiro, F, L, "bdcodemp = 5"),
              "select COLCON.BDCODEMP, COLCON.BDCODCOL from KRH_EMP_TCOLCON COLCON where COLCON.BDDATAADMCOL <= "
              "'03/31/2024' and COLCON.BDCODEMP = 5" + semRescAntes +
                  " and not exists (select Y.BDCODEMP, Y.BDCODCOL from KRH_EMP_TSITCOL Y join KRH_BASE_TPREPSIT Z "
                  "on (Z.BDCODSIT = Y.BDCODSIT) where Y.BDCODEMP = COLCON.BDCODEMP and Y.BDCODCOL = COLCON.BDCODCOL "
                  "and Y.BDDATAINISIT <= '03/01/2024' and (Y.BDDATAFIMSIT is null or Y.BDDATAFIMSIT >= "
                  "'03/31/2024') and Z.BDCODVER is not null)");
    // Here the leave type is not looked up, so types without a pay item count as well. This select
    // and the one above are therefore not complements: employee 7 appears in both.
    EXPECT_EQ(GetFiltroFromColaboradores(tcAfastadosMesInteiro, F, L, ""),
              ativos + semRescAntes +
                  " and exists (select Y.BDCODEMP, Y.BDCODCOL from KRH_EMP_TSITCOL Y where Y.BDCODEMP = "
                  "COLCON.BDCODEMP and Y.BDCODCOL = COLCON.BDCODCOL and Y.BDDATAINISIT <= '03/01/2024' and "
                  "(Y.BDDATAFIMSIT >= '03/31/2024' or Y.BDDATAFIMSIT is null)) ");
    // For all employees even the company condition is lost, because there is no select to put it
    // in.
    EXPECT_EQ(GetFiltroFromColaboradores(tcTodosFuncionarios, F, L, "bdcodemp = 5"), "");
}

TEST(FiltroColaboradores, ClassGroups) {
    // The groups overlap: 11 is in all three lists, 2 in the first two and 3 in the last two.
    // Adding up the results of these filters would count some classes more than once.
    EXPECT_EQ(GetFiltroGrupoClasse_Colaborador(), " BDGRUPOCLA in (1,4,5,7,8,10,9,2,11) ");
    EXPECT_EQ(GetFiltroGrupoClasse_Contribuinte(), " BDGRUPOCLA in (2,3,12,11) ");
    EXPECT_EQ(GetFiltroGrupoClasse_Terceiro(), " BDGRUPOCLA in (3,11) ");
}

// ================================================================ on the schema

// Company 1, March 2024: 1 active, 2 dismissed in the month, 3 dismissed before it, 4 admitted in
// it, 5 transferred out in it, 6 away all month (type with a pay item, open leave), 7 away all
// month (type without pay item), 8 away part of the month, 9 admitted after it, 10 transferred out
// before it, 11 two leaves over the month's end. Company 2: 1 active.
class SituacaoTest : public DbTest {
protected:
    // The data is inserted once for the whole suite and shared by its tests, so they must only
    // read it. The base setup has to run first; the statements are then collected and sent in a
    // single script.
    static void SetUpTestSuite() {
        DbTest::SetUpTestSuite();
        std::vector<std::string> s;
        auto contrato = [&](int emp, int col, const char* adm) {
            s.push_back("insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDDATAADMCOL) values (" +
                        std::to_string(emp) + ", " + std::to_string(col) + ", '" + adm + "')");
        };
        // Terminations are written for company 1 alone, which leaves company 2 without any.
        auto rescisao = [&](int col, const char* data) {
            s.push_back("insert into KRH_EMP_TRESCISAO (BDCODEMP, BDCODCOL, BDCODPRES, BDDATARESCISAO) values (1, " +
                        std::to_string(col) + ", 1, '" + data + "')");
        };
        // A null end date is written as the unquoted word null and means an open leave; any other
        // text is quoted as a date. The start fills both BDDATAINISEFIP and BDDATAINISIT.
        auto situacao = [&](int col, int sit, const char* ini, const char* fim) {
            s.push_back("insert into KRH_EMP_TSITCOL (BDCODEMP, BDCODCOL, BDDATAINISEFIP, BDCODSIT, BDDATAINISIT, "
                        "BDDATAFIMSIT) values (1, " + std::to_string(col) + ", '" + ini + "', " + std::to_string(sit) +
                        ", '" + ini + "', " + (fim ? "'" + std::string(fim) + "'" : std::string("null")) + ")");
        };
        // All eleven contracts start in 2020, so that an employee differs only in what is changed
        // afterwards; 4 and 9 get their later admission from the two updates below.
        for (int col = 1; col <= 11; ++col) contrato(1, col, "2020-01-10");
        s.push_back("update KRH_EMP_TCOLCON set BDDATAADMCOL = '2024-03-10' where BDCODEMP = 1 and BDCODCOL = 4");
        s.push_back("update KRH_EMP_TCOLCON set BDDATAADMCOL = '2024-04-05' where BDCODEMP = 1 and BDCODCOL = 9");
        contrato(2, 1, "2021-06-01");
        rescisao(2, "2024-03-15");
        rescisao(3, "2024-01-20");
        rescisao(5, "2024-03-19");
        rescisao(10, "2023-12-31");
        // Each transfer is dated one day after the matching termination: 19/03 and 20/03 for
        // employee 5, 31/12 and 01/01 for employee 10.
        s.push_back("insert into KRH_EMP_TTRANSCOL (BDCODEMPORIG, BDCODCOLORIG, BDCODEMPDEST, BDCODCOLDEST, BDCODPTRAN, "
                    "BDDATATRF) values (1, 5, 2, 5, 300, '2024-03-20')");
        s.push_back("insert into KRH_EMP_TTRANSCOL (BDCODEMPORIG, BDCODCOLORIG, BDCODPTRAN, BDDATATRF) "
                    "values (1, 10, 300, '2024-01-01')");
        // The two leave types differ in BDCODVER, which is what sets employee 6 apart from 7: only
        // the leave with a pay item removes someone from tcAtivosSemAfastMesInteiro.
        s.push_back("insert into KRH_BASE_TPREPSIT (BDCODSIT, BDDESCSIT, BDCODVER) values (1, 'Auxílio doença', 30)");
        s.push_back("insert into KRH_BASE_TPREPSIT (BDCODSIT, BDDESCSIT, BDCODVER) values (2, 'Licença remunerada', null)");
        situacao(6, 1, "2024-02-01", nullptr);
        situacao(7, 2, "2024-02-15", "2024-04-30");
        situacao(8, 1, "2024-03-05", "2024-03-10");
        // The first leave covers all of March and the second begins the day after it ends. Both
        // end after March or stay open, so a join that looks at the end date alone returns this
        // employee twice.
        situacao(11, 2, "2024-01-01", "2024-04-05");
        situacao(11, 2, "2024-04-06", nullptr);
        // An empty text means success; otherwise the message of the failing statement is shown.
        ASSERT_EQ(TDAOFactory::Executa_Script(s), "");
    }

    // "emp:col" of every row the statement returns, sorted (duplicates kept).
    static std::vector<std::string> Linhas(const std::string& prSQL) {
        // The manager is created without an owner, so the smart pointer is what releases it, also
        // when the query throws.
        std::unique_ptr<TSQLMGR> q(TSQLMGR::CreateMgr(nullptr));
        q->CommandText(prSQL);
        std::vector<std::string> r;
        for (q->First(); !q->Eof(); q->Next())
            r.push_back(q->FieldByName("BDCODEMP").AsString() + ":" + q->FieldByName("BDCODCOL").AsString());
        // The rows are sorted as text, so "1:10" and "1:11" come before "1:2". Expected lists must
        // follow the same order. Keeping duplicates lets a test notice a join that multiplies
        // rows.
        std::sort(r.begin(), r.end());
        return r;
    }

    // Holds the expected rows of each situation in the text order that Linhas produces. Employee
    // 9, admitted in April, is in none of them.
    static std::vector<std::string> Esperado(TSituacaoFuncionario s) {
        switch (s) {
            // Terminations within March do not matter here, so 2 and 5 are present; 3 and 10 left
            // before the month and are missing.
            case tcSomenteAtivos: return {"1:1", "1:11", "1:2", "1:4", "1:5", "1:6", "1:7", "1:8", "2:1"};
            case tcSomenteDemitidos: return {"1:10", "1:2", "1:3", "1:5"};
            case tcSomenteAdmMes: return {"1:4"};
            case tcSomenteDemMes: return {"1:2", "1:5"};
            case tcAtivosSemDemitidosMes: return {"1:1", "1:11", "1:4", "1:6", "1:7", "1:8", "2:1"};
            // Compared with the line above, only 5 is added, because that employee left by
            // transfer in March, whereas 2 was dismissed.
            case tcAtivosSemDemComTransf: return {"1:1", "1:11", "1:4", "1:5", "1:6", "1:7", "1:8", "2:1"};
            // Of the three employees away all month, only 6 is missing: the leaves of 7 and 11 are
            // of the type without a pay item.
            case tcAtivosSemAfastMesInteiro: return {"1:1", "1:11", "1:2", "1:4", "1:5", "1:7", "1:8", "2:1"};
            case tcAfastadosMesInteiro: return {"1:11", "1:6", "1:7"};
            default: return {};
        }
    }
};

TEST_F(SituacaoTest, EachProcedureGivesTheEmployeesInItsSituation) {
    for (TSituacaoFuncionario s : TodasSituacoes) {
        // This situation gives an empty text, and "select * from" would be left without a source;
        // it is checked separately after the loop.
        if (s == tcTodosFuncionarios) continue;
        SCOPED_TRACE(GetEnumName(TypeInfo<TSituacaoFuncionario>(), s));
        // There is no blank after "from" because the generated call begins with one.
        EXPECT_EQ(Linhas("select * from" + GetFiltroColaboradores(s, F, L)), Esperado(s));
        // The same employees must come out when the procedure is joined to the contracts by month
        // number, each of them once.
        EXPECT_EQ(Linhas("select COL.BDCODEMP, COL.BDCODCOL from KRH_EMP_TCOLCON COL" +
                         GetJoinFiltroMesColaboradores(s, 202403, "Filtro", "COL", "", "")),
                  Esperado(s));
    }
    // tcTodosFuncionarios adds nothing to the query it goes into.
    EXPECT_EQ(Linhas("select COL.BDCODEMP, COL.BDCODCOL from KRH_EMP_TCOLCON COL" +
                     GetJoinFiltroMesColaboradores(tcTodosFuncionarios, 202403, "Filtro", "COL", "", ""))
                  .size(),
              12u);
}

TEST_F(SituacaoTest, PlainSelectsSpellOutTheSameSituations) {
    for (TSituacaoFuncionario s : TodasSituacoes) {
        if (s == tcTodosFuncionarios) continue;
        SCOPED_TRACE(GetEnumName(TypeInfo<TSituacaoFuncionario>(), s));
        // Employee 10 is inserted at the second position, between "1:1" and "1:11", because that
        // is its place in text order; appending it would make the comparison fail.
        std::vector<std::string> esperado = Esperado(s);
        // The plain select keeps every contract that left by transfer, even before the month.
        if (s == tcAtivosSemDemComTransf) esperado.insert(esperado.begin() + 1, "1:10");
        // Using the select as a derived table also proves that it stands as a complete statement
        // and exposes both key columns.
        EXPECT_EQ(Linhas("select PRINC.BDCODEMP, PRINC.BDCODCOL from (" + GetFiltroFromColaboradores(s, F, L, "") +
                         ") PRINC"),
                  esperado);
        // Company 2 has one active employee and no terminations or leaves, so for several
        // situations the expected list is empty. A condition that was not applied would show up as
        // rows of company 1.
        std::vector<std::string> daEmpresa2;
        for (auto& e : esperado)
            if (e.rfind("2:", 0) == 0) daEmpresa2.push_back(e);
        EXPECT_EQ(Linhas(GetFiltroFromColaboradores(s, F, L, "bdcodemp = 2")), daEmpresa2);
    }
}

TEST_F(SituacaoTest, CompanyFilterOfTheTwoProceduresThatTakeIt) {
    for (TSituacaoFuncionario s : {tcAtivosSemDemitidosMes, tcAtivosSemDemComTransf}) {
        std::vector<std::string> daEmpresa1 = Esperado(s);
        // Removes the last entry, which works because company 2 sorts after company 1 and has a
        // single row in both situations.
        daEmpresa1.pop_back();   // "2:1"
        // The condition goes to the procedure as a text parameter and works in either letter case;
        // the list in the next check also shows that commas and brackets survive the quoting.
        // Company 3 has no rows and adds nothing.
        EXPECT_EQ(Linhas("select COL.BDCODEMP, COL.BDCODCOL from KRH_EMP_TCOLCON COL" +
                         GetJoinFiltroColaboradores(s, F, L, "F", "COL", "", "", "BDCODEMP = 2")),
                  std::vector<std::string>{"2:1"});
        EXPECT_EQ(Linhas("select COL.BDCODEMP, COL.BDCODCOL from KRH_EMP_TCOLCON COL" +
                         GetJoinFiltroColaboradores(s, F, L, "F", "COL", "", "", "bdcodemp in (1, 3)")),
                  daEmpresa1);
    }
}

TEST_F(SituacaoTest, JoinForATableAliasRuns) {
    // The trailing blank matters: for tcTodosFuncionarios the text added below starts directly
    // with "order by", and without the blank it would run into the alias.
    const std::string base = "select COLCON.BDCODEMP, COLCON.BDCODCOL from KRH_EMP_TCOLCON COLCON ";
    // The order clause comes after the join, so this checks that the two parts form a valid
    // statement together; Linhas sorts the rows again, so the order itself is not tested.
    EXPECT_EQ(Linhas(base + GetJoinOrderFiltroColabSituacao(tcSomenteDemMes, 202403, coCodigo, "COLCON")),
              Esperado(tcSomenteDemMes));
    // Leaves not ended before the month's last day, whatever their start; one row per leave.
    EXPECT_EQ(Linhas(base + GetJoinOrderFiltroColabSituacao(tcAfastadosMesInteiro, 202403, coCodigo, "COLCON")),
              (std::vector<std::string>{"1:11", "1:11", "1:6", "1:7"}));
    // Month 0 keeps leaves without an end date: the one of employee 6 and the second one of 11.
    // Employee 7 drops out because that leave has an end, 30/04.
    EXPECT_EQ(Linhas(base + GetJoinFiltroColabSituacao(tcAfastadosMesInteiro, 0, "COLCON")),
              (std::vector<std::string>{"1:11", "1:6"}));
    // All time: everyone admitted, none terminated.
    EXPECT_EQ(Linhas(base + GetJoinFiltroColabSituacao(tcAtivosSemDemitidosMes, 0, "COLCON")),
              (std::vector<std::string>{"1:1", "1:11", "1:4", "1:6", "1:7", "1:8", "1:9", "2:1"}));
    // Without a join all contracts remain: eleven of company 1 and one of company 2.
    EXPECT_EQ(Linhas(base + GetJoinOrderFiltroColabSituacao(tcTodosFuncionarios, 202403, coCodigo, "COLCON")).size(),
              12u);
}
