// Selections of a company's contracts by situation in a month, in the summary and the complete
// form, and the health-plan data update: each text compared where it is fixed and run on the
// schema.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "contract/uRH_COLCONDBMGR.h"
#include "framework/Classes.h"
#include "framework/SysUtils.h"
#include "support/Roteiro.h"
#include "support/TestDatabase.h"

using namespace ondrel;
using ondrel::test::Competencia;
using ondrel::test::DbTest;
using ondrel::test::Script;

namespace {

// Numbers passed to the row builders below go through here to be spliced into SQL. Text arguments
// are put between quotes exactly as received, so they must hold no apostrophe.
std::string S(int v) { return IntToStr(v); }

// Walks the open selection from its first row to Eof, so the result keeps the order of the query
// and any repeated row. A join that multiplied a contract, or a lost ordering, therefore fails the
// comparison with Esperados. The cursor is left at the end, which is why the tests call SearchKey
// before they read a given contract's fields.
std::vector<int> Codigos(TRH_COLCONMGR* m) {
    std::vector<int> r;
    for (m->First(); !m->Eof(); m->Next()) r.push_back(m->FieldByName("BDCODCOL").AsInteger());
    return r;
}

// A contract of company emp: flag (-1 null), admission, class, and its registration and link rows.
std::vector<std::string> Contrato(int emp, int c, int contr, const char* adm, int cla, int cc = 10) {
    // Five inserts keyed by the same company and code. The monthly rows are all written at 202001,
    // so a selection of June 2023 finds the name and the class only by reaching back to an earlier
    // month. The daily row takes the admission date instead. A negative contr becomes an unquoted
    // SQL null, and cc picks the account that later gives the sector name, 10 unless the caller
    // says otherwise.
    return {"insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDCONTRCOL, BDCPFCOL, BDDATAADMCOL, BDDATANASCCOL) "
            "values (" + S(emp) + ", " + S(c) + ", " + (contr < 0 ? std::string("null") : S(contr)) + ", '" + S(c) +
                "', '" + adm + "', '1990-05-05')",
            "insert into KRH_EMP_TCOLCON_CAD (BDCODEMP, BDCODCOL, BDREFCOL, BDNOMCOL, BDCODCID, BDCEPCOL) values (" +
                S(emp) + ", " + S(c) + ", 202001, 'Nome " + S(c) + "', 1, '88000-000')",
            "insert into KRH_EMP_TCOLCON_VINC (BDCODEMP, BDCODCOL, BDREFCOL, BDCODCLA, BDCODCENTRO, BDCODTPCC) values (" +
                S(emp) + ", " + S(c) + ", 202001, " + S(cla) + ", 1, " + S(cc) + ")",
            "insert into KRH_EMP_TCOLCON_REF (BDCODEMP, BDCODCOL, BDREFCOL) values (" + S(emp) + ", " + S(c) +
                ", 202001)",
            "insert into KRH_EMP_TCOLCON_DIA (BDCODEMP, BDCODCOL, BDDATACOL) values (" + S(emp) + ", " + S(c) + ", '" +
                adm + "')"};
}

// Termination of a contract of company 1, with reason 1 from the base rows. The month is not
// derived from data, so the caller must keep the two in step: 2023-06-01 goes with 202306.
std::string Rescisao(int c, const char* data, int ref) {
    return "insert into KRH_EMP_TRESCISAO (BDCODEMP, BDCODCOL, BDDATARESCISAO, BDREFRESCISAO, BDCODPRES) values (1, " +
           S(c) + ", '" + data + "', " + S(ref) + ", 1)";
}

// Leave of a contract of company 1. The start date fills both start columns, and a null fim is
// written as an unquoted SQL null, which makes the leave open-ended.
std::string Situacao(int c, int sit, const char* ini, const char* fim) {
    return "insert into KRH_EMP_TSITCOL (BDCODEMP, BDCODCOL, BDDATAINISEFIP, BDDATAINISIT, BDDATAFIMSIT, BDCODSIT) "
           "values (1, " + S(c) + ", '" + ini + "', '" + ini + "', " + (fim ? "'" + std::string(fim) + "'" : "null") +
           ", " + S(sit) + ")";
}

}  // namespace

