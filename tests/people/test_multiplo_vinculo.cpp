// Multiple employment: the statements of the selectors and the procedures they run, the entries
// whose INSS counts, the INSS ceiling, the check of a link to another record and the spans by CPF.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "framework/Classes.h"
#include "framework/SysUtils.h"
#include "framework/uObjectDAO.h"
#include "framework/uQevLink.h"
#include "people/uKRHF_MVAUTDBMGR.h"
#include "people/uRHF_COLCON_MVINCDBMGR.h"
#include "support/Roteiro.h"
#include "support/TestDatabase.h"

using namespace ondrel;
using ondrel::test::DbTest;
using ondrel::test::Script;

namespace {

// (company, employee, entry) of the rows open.
std::set<std::tuple<int, int, int>> Entradas(TDAOFactory* prMgr) {
    // A set makes the comparison independent of row order and folds repeated keys into one, so
    // tests that care about the number of rows use RecordCount. The loop leaves the manager past
    // its last row; fields read afterwards need a new First or Select.
    std::set<std::tuple<int, int, int>> r;
    for (prMgr->First(); !prMgr->Eof(); prMgr->Next())
        r.insert({prMgr->FieldByName("BDCODEMP").AsInteger(), prMgr->FieldByName("BDCODCOL").AsInteger(),
                  prMgr->FieldByName("BDCODMV").AsInteger()});
    return r;
}

// CPF5 belongs to employee 5 of company 1, employee 9 of company 2, autonomous worker 10 and spans
// 1 and 2 of KRHF_MVAUT. OUTRO belongs to worker 11 and span 3. The link and span tests both rest
// on this sharing.
const std::string CPF5 = "111.111.111-11", OUTRO = "234.567.890-11";

}  // namespace

// Employee 5 of company 1: entries of CNPJ X (monthly, open; and a 13th salary from 2023/11), Y
// (ended in 2023/12) and Z (one entry with nothing, one with values). Employee 6: an entry of an
// employee whose highest FGTS category is 701. Employee 7: an entry of category 101.
class MultiploVinculoTest : public DbTest {
protected:
    static void SetUpTestSuite() {
        DbTest::SetUpTestSuite();
        // An end month of 0 or null means still open; the entries use both. Kind 0 fills the
        // monthly columns (ending in NCOL) and kind 1 the 13th salary ones. The last three columns
        // are the link: entry 1 points to employee 6 of company 1, entry 2 to autonomous worker
        // 10.
        const std::string mv =
            "insert into KRHF_EMP_TCOLCON_MVINC (BDCODEMP, BDCODCOL, BDCODMV, BDREFCOL, BDREFFIM, BDCNPJRESP, "
            "BDCATEGORIAESOCIAL, BDTIPOCALC, BDBASEINSSNCOL, BDVALORINSSNCOL, BDBASEIRRFNCOL, BDVALORIRRFNCOL, "
            "BDBASEINSS13COL, BDVALORINSS13COL, BDBASEIRRF13COL, BDVALORIRRF13COL, BDCODEMPVINC, BDCODCOLVINC, "
            "BDCODTERVINC) values ";
        // The monthly columns of entry 3 must stay null rather than 0. In SQL null + null = 0 is
        // not true, so entry 3 does not count as an entry with nothing; with zeros, the whole of
        // CNPJ X, entry 1 included, would drop out of the INSS selection.
        Script({"insert into TEMPRESAS (BDCODEMP, BDNOMEMP) values (1, 'Um')",
                "insert into TEMPRESAS_REF (BDCODEMP, BDREFEMP, BDNOMEMP) values (1, 202001, 'Empresa Um')",
                "insert into KRH_ESOCIAL_TCATEGORIA (BDCODIGO, BDDESCRICAO) values (701, 'Contribuinte individual')",
                "insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDCPFCOL) values (1, 5, '" + CPF5 + "')",
                "insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDCPFCOL) values (1, 6, '222.222.222-22')",
                "insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDCPFCOL) values (2, 9, '" + CPF5 + "')",
                "insert into KRH_EMP_TCOLCON_DOC (BDCODEMP, BDCODCOL, BDCPFCOL) values (1, 5, '" + CPF5 + "')",
                "insert into KRH_EMP_TCOLCON_CAD (BDCODEMP, BDCODCOL, BDREFCOL, BDNOMCOL) values (1, 5, 202001, 'Cinco')",
                "insert into KRHF_EMP_TCOLCON_FGTSGPS (BDCODEMP, BDCODCOL, BDREFCOL, BDCATEGORIAESOCIAL) values (1, 5, "
                "202001, 101)",
                "insert into KRHF_EMP_TCOLCON_FGTSGPS (BDCODEMP, BDCODCOL, BDREFCOL, BDCATEGORIAESOCIAL) values (1, 6, "
                "202001, 101)",
                "insert into KRHF_EMP_TCOLCON_FGTSGPS (BDCODEMP, BDCODCOL, BDREFCOL, BDCATEGORIAESOCIAL) values (1, 6, "
                "202301, 701)",
                mv + "(1, 5, 1, 202001, 0, 'X', 701, 0, 1000, 100, 900, 50, null, null, null, null, 1, 6, null)",
                mv + "(1, 5, 2, 202001, 202312, 'Y', 701, null, 800, 80, 700, 0, null, null, null, null, null, null, 10)",
                mv + "(1, 5, 3, 202311, null, 'X', 701, 1, null, null, null, null, 500, 55, 450, 22, null, null, null)",
                mv + "(1, 5, 4, 202001, 0, 'Z', 701, 0, 0, 0, 0, 0, null, null, null, null, null, null, null)",
                mv + "(1, 5, 5, 202001, 0, 'Z', 701, 0, 300, 30, 300, 0, null, null, null, null, null, null, null)",
                mv + "(1, 6, 1, 202001, 0, 'W', 701, 0, 100, 10, 100, 0, null, null, null, null, null, null, null)",
                mv + "(1, 7, 1, 202001, 0, 'V', 101, 0, 100, 10, 100, 0, null, null, null, null, null, null, null)",
                "insert into TTERCEIRO (BDCODTER, BDCGCTER) values (10, '" + CPF5 + "')",
                "insert into TTERCEIRO (BDCODTER, BDCGCTER) values (11, '" + OUTRO + "')",
                "insert into KRHF_TABELAS_TINSSFAIXAS (BDCODINSS, BDREFINSS, BDORDEM, BDFAIXAINSS) values (1, 202301, "
                "1, 1320)",
                "insert into KRHF_TABELAS_TINSSFAIXAS (BDCODINSS, BDREFINSS, BDORDEM, BDFAIXAINSS) values (1, 202301, "
                "2, 7507.49)",
                "insert into KRHF_TABELAS_TINSSFAIXAS (BDCODINSS, BDREFINSS, BDORDEM, BDFAIXAINSS) values (1, 202401, "
                "1, 1412)",
                "insert into KRHF_TABELAS_TINSSFAIXAS (BDCODINSS, BDREFINSS, BDORDEM, BDFAIXAINSS) values (1, 202401, "
                "2, 7786.02)",
                "insert into KRHF_BASE_TEMPVINC (BDCODEMP, BDREFEMP, BDCODINSS) values (1, 202001, 1)",
                "insert into KRHF_MVAUT (BDCODMVAUT, BDCPF, BDREFINI, BDREFFIM, BDMODIFICADO) values (1, '" + CPF5 +
                    "', 202301, 0, 'TRUE')",
                "insert into KRHF_MVAUT (BDCODMVAUT, BDCPF, BDREFINI, BDREFFIM, BDMODIFICADO) values (2, '" + CPF5 +
                    "', 202001, 202212, 'True')",
                "insert into KRHF_MVAUT (BDCODMVAUT, BDCPF, BDREFINI, BDREFFIM, BDMODIFICADO) values (3, '" + OUTRO +
                    "', 202401, 202406, 'FALSE')"});
    }
};