// The rows are written once for the suite and the tests only select from them. The contracts sit
// on the edges of June 2023, so moving a date here changes the expected lists of all three tests.
class SituacaoColConTest : public DbTest {
protected:
    // This static method hides the one of DbTest, and GoogleTest calls only the one it finds on
    // the fixture, so the base setup has to be called by hand before the script runs.
    static void SetUpTestSuite() {
        DbTest::SetUpTestSuite();
        // Account 10 has a name only in CENTROS_TPCC, while account 20 also has one in
        // KRH_BASE_TCUSTOM; the pair exercises both branches of the sector name. The classes cover
        // groups 1, 2 and 5, which the class filters tell apart.
        std::vector<std::string> s = {
            "insert into TEMPRESAS (BDCODEMP, BDNOMEMP) values (1, 'Um')",
            "insert into TEMPRESAS (BDCODEMP, BDNOMEMP) values (2, 'Dois')",
            "insert into KRH_BASE_TCLASSE (BDCODCLA, BDDESCCLA, BDGRUPOCLA) values (1, 'Empregado', 1)",
            "insert into KRH_BASE_TCLASSE (BDCODCLA, BDDESCCLA, BDGRUPOCLA) values (2, 'Contribuinte', 2)",
            "insert into KRH_BASE_TCLASSE (BDCODCLA, BDDESCCLA, BDGRUPOCLA) values (5, 'Estagiário', 5)",
            "insert into CENTROS_TPCC (BDCODCENTRO, BDCODTPCC, BDNOMCTA, BDTIPO) values (1, 10, 'Oficina', 0)",
            "insert into CENTROS_TPCC (BDCODCENTRO, BDCODTPCC, BDNOMCTA, BDTIPO) values (1, 20, 'Obra', 1)",
            "insert into KRH_BASE_TCUSTOM (BDCODCENTRO, BDCODTPCC, BDNOMETOM) values (1, 20, 'Tomador Vinte')",
            "insert into KRH_BASE_TPREPRESC (BDCODPRES, BDDESCPRES) values (1, 'Pedido de demissão')",
            "insert into TUF (BDCODUF, BDSIGLAUF) values (1, 'SC')",
            "insert into TCIDADE (BDCODCID, BDNOMCID, BDCODUF) values (1, 'Joinville', 1)",
            // 2 terminated on June's first day, 3 the day before; 4 admitted on its last day.
            Rescisao(2, "2023-06-01", 202306), Rescisao(3, "2023-05-31", 202305),
            // 8 on leave 71 the whole month, 9 on leave 10 the whole month, 10 back on the 20th.
            Situacao(8, 71, "2023-05-01", nullptr), Situacao(9, 10, "2023-06-01", "2023-07-10"),
            Situacao(10, 10, "2023-05-20", "2023-06-20"),
            // The salary and payroll rows of 1.
            "insert into KRH_EMP_TCOLCON_CALCDIA (BDCODEMP, BDCODCOL, BDDATACOL, BDSALBASECOL) values (1, 1, "
            "'2020-01-10', 2500)",
            "insert into KRHF_EMP_TCOL_CALC (BDCODEMP, BDCODCOL, BDREFCOL, BDTIPOCOL, BDHORASMENSAISCOL) values (1, 1, "
            "202001, 0, 220)",
        };
        // Only appends to s, in call order; nothing reaches the database until Script receives the
        // whole list.
        auto junta = [&](std::vector<std::string> v) { s.insert(s.end(), v.begin(), v.end()); };
        // The one contract on account 20, and the one that has salary and payroll rows.
        junta(Contrato(1, 1, 0, "2020-01-10", 1, 20));
        junta(Contrato(1, 2, 0, "2020-01-10", 1));
        junta(Contrato(1, 3, 0, "2020-01-10", 1));
        junta(Contrato(1, 4, 0, "2023-06-30", 1));
        junta(Contrato(1, 5, 1, "2020-01-10", 2));   // a contributor
        junta(Contrato(1, 6, -1, "2020-01-10", 1));  // no flag: an employee
        junta(Contrato(1, 7, 0, "2020-01-10", 5));   // an intern
        junta(Contrato(1, 8, 0, "2020-01-10", 1));
        junta(Contrato(1, 9, 0, "2020-01-10", 1));
        junta(Contrato(1, 10, 0, "2020-01-10", 1));
        // Repeats code 1 in another company, so a query that joined on the code alone or dropped
        // the company would return an extra row.
        junta(Contrato(2, 1, 0, "2020-01-10", 1));
        Script(s);
    }
};