// An entry counts when it is in force in the month and its employer is not ruled out for that
// employee. The ruling out works per company, employee and CNPJ, so one bad entry removes its
// neighbours of the same CNPJ.
TEST_F(MultiploVinculoTest, EntriesWhoseINSSCounts) {
    TComponent o;
    TRHF_COLCON_MVINCMGR* m = TRHF_COLCON_MVINCMGR::CreateMgr(&o, false);
    using S = std::set<std::tuple<int, int, int>>;
    // Employee 6 stays out even in 2020/03, when his category was still 101: the subselect takes
    // his highest FGTS category over all months, 701, without looking at the month asked. Employee
    // 7 has no FGTS row and goes out by the category of the entry itself.
    struct Caso {
        const char* Nome;
        std::string Emp, Col;
        int Ref;
        S Esperado;
    } casos[] = {
        // Before 2020/03 nothing, whatever the data.
        {"2020/02", "", "", 202002, {}},
        // Z goes with both entries (one has nothing); employee 6 (FGTS category 701) and 7
        // (category 101) go; Y ended; the 13th salary of 2023 is no longer in force.
        {"2024/01", "", "", 202401, {{1, 5, 1}}},
        {"2023/12", "", "", 202312, {{1, 5, 1}, {1, 5, 2}, {1, 5, 3}}},
        {"2020/03", "", "", 202003, {{1, 5, 1}, {1, 5, 2}}},
        {"empresa e colaborador", "bdcodemp = 1", "BDCODCOL = 5", 202312, {{1, 5, 1}, {1, 5, 2}, {1, 5, 3}}},
        {"outro colaborador", "", "BDCODCOL = 6", 202312, {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.Nome);
        m->Select_Lanc_INSS_Ignorado(c.Emp, c.Col, c.Ref);
        EXPECT_EQ(Entradas(m), c.Esperado);
    }
    // For a month before 202003 the statement is still built whole and "first 0" makes it return
    // nothing. A 13th salary entry needs its start year to equal the year asked: entry 3 starts in
    // 202311, so it counts in 202312 but not in 202401, although it has no end.
    EXPECT_EQ(TRHF_COLCON_MVINCMGR::GetSQLLancINSSIgnorado("bdcodemp = 1", "BDCODCOL = 5", 202002),
              "select first 0 MV.* from KRHF_EMP_TCOLCON_MVINC MV left outer join (select distinct MV_AUX.BDCODEMP, "
              "MV_AUX.BDCODCOL, MV_AUX.BDCNPJRESP from KRHF_EMP_TCOLCON_MVINC MV_AUX where (MV_AUX.BDBASEINSSNCOL + "
              "MV_AUX.BDVALORINSSNCOL = 0) or (MV_AUX.BDCATEGORIAESOCIAL not in (701, 711, 712, 721, 722, 723, 731, 734, "
              "738, 741, 751, 761, 771)) or ((select first 1 FGTS.BDCATEGORIAESOCIAL from KRHF_EMP_TCOLCON_FGTSGPS FGTS "
              "where FGTS.BDCODEMP = MV_AUX.BDCODEMP and FGTS.BDCODCOL = MV_AUX.BDCODCOL order by "
              "FGTS.BDCATEGORIAESOCIAL desc) not in (101, 102, 103, 104, 105, 106, 111, 201, 202))) MV_COL on "
              "(MV_COL.BDCODEMP = MV.BDCODEMP and MV_COL.BDCODCOL = MV.BDCODCOL and MV_COL.BDCNPJRESP = "
              "MV.BDCNPJRESP) where (MV.BDREFCOL <= 202002) and ((coalesce(MV.BDREFFIM, 0) = 0) or (MV.BDREFFIM >= "
              "202002)) and ((coalesce(MV.BDTIPOCALC, 0) = 0) or ((MV.BDTIPOCALC = 1) and (substring(cast(MV.BDREFCOL "
              "as varchar(6)) from 1 for 4) = '2020'))) and MV.BDCODEMP = 1 and MV.BDCODCOL = 5 and "
              "(MV_COL.BDCNPJRESP is NULL)");
}

TEST_F(MultiploVinculoTest, TheProceduresOfTheCalculation) {
    using M = TRHF_COLCON_MVINCMGR;
    // Filters travel to the procedures as quoted text, and an empty one becomes null.
    EXPECT_EQ(M::GetSQLCalcSeparado("BDCODEMP = 1", "", 202312, 0),
              "select * from SP_KRHF_EMP_TCOLCON_MVINC_CALC('BDCODEMP = 1', null, 202312, 0)");
    EXPECT_EQ(M::GetSQLCalc("", "BDCODCOL = 5", 202312, 1, true),
              "select * from SP_KRHF_EMP_TCOLCON_MVINC(null, 'BDCODCOL = 5', 202312, 0, 1, 0, 1)");
    // This procedure expects the alias v. on the filter columns, so the filters are rewritten
    // before being quoted. The case below shows that a filter of blanks only also becomes null.
    EXPECT_EQ(M::GetSQLCalcPgto("BDCODEMP = 1", "BDCODCOL = 5", 202312),
              "select * from SP_KRH_EMP_MULTVINC_PGTO('v.bdcodemp = 1','v.bdcodCOL = 5',202312)");
    EXPECT_EQ(M::GetSQLCalcPgto("", " ", 202312), "select * from SP_KRH_EMP_MULTVINC_PGTO(null,null,202312)");
    EXPECT_EQ(M::GetSQLVincSemCalc("BDCODEMP = 1", "", 202401, 0),
              "select * from SP_KRHF_MV_VINCSEMCALC('BDCODEMP = 1',null,202401,0)");
    EXPECT_EQ(M::GetSQLEdit(1, 5, 202311),
              "select BDCODEMP from KRHF_EMP_TCOLCON_MVINC where BDCODEMP = 1 and BDCODCOL = 5 and BDREFCOL = 202311");

    TComponent o;
    M* m = M::CreateMgr(&o, false);
    // Each entry apart: the rows of one company, employee and kind next to each other, with the
    // bases of the kind.
    m->Select_Calc_Separado("BDCODEMP = 1", "BDCODCOL = 5", 202312, -1);
    // A kind of -1 asks for monthly and 13th salary entries together. BDBASEINSS comes from the
    // columns of the entry's kind, which is why entry 3 shows 500. Entry 4 is listed with 0: this
    // selection does not drop empty entries. The vector also checks the order, by kind and then by
    // entry.
    std::vector<std::tuple<int, int, double>> linhas;
    for (m->First(); !m->Eof(); m->Next())
        linhas.push_back({m->FieldByName("BDTIPOCALC").AsInteger(), m->FieldByName("BDCODMV").AsInteger(),
                          m->FieldByName("BDBASEINSS").AsFloat()});
    EXPECT_EQ(linhas, (std::vector<std::tuple<int, int, double>>{
                          {0, 1, 1000}, {0, 2, 800}, {0, 4, 0}, {0, 5, 300}, {1, 3, 500}}));
    // Entry 3 is open-ended but belongs to 2023, so asking for the 13th salary in 2024 finds
    // nothing.
    m->Select_Calc_Separado("BDCODEMP = 1", "", 202401, 1);
    EXPECT_TRUE(m->IsEmpty());

    // Summed per company, employee and kind, and per other employer when asked.
    m->Select_Calc("BDCODEMP = 1", "BDCODCOL = 5", 202312, 0, false);
    // Kind 0 leaves out entry 3. The INSS bases of entries 1, 2, 4 and 5 add up to 1000 + 800 + 0
    // + 300 = 2100, and their IRRF bases to 900 + 700 + 0 + 300 = 1900.
    ASSERT_EQ(m->RecordCount(), 1);
    EXPECT_DOUBLE_EQ(m->FieldByName("BDBASEINSS").AsFloat(), 2100);
    EXPECT_DOUBLE_EQ(m->FieldByName("BDBASEIRRF").AsFloat(), 1900);
    m->Select_Calc("BDCODEMP = 1", "BDCODCOL = 5", 202312, 0, true);
    // One row for each of the employers X, Y and Z; the two entries of Z are summed into one.
    EXPECT_EQ(m->RecordCount(), 3);
    m->Select_Calc("", "", 202312, -1, false);
    EXPECT_EQ(m->RecordCount(), 4);   // employee 5 monthly and 13th, 6 and 7 monthly

    // What was withheld elsewhere: entries with an amount.
    m->Select_Calc_Pgto("BDCODEMP = 1", "BDCODCOL = 5", 202312);
    // Entry 4 is missing because its withheld amounts are 0. Entry 3 comes in with its 13th salary
    // amounts, 55 and 22.
    EXPECT_EQ(Entradas(m), (std::set<std::tuple<int, int, int>>{{1, 5, 1}, {1, 5, 2}, {1, 5, 3}, {1, 5, 5}}));

    // Links without a calculation of the month: the linked employee until his payroll exists, the
    // autonomous worker until a service of the month does.
    SetProjectDebug(false);
    m->Select_VincSemCalc("BDCODEMP = 1", "", 202312, 0);
    // Only entries 1 and 2 carry a link, so the others cannot appear here whatever their values.
    EXPECT_EQ(Entradas(m), (std::set<std::tuple<int, int, int>>{{1, 5, 1}, {1, 5, 2}}));
    // Both rows are for 202312: the payroll settles entry 1 through employee 6, and the service
    // settles entry 2 through worker 10. The later query for 202311 must therefore still return
    // both entries.
    Script({"insert into KRHF_EMP_TFOLHANORMAL (BDCODEMP, BDCODCOL, BDREFFN) values (1, 6, 202312)",
            "insert into KRHF_BASE_CALC_TERC (BDCODEMP, BDCODTER, BDCODSERV, BDDATASERV, BDREFIRRFESOCIAL) values (1, "
            "10, 1, '2023-12-05', 202312)"});
    m->Select_VincSemCalc("BDCODEMP = 1", "", 202312, 0);
    EXPECT_TRUE(m->IsEmpty());
    m->Select_VincSemCalc("", "", 202311, -1);
    EXPECT_EQ(Entradas(m), (std::set<std::tuple<int, int, int>>{{1, 5, 1}, {1, 5, 2}}));

    // The grid, with names.
    m->Select_Consulta("bdcodemp = 1", "bdcodcol = 5", 202401);
    // All five entries come, even entry 2, which ended in 202312: the month does not filter
    // entries here, and GetSQLConsulta does not take it.
    EXPECT_EQ(m->RecordCount(), 5);
    // The name comes from TEMPRESAS_REF; the row in TEMPRESAS says only "Um", so the two sources
    // can be told apart.
    EXPECT_EQ(m->FieldByName("BDNOMEMP").AsString(), "Empresa Um");
    EXPECT_EQ(m->FieldByName("BDNOMCOL").AsString(), "Cinco");
    EXPECT_EQ(m->FieldByName("BDDESCRICAO").AsString(), "Contribuinte individual");
    EXPECT_NE(M::GetSQLConsulta("bdcodemp = 1", "bdcodcol = 5").find(" where MVINC.BDCODEMP = 1 and MVINC.BDCODCOL = 5"),
              std::string::npos);
    // The match is on the start month itself, not on being in force: of the five entries only
    // entry 3 starts in 202311.
    m->Select_Edit(1, 5, 202311);
    EXPECT_EQ(m->RecordCount(), 1);
}

// The ceiling is the last band of the newest table not later than the month. For 202312 that is
// the table of 202301, whose band 2 is 7507.49; for 202405 it is the table of 202401, with
// 7786.02.
TEST_F(MultiploVinculoTest, TheINSSCeiling) {
    EXPECT_EQ(TRHF_COLCON_MVINCMGR::GetSQLBaseTeto(1, "202312"),
              " select first 1 FA.BDFAIXAINSS  from KRHF_TABELAS_TINSSFAIXAS FA  join KRHF_BASE_TEMPVINC VINC on "
              "VINC.BDCODINSS = FA.BDCODINSS and VINC.BDCODEMP = 1 where FA.BDREFINSS <= 202312 order by BDREFINSS "
              "desc, BDORDEM desc ");
    EXPECT_EQ(TRHF_COLCON_MVINCMGR::GetBaseTeto(1, "202312"), Currency(7507.49));
    EXPECT_EQ(TRHF_COLCON_MVINCMGR::GetBaseTeto(1, "202405"), Currency(7786.02));
    // With no row found the result is a zero Currency and not an error. Here the month is earlier
    // than the first table; in the next check company 2 has no row in KRHF_BASE_TEMPVINC to join
    // with.
    EXPECT_EQ(TRHF_COLCON_MVINCMGR::GetBaseTeto(1, "202212"), Currency());
    EXPECT_EQ(TRHF_COLCON_MVINCMGR::GetBaseTeto(2, "202405"), Currency());
    // The month arrives as text but must be a number: anything more raises EConvertError instead
    // of becoming part of the statement.
    EXPECT_THROW(TRHF_COLCON_MVINCMGR::GetBaseTeto(1, "202405 or 1=1"), EConvertError);
    // Checked after the call that threw, so a manager still borrowed on that path would show up
    // here as well.
    EXPECT_EQ(SQLMgrsEmprestados(), 0);
}

TEST_F(MultiploVinculoTest, LinkingToAnotherRecord) {
    const std::string igual = "O cadastro vinculado não pode ser igual ao colaborador do lançamento.";
    // The identity check has its own message, since an employee linked to himself would pass the
    // CPF comparison. A linked company without an employee is no link. Two records without a CPF
    // compare as equal and pass. With both an employee and a worker given, the worker decides:
    // employee 6 has another CPF, yet worker 10 makes the link valid.
    struct Caso {
        const char* Nome;
        int Emp, Col, EmpVinc, ColVinc, TerVinc;
        bool Pode;
        std::string Incons;
    } casos[] = {
        {"nada vinculado", 1, 5, 1, 0, 0, true, ""},
        {"o próprio colaborador", 1, 5, 1, 5, 0, false, igual},
        {"colaborador de mesmo CPF", 1, 5, 2, 9, 0, true, ""},
        {"colaborador de outro CPF", 1, 5, 1, 6, 0, false,
         "O CPF do cadastro vinculado (222.222.222-22) precisa ser igual ao CPF do colaborador do lançamento (" + CPF5 +
             ")."},
        {"nenhum dos dois tem CPF", 3, 1, 3, 2, 0, true, ""},
        // A link to an autonomous worker alone is checked too.
        {"autônomo de mesmo CPF", 1, 5, 0, 0, 10, true, ""},
        {"autônomo de outro CPF", 1, 5, 0, 0, 11, false,
         "O CPF do cadastro vinculado (" + OUTRO + ") precisa ser igual ao CPF do colaborador do lançamento (" + CPF5 +
             ")."},
        {"colaborador e autônomo: o autônomo", 1, 5, 1, 6, 10, true, ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.Nome);
        // Starts with leftover text to prove that PodeVincular clears the message when the link is
        // allowed.
        std::string incons = "lixo";
        EXPECT_EQ(TRHF_COLCON_MVINCMGR::PodeVincular(c.Emp, c.Col, c.EmpVinc, c.ColVinc, c.TerVinc, incons), c.Pode);
        EXPECT_EQ(incons, c.Incons);
    }
    EXPECT_EQ(SQLMgrsEmprestados(), 0);
    TComponent o;
    auto* dados = new TDadosInconsMV(&o);
    auto* org = new TDadosInconsOrgMV(&o);
    EXPECT_EQ(dados->CodEmp() + dados->CodCol() + dados->CodMV(), 0);
    EXPECT_EQ(org->NumCPF(), "");
    EXPECT_EQ(org->Referencia(), 0);
}

TEST_F(MultiploVinculoTest, SpansByCPF) {
    using M = TKRHF_MVAUTMGR;
    // An end of 0 or null is read as 999999, later than any year and month, so an open span needs
    // no separate case. Both ends are inclusive.
    EXPECT_EQ(M::GetSQLRef(202305),
              "select * from KRHF_MVAUT where (202305 between BDREFINI and case when (coalesce(BDREFFIM, 0) = 0) then "
              "999999 else BDREFFIM end)");
    // Two periods overlap when each starts no later than the other ends. An end of 0 in the
    // request becomes 999999 too, as it does for the stored spans.
    EXPECT_EQ(M::Select_ColCon_SQL(1, 5, 202201, 0),
              "select MVAUT.* from KRH_EMP_TCOLCON COL inner join KRHF_MVAUT MVAUT on (MVAUT.BDCPF = COL.BDCPFCOL) "
              "where (COL.BDCODEMP = 1) and (COL.BDCODCOL = 5) and (MVAUT.BDREFINI <= 999999) and (case when "
              "(coalesce(MVAUT.BDREFFIM, 0) = 0) then 999999 else MVAUT.BDREFFIM end >= 202201)");
    EXPECT_EQ(M::GetSQLTercPossuiMVAut("bdcodter in (10, 11)", 202401, 0),
              "select TER.BDCODTER, MVAUT.BDCODMVAUT from TTERCEIRO TER inner join KRHF_MVAUT MVAUT on (MVAUT.BDCPF = "
              "TER.BDCGCTER) where (TER.BDCODTER in (10, 11)) and  (MVAUT.BDREFINI <= 999999) and "
              "((coalesce(MVAUT.BDREFFIM, 0) = 0) or (MVAUT.BDREFFIM >= 202401))");
    EXPECT_EQ(M::GetSQLConsulta(""), "select * from KRHF_MVAUT");

    TComponent o;
    M* m = M::CreateMgr(&o, false);
    auto codigos = [&] {
        std::set<int> r;
        for (m->First(); !m->Eof(); m->Next()) r.insert(m->GetCODMVAUT());
        return r;
    };
    // Each case holds its query as a function so that it runs inside the loop, under its own
    // trace, just before the codes are read. The cases lean on the edges: 202212 still finds span
    // 2 and 202406 still finds span 3, while 202407 finds nothing.
    struct Caso {
        const char* Nome;
        std::function<void()> Abre;
        std::set<int> Esperado;
    } casos[] = {
        {"o mês", [&] { m->Select_Ref(202305); }, {1}},
        {"o mês de um vão fechado", [&] { m->Select_Ref(202212); }, {2}},
        {"do colaborador, aberto", [&] { m->Select_ColCon(1, 5, 202201, 0); }, {1, 2}},
        {"do colaborador, 2023", [&] { m->Select_ColCon(1, 5, 202301, 202312); }, {1}},
        {"do autônomo, sem fim", [&] { m->Select_Terc(11, 202406, 0); }, {3}},
        {"do autônomo, depois do vão", [&] { m->Select_Terc(11, 202407, 0); }, {}},
        {"do CPF", [&] { m->Select_CPF(CPF5, 202101, 202105); }, {2}},
        {"consulta de um CPF", [&] { m->Select_Consulta(OUTRO); }, {3}},
        {"consulta de tudo", [&] { m->Select_Consulta(""); }, {1, 2, 3}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.Nome);
        c.Abre();
        EXPECT_EQ(codigos(), c.Esperado);
    }
    m->Select_TercPossuiMVAut("BDCODTER in (10, 11)", 202401, 0);
    std::set<std::pair<int, int>> possui;
    for (m->First(); !m->Eof(); m->Next())
        possui.insert({m->FieldByName("BDCODTER").AsInteger(), m->FieldByName("BDCODMVAUT").AsInteger()});
    // Worker 10 shares his CPF with spans 1 and 2, but span 2 ended in 202212, before 202401, so
    // only span 1 is paired with him.
    EXPECT_EQ(possui, (std::set<std::pair<int, int>>{{10, 1}, {11, 3}}));
    // The modified flag is true only for "TRUE" as written.
    m->Select_Consulta(CPF5);
    std::set<std::pair<int, bool>> modificados;
    for (m->First(); !m->Eof(); m->Next()) modificados.insert({m->GetCODMVAUT(), m->GetMODIFICADO_Bool()});
    EXPECT_EQ(modificados, (std::set<std::pair<int, bool>>{{1, true}, {2, false}}));
}