// Runs the family whose methods take no month, then checks the text, the columns and the refusal
// of a malformed filter.
TEST_F(SituacaoColConTest, PlainFamilyAtTheWorkstationMonth) {
    // Must be set before the first selection: the month 202306 in the texts, and the bounds
    // 06/01/2023 and 06/30/2023, come from it and not from an argument.
    Competencia mes(202306);
    // The test never deletes m: it is created under this owner, which must therefore outlive every
    // use of the pointer.
    TComponent owner;
    TRH_COLCONMGR* m = TRH_COLCONMGR::CreateMgr(&owner, false, false);
    using Membro = void (TRH_COLCONMGR::*)(int, std::string&, TTipoColFiltroClasse);
    // Contract 2, terminated on 1 June, is expected both among the active and among the terminated
    // of the month. Contract 3 left on 31 May, so it appears only in the list of all terminated up
    // to the month's end. Leave counts when it touches June at all: 8 is open since May, 9 runs
    // into July and 10 ended on the 20th.
    struct Caso {
        const char* Nome;
        Membro Metodo;
        TTipoColFiltroClasse Tipo;
        std::vector<int> Esperados;
    } casos[] = {
        {"ativos", &TRH_COLCONMGR::getSomenteAtivos, tcfcColaborador, {1, 2, 4, 6, 7, 8, 9, 10}},
        {"ativos contribuintes", &TRH_COLCONMGR::getSomenteAtivos, tcfcContribuinte, {5}},
        {"ativos todos", &TRH_COLCONMGR::getSomenteAtivos, tcfcTodos, {1, 2, 4, 5, 6, 7, 8, 9, 10}},
        {"admitidos", &TRH_COLCONMGR::getSomenteAdmitidosMes, tcfcColaborador, {4}},
        {"afastados", &TRH_COLCONMGR::getSomenteAfastados, tcfcTodos, {8, 9, 10}},
        {"demitidos", &TRH_COLCONMGR::getSomenteDemitidos, tcfcColaborador, {2, 3}},
        {"demitidos no mês", &TRH_COLCONMGR::getSomenteDemitidosMes, tcfcTodos, {2}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nome);
        std::string sql;
        (m->*c.Metodo)(1, sql, c.Tipo);
        // The method both opens the selection and hands its text back through sql; the two must be
        // the same string.
        EXPECT_EQ(sql, m->GetCommandText());
        EXPECT_EQ(Codigos(m), c.Esperados);
    }
    std::string sql;
    m->getSomenteDemitidos(1, sql, tcfcTodos);
    // With tcfcTodos the class filter is a bare null. The termination procedure receives only the
    // last day of the month, which is why it also returns earlier terminations such as contract 3.
    // The comparison is exact, including the two blanks before the join.
    EXPECT_EQ(sql,
              "select y.BDCODEMP, y.BDCODCOL, y.BDNOMCOL, y.BDCODCLA, y.BDDATAADMCOL, y.BDCPFCOL, y.BDPISCOL, "
              "y.BDTIPOCOL, y.BDDATARESCISAO, y.BDDESCCLA, y.BDSALBASECOL, y.BDCODSIT, y.BDCODPRES, y.BDDESCPRES, "
              "y.BDCODTFUC, y.BDDESCTFUC, y.BDSTATUSQC, y.BDINTESOCIAL, y.BDNOVADATAADMRT, y.BDNOVADATARESCISAO, "
              "y.BDNOVOCODPRES, y.BDCODCENTRO, y.BDCODTPCC, case when coalesce(tom.BDNOMETOM, '') <> '' then "
              "tom.BDNOMETOM else cc.BDNOMCTA end BDNOMSETOR from KRH_SP_CONS_COL_NOVO(202306,1,null, '06/30/2023') y "
              " join SP_SOMENTE_DEMITIDOS('06/30/2023', 1) x on (x.bdcodemp = y.bdcodemp and x.bdcodcol = "
              "y.bdcodcol) left outer join KRH_BASE_TCUSTOM tom on (tom.BDCODCENTRO = y.BDCODCENTRO and "
              "tom.BDCODTPCC = y.BDCODTPCC) left outer join CENTROS_TPCC cc on (cc.BDCODCENTRO = y.BDCODCENTRO and "
              "cc.BDCODTPCC = y.BDCODTPCC)");
    // An assertion and not an expectation, because after a failed search the next lines would read
    // some other row.
    ASSERT_TRUE(m->SearchKey("BDCODCOL", {Variant(2)}));
    EXPECT_EQ(m->FieldByName("BDDESCPRES").AsString(), "Pedido de demissão");
    // The class filter reaches the procedure as a quoted condition on the month's class group; the
    // leave procedure takes the company as a quoted condition.
    m->getSomenteAfastados(1, sql, tcfcContribuinte);
    EXPECT_NE(sql.find("KRH_SP_CONS_COL_NOVO(202306,1,'(COLCON_REF.BDGRUPOCLA = 2 OR"), std::string::npos) << sql;
    // Unlike the termination procedure, this one needs both ends of the month, since a leave has
    // to be matched against the whole period.
    EXPECT_NE(sql.find(" join KRH_SP_DADOS_SITUACAO('BDCODEMP = 1', null, '06/01/2023', '06/30/2023') x on"),
              std::string::npos);
    m->getSomenteAtivos(1, sql, tcfcTodos);
    // These columns belong to the active selection; the text of the terminated one compared above
    // does not have them.
    EXPECT_NE(sql.find("y.BDGERARNMSOCIAL, y.BDNMSOCIAL, "), std::string::npos);
    ASSERT_TRUE(m->SearchKey("BDCODCOL", {Variant(1)}));
    // Account 20 has both names, and the one of KRH_BASE_TCUSTOM wins over 'Obra'.
    EXPECT_EQ(m->FieldByName("BDNOMSETOR").AsString(), "Tomador Vinte");
    EXPECT_EQ(m->FieldByName("BDNOMCOL").AsString(), "Nome 1");
    EXPECT_EQ(m->FieldByName("BDDESCCLA").AsString(), "Empregado");
    EXPECT_DOUBLE_EQ(m->FieldByName("BDSALBASECOL").AsFloat(), 2500);
    ASSERT_TRUE(m->SearchKey("BDCODCOL", {Variant(9)}));
    // Account 10 has no row in KRH_BASE_TCUSTOM, so the case expression falls back to the name in
    // CENTROS_TPCC.
    EXPECT_EQ(m->FieldByName("BDNOMSETOR").AsString(), "Oficina");
    EXPECT_EQ(m->FieldByName("BDCODSIT").AsInteger(), 10);
    // A class filter that is no condition is refused by the procedure before it runs.
    EXPECT_THROW(m->CommandText("select * from KRH_SP_CONS_COL_NOVO(202306, 1, '1 = 1) union select "
                                "rdb$relation_name from rdb$relations --', '06/30/2023')",
                                0),
                 Exception);
    // The month is the workstation's, not the screen's.
    {
        // Inside this block the month is May, so the text must carry 202305 and 05/31/2023.
        // Contract 4, admitted on 30 June, is then outside the month and nothing is left.
        Competencia maio(202305);
        m->getSomenteAdmitidosMes(1, sql, tcfcTodos);
        EXPECT_NE(sql.find("KRH_SP_CONS_COL_NOVO(202305,1,null, '05/31/2023')"), std::string::npos);
        EXPECT_TRUE(Codigos(m).empty());
    }
}

// Expects the same contracts as the plain family, but here the month is an argument, so no
// Competencia is set and the result must not depend on one.
TEST_F(SituacaoColConTest, CompleteFamily) {
    TComponent owner;
    TRH_COLCONMGR* m = TRH_COLCONMGR::CreateMgr(&owner, false, false);
    using Membro = void (TRH_COLCONMGR::*)(int, int, std::string&, TTypeCodeRH);
    struct Caso {
        const char* Nome;
        Membro Metodo;
        TTypeCodeRH Tipo;
        std::vector<int> Esperados;
    } casos[] = {
        // Terminated on the first day and admitted on the last are active; the day before is not;
        // a contract without a flag is an employee.
        {"ativos", &TRH_COLCONMGR::getSomenteAtivosCompleta, tcColaborador, {1, 2, 4, 6, 7, 8, 9, 10}},
        {"ativos contribuintes", &TRH_COLCONMGR::getSomenteAtivosCompleta, tcContribuinte, {5}},
        {"ativos todos", &TRH_COLCONMGR::getSomenteAtivosCompleta, tcColCon, {1, 2, 4, 5, 6, 7, 8, 9, 10}},
        {"admitidos", &TRH_COLCONMGR::getSomenteAdmitidosMesCompleta, tcColCon, {4}},
        {"afastados", &TRH_COLCONMGR::getSomenteAfastadosCompleta, tcColaborador, {8, 9, 10}},
        {"demitidos", &TRH_COLCONMGR::getSomenteDemitidosCompleta, tcColaborador, {2, 3}},
        {"demitidos no mês", &TRH_COLCONMGR::getSomenteDemitidosMesCompleta, tcColCon, {2}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nome);
        std::string sql;
        (m->*c.Metodo)(1, 202306, sql, c.Tipo);
        EXPECT_EQ(sql, m->GetCommandText());
        EXPECT_EQ(Codigos(m), c.Esperados);
        // The ordering by company and code is what makes the comparison with a fixed list
        // reliable, so each selection must carry it.
        EXPECT_NE(sql.find("ORDER BY COL.BDCODEMP, COL.BDCODCOL "), std::string::npos);
    }
    std::string sql;
    m->getSomenteAtivosCompleta(1, 202306, sql, tcColaborador);
    // The outer join keeps contracts with no termination. Against these bounds 2 passes (06/01 >=
    // 06/01), 3 fails (05/31 < 06/01) and 4 passes (06/30 <= 06/30). The coalesce is what keeps
    // contract 6: a null flag compared directly with 1 would yield null and drop the row.
    EXPECT_NE(sql.find(" join(select COLCON.BDCODEMP, COLCON.BDCODCOL from KRH_EMP_TCOLCON COLCON left outer join "
                       "KRH_EMP_TRESCISAO RESC on (RESC.BDCODEMP = COLCON.BDCODEMP and RESC.BDCODCOL = "
                       "COLCON.BDCODCOL) where COLCON.BDCODEMP = 1 and COLCON.BDDATAADMCOL <= '06/30/2023' and "
                       "((RESC.BDDATARESCISAO is null) or (RESC.BDDATARESCISAO >= '06/01/2023'))) RESCX on "
                       "(RESCX.BDCODEMP = COL.BDCODEMP and RESCX.BDCODCOL = COL.BDCODCOL) WHERE COL.BDCODEMP = 1 AND "
                       "coalesce(COL.BDCONTRCOL, 0) <> 1 ORDER BY COL.BDCODEMP, COL.BDCODCOL "),
              std::string::npos);
    // Narrows the employee selection to class group 5. The intern has flag 0, so the employee
    // condition stays in place and the group is added to it.
    m->getSomenteAtivosCompletaEst(1, 202306, sql);
    EXPECT_EQ(Codigos(m), std::vector<int>{7});
    EXPECT_NE(sql.find("WHERE COL.BDCODEMP = 1 AND coalesce(COL.BDCONTRCOL, 0) <> 1 and CLA.BDGRUPOCLA = 5 "),
              std::string::npos);
}

// Here company and contracts arrive as ready conditions in text, either of which may be empty, and
// the month is again an argument.
TEST_F(SituacaoColConTest, HealthPlanDataUpdate) {
    TComponent owner;
    TRH_COLCONMGR* m = TRH_COLCONMGR::CreateMgr(&owner, false, false);
    // Argumento is the end of the procedure call: a single company, as in 'BDCODEMP = 1', is
    // passed on as 1, and anything else as null. With no condition both companies come back,
    // contributor and intern included; only contract 3 is missing, since it ended on 31 May.
    struct Caso {
        const char *Emp, *Col, *Argumento, *Condicao;
        std::vector<std::pair<int, int>> Esperados;
    } casos[] = {
        {"", "", ",null) soma", " order by", {{1, 1}, {1, 2}, {1, 4}, {1, 5}, {1, 6}, {1, 7}, {1, 8}, {1, 9}, {1, 10}, {2, 1}}},
        {"BDCODEMP = 1", "BDCODCOL in (1, 9)", ",1) soma", " where COL.BDCODEMP = 1 and COL.BDCODCOL in (1, 9) ",
         {{1, 1}, {1, 9}}},
        // A list of companies, with or without a leading blank: every company for the procedure,
        // the condition restricting.
        {" BDCODEMP in (2, 3)", "", ",null) soma", " where  COL.BDCODEMP in (2, 3) ", {{2, 1}}},
        {"bdcodemp in (2)", "", ",null) soma", " where COL.BDCODEMP in (2) ", {{2, 1}}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Emp);
        m->GetColabAtualizaDadosConvenio(c.Emp, c.Col, 202306);
        const std::string sql = m->GetCommandText();
        EXPECT_NE(sql.find("SP_SOMENTE_ATIVOS('06/01/2023', '06/30/2023'" + std::string(c.Argumento)),
                  std::string::npos)
            << sql;
        // The columns come out qualified with COL and in upper case even when given as bdcodemp. A
        // leading blank in the condition survives, hence the two blanks after where in one case.
        EXPECT_NE(sql.find(c.Condicao), std::string::npos) << sql;
        // Pairs are needed because code 1 exists in both companies.
        std::vector<std::pair<int, int>> obtidos;
        for (m->First(); !m->Eof(); m->Next())
            obtidos.push_back({m->FieldByName("BDCODEMP").AsInteger(), m->FieldByName("BDCODCOL").AsInteger()});
        EXPECT_EQ(obtidos, c.Esperados);
    }
    // Reopens for company 1 alone, so that a search by contract code finds a single row.
    m->GetColabAtualizaDadosConvenio("BDCODEMP = 1", "", 202306);
    // Of these leaves only that of contract 9 is reported: it has code 10 and covers all of June.
    // Contract 10 has the same code but returned on the 20th, and 8 is away the whole month under
    // code 71; both must give null.
    struct Sit {
        int Col;
        bool Nula;
        int Codigo;
    } sits[] = {{8, true, 0}, {9, false, 10}, {10, true, 0}, {1, true, 0}};
    for (const auto& c : sits) {
        SCOPED_TRACE(c.Col);
        ASSERT_TRUE(m->SearchKey("BDCODCOL", {Variant(c.Col)}));
        // Null is checked apart from the value, so that a zero code cannot pass for no leave.
        EXPECT_EQ(m->FieldByName("BDCODSIT").IsNull(), c.Nula);
        if (!c.Nula) { EXPECT_EQ(m->FieldByName("BDCODSIT").AsInteger(), c.Codigo); }
    }
    ASSERT_TRUE(m->SearchKey("BDCODCOL", {Variant(1)}));
    EXPECT_DOUBLE_EQ(m->FieldByName("BDSALBASECOL").AsFloat(), 2500);
    EXPECT_DOUBLE_EQ(m->FieldByName("BDHORASMENSAISCOL").AsFloat(), 220);
    // The contract stores only a city code; the name and the state's initials come from TCIDADE
    // and TUF.
    EXPECT_EQ(m->FieldByName("BDNOMCID").AsString(), "Joinville");
    EXPECT_EQ(m->FieldByName("BDSIGLAUF").AsString(), "SC");
}
