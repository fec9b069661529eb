// The CPF search of the registration manager: the statement for each set of conditions, the
// people it lists for a period (employees with the name of the registration in force or their
// social name, people paid in extra payrolls, autonomous workers under their CPF), the company and
// period taken from the screen's edits, and the S-5002 import list.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "framework/DateUtils.h"
#include "framework/SysUtils.h"
#include "framework/uEdits_QEV.h"
#include "framework/uObjectDAO.h"
#include "framework/uPublicas.h"
#include "people/uRH_COLCON_CADDBMGR.h"
#include "support/Roteiro.h"
#include "support/TestDatabase.h"

using namespace ondrel;
using ondrel::test::DbTest;
using ondrel::test::Script;
using ondrel::test::Competencia;

namespace {

// CPF -> name of the rows the manager holds.
std::map<std::string, std::string> Lista(TDAOFactory* prMgr, const char* prCPF = "BDCPFCOL",
                                         const char* prNome = "BDNOMCOL") {
    // Walks the manager from its first row and leaves it at the end. The map sorts by CPF, so the
    // order in which the statement returns its rows doesn't matter to a comparison; a CPF returned
    // twice would keep the name of its last row.
    std::map<std::string, std::string> r;
    for (prMgr->First(); !prMgr->Eof(); prMgr->Next())
        r[prMgr->FieldByName(prCPF).AsString()] = prMgr->FieldByName(prNome).AsString();
    return r;
}

// A to P are employees and the last three are autonomous workers. A has contracts in companies 1
// and 3, which is what puts two names under one CPF; G has a contract but no registration row, so
// no name can be found for it.
const std::string A = "111.111.111-11", B = "222.222.222-22", C = "333.333.333-33", D = "444.444.444-44",
                  E = "555.555.555-55", F = "666.666.666-66", G = "777.777.777-77", H = "888.888.888-88",
                  P = "999.999.999-99", MEI = "123.456.789-00", OTTO = "234.567.890-11", RUI = "345.678.901-22";

TDateTime Dia(int a, int m, int d) { return EncodeDate(a, m, d); }

}  // namespace

// Company 1 is a head office with branch 2; company 3 is another employer. Company 1 shows social
// names, company 2 does not.
class CPFAtivoTest : public DbTest {
protected:
    // The rows go in once for the whole suite and the tests here only read them. A row added or
    // changed can therefore alter the expected lists of several tests at once.
    static void SetUpTestSuite() {
        DbTest::SetUpTestSuite();
        // Both companies 1 and 2 carry BDCODMATRIZ 1, so a condition on the head office reaches
        // the branch as well as itself. Company 3 has no parameter row, and the left join then
        // yields null and leaves the registration name in use.
        std::vector<std::string> s = {
            "insert into TEMPRESAS (BDCODEMP, BDNOMEMP, BDCODMATRIZ) values (1, 'Matriz', 1)",
            "insert into TEMPRESAS (BDCODEMP, BDNOMEMP, BDCODMATRIZ) values (2, 'Filial', 1)",
            "insert into TEMPRESAS (BDCODEMP, BDNOMEMP, BDCODMATRIZ) values (3, 'Outra', 3)",
            "insert into KRHF_BASE_TEMPPAR (BDCODEMP, BDREFEMP, BDUSANOMESOCIAL) values (1, 202001, 'TRUE')",
            "insert into KRHF_BASE_TEMPPAR (BDCODEMP, BDREFEMP, BDUSANOMESOCIAL) values (2, 202001, 'FALSE')",
        };
        // Employee numbers restart in each company: number 1 exists in companies 1, 2 and 3. Joins
        // that matched only BDCODCOL would mix those people, so both columns have to be compared.
        struct Contrato {
            int Emp, Col;
            std::string CPF, Admissao;
        } contratos[] = {{1, 1, A, "2020-01-10"}, {1, 2, B, "2020-01-10"}, {2, 1, C, "2020-01-10"},
                         {1, 3, D, "2020-01-10"}, {1, 4, E, "2020-01-10"}, {1, 5, F, "2020-01-10"},
                         {1, 6, G, "2020-01-10"}, {3, 1, A, "2020-01-10"}, {1, 7, H, "2025-02-01"},
                         {1, 8, P, "2020-01-10"}};
        for (auto& c : contratos)
            s.push_back("insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDCPFCOL, BDDATAADMCOL) values (" +
                        std::to_string(c.Emp) + ", " + std::to_string(c.Col) + ", '" + c.CPF + "', '" + c.Admissao +
                        "')");
        // Each entry is a values list: company, employee, month, name. Ana's two rows separate the
        // months: 202403 finds 'Ana Antiga' and 202412 finds 'Ana Nova'. Fabio's only row, 202406,
        // is later than 202403 and exercises the fallback to the earliest registration. Employee 6
        // of company 1 is left without a row on purpose of the inner join, which drops him.
        const char* cad[] = {"1, 1, 202001, 'Ana Antiga'", "1, 1, 202406, 'Ana Nova'", "1, 2, 202001, 'Bia'",
                             "2, 1, 202001, 'Caio'",       "1, 3, 202001, 'Davi'",     "1, 4, 202001, 'Eva'",
                             "1, 5, 202406, 'Fabio'",      "3, 1, 202001, 'Ana Outra'", "1, 7, 202502, 'Hugo'",
                             "1, 8, 202001, 'Nina'"};
        for (const char* c : cad)
            s.push_back(std::string("insert into KRH_EMP_TCOLCON_CAD (BDCODEMP, BDCODCOL, BDREFCOL, BDNOMCOL) values (") +
                        c + ")");
        // Company 1 has BDUSANOMESOCIAL 'TRUE', so the active-people list shows 'Bento' where the
        // registration says 'Bia'.
        s.push_back("insert into KRH_EMP_TCOLCON_FIS (BDCODEMP, BDCODCOL, BDREFCOL, BDNMSOCIAL) values (1, 2, 202001, 'Bento')");
        // This social name must stay hidden: company 2 has the parameter 'FALSE', and the lists
        // expect 'Caio'.
        s.push_back("insert into KRH_EMP_TCOLCON_FIS (BDCODEMP, BDCODCOL, BDREFCOL, BDNMSOCIAL) values (2, 1, 202001, 'Cacá')");
        // Terminated before 2024: 3 paid in a complementary payroll whose income tax falls in
        // 2024/02, 4 not. 8 terminated in January 2024 and paid in February.
        s.push_back("insert into KRH_EMP_TRESCISAO (BDCODEMP, BDCODCOL, BDDATARESCISAO) values (1, 3, '2023-06-30')");
        s.push_back("insert into KRH_EMP_TRESCISAO (BDCODEMP, BDCODCOL, BDDATARESCISAO) values (1, 4, '2023-06-30')");
        // The payment date takes precedence over the termination date. For a period starting on
        // 2024-02-01, 2024-02-05 keeps this employee in the list, while 2024-01-10 alone would
        // drop her.
        s.push_back("insert into KRH_EMP_TRESCISAO (BDCODEMP, BDCODCOL, BDDATARESCISAO, BDDATAPAGRESCISAO) values "
                    "(1, 8, '2024-01-10', '2024-02-05')");
        // The payroll's own month is 202312, outside 2024; the search reads BDREFIRRFESOCIAL,
        // 202402, and that month alone brings employee 3 into the 2024 lists.
        s.push_back("insert into KRHF_EMP_TFOLHACOMP (BDCODEMP, BDCODCOL, BDREFFN, BDDATAPAGFC, BDREFIRRFESOCIAL) "
                    "values (1, 3, 202312, '2024-02-10', 202402)");
        // Autonomous workers: 10 registered under a company number, listed under the
        // micro-entrepreneur's CPF; 11 paid in 2023; 12 paid by company 3.
        s.push_back("insert into TTERCEIRO (BDCODTER, BDCGCTER) values (10, '11.222.333/0001-44')");
        s.push_back("insert into TTERCEIRO (BDCODTER, BDCGCTER) values (11, '" + OTTO + "')");
        s.push_back("insert into TTERCEIRO (BDCODTER, BDCGCTER) values (12, '" + RUI + "')");
        // The slash in worker 10's BDCGCTER makes the statement take BDCPFMEITER instead. Workers
        // 11 and 12 have a CPF without a slash there and need no row in this table.
        s.push_back("insert into TTERCEIRO_RH (BDCODTER, BDCPFMEITER) values (10, '" + MEI + "')");
        // Two names for one worker, as with Ana: at 202403 the list shows 'Mei Antigo', at 202412
        // 'Mei Novo'.
        s.push_back("insert into TTERCEIRO_REF (BDCODTER, BDREFEMP, BDNOMETER) values (10, 202001, 'Mei Antigo')");
        s.push_back("insert into TTERCEIRO_REF (BDCODTER, BDREFEMP, BDNOMETER) values (10, 202406, 'Mei Novo')");
        s.push_back("insert into TTERCEIRO_REF (BDCODTER, BDREFEMP, BDNOMETER) values (11, 202001, 'Otto')");
        s.push_back("insert into TTERCEIRO_REF (BDCODTER, BDREFEMP, BDNOMETER) values (12, 202001, 'Rui')");
        s.push_back("insert into KRHF_BASE_CALC_TERC (BDCODEMP, BDCODTER, BDCODSERV, BDDATASERV, BDREFIRRFESOCIAL) "
                    "values (1, 10, 1, '2024-02-10', 202402)");
        s.push_back("insert into KRHF_BASE_CALC_TERC (BDCODEMP, BDCODTER, BDCODSERV, BDDATASERV, BDREFIRRFESOCIAL) "
                    "values (1, 11, 1, '2023-05-10', 202305)");
        // A service for company 3 only, so this worker shows up in the list without conditions and
        // in none of those for company 1 or its head office.
        s.push_back("insert into KRHF_BASE_CALC_TERC (BDCODEMP, BDCODTER, BDCODSERV, BDDATASERV, BDREFIRRFESOCIAL) "
                    "values (3, 12, 1, '2024-03-01', 202403)");
        // S-5002 income-tax rows: an employee of company 1, an autonomous worker of company 2 and a
        // CPF of company 1 that only a contract of company 3 names.
        s.push_back("insert into KRH_ESOCIAL_INFOIRRF_5002 (BDCPF, BDINSCRICAO, BDREF, BDSEQ, BDTPVALOR, BDCODEMP, "
                    "BDCODCOL) values ('" + B + "', '1', 202403, 1, 11, 1, 2)");
        // The number is in BDCODTER and not in BDCODCOL, which marks the row as an autonomous
        // worker's. It belongs to company 2 and leaves the import list once company 1 is chosen.
        s.push_back("insert into KRH_ESOCIAL_INFOIRRF_5002 (BDCPF, BDINSCRICAO, BDREF, BDSEQ, BDTPVALOR, BDCODEMP, "
                    "BDCODTER) values ('" + MEI + "', '2', 202403, 1, 11, 2, 10)");
        // With neither an employee nor a worker number, the name has to be found through the CPF.
        // A's registrations are 202001 and 202406 in company 1 and 202001 in company 3, so the
        // latest is 'Ana Nova'.
        s.push_back("insert into KRH_ESOCIAL_INFOIRRF_5002 (BDCPF, BDINSCRICAO, BDREF, BDSEQ, BDTPVALOR, BDCODEMP) "
                    "values ('" + A + "', '1', 202404, 1, 11, 1)");
        Script(s);
    }
};

// Compares the whole text of the statement, spaces and parentheses included. A harmless
// rearrangement of the SQL fails here even when the people listed stay the same; the later tests
// check the rows themselves.
TEST_F(CPFAtivoTest, StatementOfACompanyAndPeriod) {
    TComponent o;
    TRH_COLCON_CADMGR* m = TRH_COLCON_CADMGR::CreateMgr(&o, false);
    const std::string sql = m->GetSQL_CPF_Ativo("BDCODEMP = 1", Dia(2024, 1, 1), Dia(2024, 12, 31), "");
    // Finds each contract's registration month: the greatest one up to the session's W_ANOMES or,
    // if there is none, the smallest. Months are compared as text, which orders them like numbers
    // because both sides have six digits. The period's dates don't appear in this join, so the
    // session month has to be set before the statement runs.
    const std::string cadRefMax =
        "left outer join (select X.BDCODEMP, X.BDCODCOL, coalesce((select max(D1.BDREFCOL) from KRH_EMP_TCOLCON_CAD "
        "D1 where D1.BDCODEMP = X.BDCODEMP and D1.BDCODCOL = X.BDCODCOL and cast(D1.BDREFCOL as varchar(6)) <= "
        "(select trim(rdb$get_context('USER_SESSION', 'W_ANOMES')) from RDB$DATABASE)), (select min(D1.BDREFCOL) "
        "from KRH_EMP_TCOLCON_CAD D1 where D1.BDCODEMP = X.BDCODEMP and D1.BDCODCOL = X.BDCODCOL)) as BDREFCOL from "
        "KRH_EMP_TCOLCON X) CAD_REF_MAX on (CAD_REF_MAX.BDCODEMP = COL.BDCODEMP) and (CAD_REF_MAX.BDCODCOL = "
        "COL.BDCODCOL) ";
    // Builds one exists() for each extra-payroll table. The first pass opens the group, and each
    // later pass closes the previous exists() before its OR. The last one is left open: the ")))"
    // that follows in the expected text closes it, the group and the termination condition around
    // them. January to December 2024 become the months 202401 and 202412.
    std::string extra;
    for (const char* t : {"KRHF_EMP_TFOLHACOMP", "KRHF_EMP_TFOLHACOMPINT", "KRHF_EMP_TFOLTOMCOMP",
                          "KRHF_EMP_TFOLTOMCOMPINT", "KRHF_EMP_TFOLHAAVULSA"})
        extra += std::string(extra.empty() ? "(" : ") OR ") + "exists(select fc.bdcodemp from " + t +
                 " fc where fc.BDCODEMP = COL.BDCODEMP and fc.BDCODCOL = COL.BDCODCOL and fc.BDREFIRRFESOCIAL "
                 "between 202401 and 202412";
    // Employees and autonomous workers are joined with "union all", which keeps repeated CPFs; the
    // outer grouping then leaves one row for each, with the alphabetically greatest name. An
    // employee counts when admitted by the end of the period and either not terminated, terminated
    // or paid from its start on, or paid in an extra payroll of its months. Social name and
    // company parameter are read at the registration's month, not at the period's. Date literals
    // are written month first.
    const std::string esperado =
        "select BDCPFCOL, MAX(BDNOMCOL) as BDNOMCOL from (select COL.BDCPFCOL, case when (FIS.BDNMSOCIAL <> '' and "
        "PAR.BDUSANOMESOCIAL = 'TRUE') then FIS.BDNMSOCIAL else CAD.BDNOMCOL end BDNOMCOL from KRH_EMP_TCOLCON COL "
        "inner join TEMPRESAS EMP on (COL.BDCODEMP = EMP.BDCODEMP) left outer join KRH_EMP_TRESCISAO RESC on "
        "(RESC.BDCODEMP = COL.BDCODEMP) and (RESC.BDCODCOL = COL.BDCODCOL) " +
        cadRefMax +
        "join KRH_EMP_TCOLCON_CAD CAD on (CAD.BDCODEMP = CAD_REF_MAX.BDCODEMP and CAD.BDCODCOL = "
        "CAD_REF_MAX.BDCODCOL and CAD.BDREFCOL = CAD_REF_MAX.BDREFCOL) left join KRH_EMP_TCOLCON_FIS FIS on "
        "(FIS.BDCODEMP = CAD.BDCODEMP and FIS.BDCODCOL = CAD.BDCODCOL and FIS.BDREFCOL = (select max(BDREFCOL) from "
        "KRH_EMP_TCOLCON_FIS where BDCODEMP = CAD.BDCODEMP and BDCODCOL = CAD.BDCODCOL and BDREFCOL <= "
        "CAD_REF_MAX.BDREFCOL)) left join KRHF_BASE_TEMPPAR PAR on (PAR.BDCODEMP = CAD.BDCODEMP and PAR.BDREFEMP = "
        "(select max(BDREFEMP) from KRHF_BASE_TEMPPAR where BDCODEMP = CAD.BDCODEMP and BDREFEMP <= "
        "CAD_REF_MAX.BDREFCOL)) where EMP.BDCODEMP = 1 and (COL.BDDATAADMCOL <= '12/31/2024') and "
        "(((RESC.BDDATARESCISAO is null) or (COALESCE(RESC.BDDATAPAGRESCISAO,RESC.BDDATARESCISAO) >= '01/01/2024')) "
        "or " +
        extra +
        "))) union all select case   when (position('/' in TER.BDCGCTER) > 0) then cast(RH.BDCPFMEITER as "
        "varchar(14))    else cast(TER.BDCGCTER as varchar(14)) end BDCPFCOL, TER_REF.BDNOMETER BDNOMCOL from "
        "KRHF_BASE_CALC_TERC CALC inner join TEMPRESAS EMP on (EMP.BDCODEMP = CALC.BDCODEMP) inner join TTERCEIRO "
        "TER on (TER.BDCODTER = CALC.BDCODTER) left outer join (select T.BDCODTER, coalesce((select max(TR.BDREFEMP) "
        "from TTERCEIRO_REF TR where TR.BDCODTER = T.BDCODTER and cast(TR.BDREFEMP as varchar(6)) <= (select "
        "trim(rdb$get_context('USER_SESSION', 'W_ANOMES')) from RDB$DATABASE)), (select min(TR.BDREFEMP) from "
        "TTERCEIRO_REF TR where TR.BDCODTER = T.BDCODTER)) as BDREFEMP from TTERCEIRO T) TER_REF_MAX on "
        "(TER_REF_MAX.BDCODTER = TER.BDCODTER) left outer join TTERCEIRO_REF TER_REF on (TER_REF.BDCODTER = "
        "TER_REF_MAX.BDCODTER and TER_REF.BDREFEMP = TER_REF_MAX.BDREFEMP) left outer join TTERCEIRO_RH RH on "
        "(RH.BDCODTER = TER.BDCODTER) where EMP.BDCODEMP = 1 and ((CALC.BDDATASERV between '01/01/2024' and "
        "'12/31/2024') or  (CALC.BDREFIRRFESOCIAL between 202401 and 202412))) group by BDCPFCOL";
    EXPECT_EQ(sql, esperado);
}

// Conditions left empty must leave nothing behind: no "where" when there is none, no leading "and"
// when only one is given. Each case checks this in both halves of the union, since each half has
// its own "where".
TEST_F(CPFAtivoTest, ConditionsOfEachPartWithoutDanglingConnectives) {
    TComponent o;
    TRH_COLCON_CADMGR* m = TRH_COLCON_CADMGR::CreateMgr(&o, false);
    // Cuts the statement down to the end of the last join plus the conditions, so the cases
    // needn't repeat the joins that the previous test already fixes.
    auto partes = [](const std::string& prSQL) {
        // The employee and autonomous-worker parts' conditions.
        size_t u = prSQL.find(" union all ");
        // The search for each marker runs from the end because the employee marker also closes an
        // earlier join, that of the social name's parameters. If a marker disappeared from the
        // statement, substr would throw instead of returning a wrong piece.
        std::string e = prSQL.substr(0, u), a = prSQL.substr(u);
        return std::make_pair(e.substr(e.rfind("CAD_REF_MAX.BDREFCOL))")), a.substr(a.rfind("TTERCEIRO_RH RH")));
    };
    // An empty text or a 0.0 date means the condition isn't given. An end alone limits employees
    // by admission only, while services accept either the date or the tax month: 2024-03-31 gives
    // '03/31/2024' and 202403. The company condition arrives without an alias and gets "EMP." on
    // each column, because several joined tables have a BDCODEMP. The last parenthesis of the
    // autonomous part closes the derived table.
    struct Caso {
        const char* Nome;
        std::string Emp;
        TDateTime Ini, Fim;
        std::string CPF, Colaboradores, Autonomos;
    } casos[] = {
        {"nada", "", 0.0, 0.0, "", "CAD_REF_MAX.BDREFCOL))", "TTERCEIRO_RH RH on (RH.BDCODTER = TER.BDCODTER)) group by BDCPFCOL"},
        {"só o CPF", "", 0.0, 0.0, "123.456.789-00", "CAD_REF_MAX.BDREFCOL)) where (COL.BDCPFCOL = '123.456.789-00')",
         "TTERCEIRO_RH RH on (RH.BDCODTER = TER.BDCODTER) where ((RH.BDCPFMEITER = '123.456.789-00') OR "
         "(TER.BDCGCTER = '123.456.789-00'))) group by BDCPFCOL"},
        // A quote in the text stays a quote inside the literal.
        {"CPF com apóstrofo", "", 0.0, 0.0, "1' or '1'='1", "CAD_REF_MAX.BDREFCOL)) where (COL.BDCPFCOL = '1'' or ''1''=''1')",
         "TTERCEIRO_RH RH on (RH.BDCODTER = TER.BDCODTER) where ((RH.BDCPFMEITER = '1'' or ''1''=''1') OR "
         "(TER.BDCGCTER = '1'' or ''1''=''1'))) group by BDCPFCOL"},
        {"só o fim", "", 0.0, Dia(2024, 3, 31), "", "CAD_REF_MAX.BDREFCOL)) where (COL.BDDATAADMCOL <= '03/31/2024')",
         "TTERCEIRO_RH RH on (RH.BDCODTER = TER.BDCODTER) where ((CALC.BDDATASERV <= '03/31/2024') OR "
         "(CALC.BDREFIRRFESOCIAL <= 202403))) group by BDCPFCOL"},
        {"matriz e CPF", "((BDCODEMP = 1) or (BDCODMATRIZ = 1))", 0.0, 0.0, "x",
         "CAD_REF_MAX.BDREFCOL)) where (COL.BDCPFCOL = 'x') and ((EMP.BDCODEMP = 1) or (EMP.BDCODMATRIZ = 1))",
         "TTERCEIRO_RH RH on (RH.BDCODTER = TER.BDCODTER) where ((RH.BDCPFMEITER = 'x') OR (TER.BDCGCTER = 'x')) and "
         "((EMP.BDCODEMP = 1) or (EMP.BDCODMATRIZ = 1))) group by BDCPFCOL"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.Nome);
        auto [e, a] = partes(m->GetSQL_CPF_Ativo(c.Emp, c.Ini, c.Fim, c.CPF));
        EXPECT_EQ(e, c.Colaboradores);
        EXPECT_EQ(a, c.Autonomos);
    }
    // A start alone: the extra payrolls from its month on, the services from it on.
    auto [e, a] = partes(m->GetSQL_CPF_Ativo("", Dia(2024, 2, 1), 0.0, ""));
    // Only the beginning of the condition is searched for, since the five exists() that follow
    // make it long. No admission limit comes before it, as there is no end date.
    EXPECT_NE(e.find("where (((RESC.BDDATARESCISAO is null) or (COALESCE(RESC.BDDATAPAGRESCISAO,RESC.BDDATARESCISAO) "
                     ">= '02/01/2024')) or (exists("),
              std::string::npos);
    // Without an end the upper month is 999999, above any real year and month, so the same
    // "between" form serves open periods.
    EXPECT_NE(e.find("fc.BDREFIRRFESOCIAL between 202402 and 999999"), std::string::npos);
    EXPECT_EQ(a, "TTERCEIRO_RH RH on (RH.BDCODTER = TER.BDCODTER) where ((CALC.BDDATASERV >= '02/01/2024') OR "
                 "(CALC.BDREFIRRFESOCIAL >= 202402))) group by BDCPFCOL");
}

TEST_F(CPFAtivoTest, PeopleActiveInThePeriod) {
    TComponent o;
    TRH_COLCON_CADMGR* m = TRH_COLCON_CADMGR::CreateMgr(&o, false);
    // Lists without dates take their names at this month. Those with an end date use the end's
    // month instead: a period ending on 2024-03-31 expects 'Ana Antiga' and 'Mei Antigo' although
    // the host is at 202412.
    Competencia atual(202412);
    using L = std::map<std::string, std::string>;
    // In the February to March case, employee 8 stays through the payment of 2024-02-05 and
    // employee 3 through tax month 202402. In 2023, employees 3 and 4 both appear because
    // 2023-06-30 is after the start, and Otto through his service of May. Searching A without a
    // company finds 'Ana Nova' and 'Ana Outra', and the greater one is kept.
    struct Caso {
        const char* Nome;
        std::string Emp;
        TDateTime Ini, Fim;
        std::string CPF;
        L Esperado;
    } casos[] = {
        // Every CPF of the database, names at the host's month: A under the greatest of its two
        // names, F under its only registration, G (no registration) left out.
        {"sem condição", "", 0.0, 0.0, "",
         L{{A, "Ana Outra"}, {B, "Bento"}, {C, "Caio"}, {D, "Davi"}, {E, "Eva"}, {F, "Fabio"}, {H, "Hugo"},
           {P, "Nina"}, {MEI, "Mei Novo"}, {OTTO, "Otto"}, {RUI, "Rui"}}},
        // 2024 at company 1: 3 paid in an extra payroll of the period stays, 4 terminated before
        // it goes, 7 admitted after it goes, 8 paid after the start stays; the branch's employee
        // and the other companies' workers are not listed.
        {"empresa 1 em 2024", "BDCODEMP = 1", Dia(2024, 1, 1), Dia(2024, 12, 31), "",
         L{{A, "Ana Nova"}, {B, "Bento"}, {D, "Davi"}, {F, "Fabio"}, {P, "Nina"}, {MEI, "Mei Novo"}}},
        // The head office brings its branch, whose company shows no social names.
        {"matriz em 2024", "((BDCODEMP = 1) or (BDCODMATRIZ = 1))", Dia(2024, 1, 1), Dia(2024, 12, 31), "",
         L{{A, "Ana Nova"}, {B, "Bento"}, {C, "Caio"}, {D, "Davi"}, {F, "Fabio"}, {P, "Nina"}, {MEI, "Mei Novo"}}},
        // At 2024/03 the registration in force is the earlier one; F's only registration starts
        // later and still names it.
        {"fevereiro a março", "BDCODEMP = 1", Dia(2024, 2, 1), Dia(2024, 3, 31), "",
         L{{A, "Ana Antiga"}, {B, "Bento"}, {D, "Davi"}, {F, "Fabio"}, {P, "Nina"}, {MEI, "Mei Antigo"}}},
        {"2023", "BDCODEMP = 1", Dia(2023, 1, 1), Dia(2023, 12, 31), "",
         L{{A, "Ana Antiga"}, {B, "Bento"}, {D, "Davi"}, {E, "Eva"}, {F, "Fabio"}, {P, "Nina"}, {OTTO, "Otto"}}},
        {"um CPF", "", 0.0, 0.0, A, L{{A, "Ana Outra"}}},
        {"o CPF do microempreendedor", "", Dia(2024, 1, 1), Dia(2024, 12, 31), MEI, L{{MEI, "Mei Novo"}}},
        {"CPF de outra empresa", "BDCODEMP = 2", 0.0, 0.0, A, L{}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.Nome);
        // One manager serves all the cases, so each call has to replace the rows of the one
        // before. The last case expects an empty list, which rows left behind would spoil.
        m->Select_CPF_Ativo(c.Emp, c.Ini, c.Fim, c.CPF);
        EXPECT_EQ(Lista(m), c.Esperado);
    }
    // The check list: the same people under "CPF" and "Nome", and no yearly table without a
    // document edit owning the manager.
    const std::string lista = m->GetSQL_CPF_Ativo_CheckBox("BDCODEMP = 1", Dia(2024, 1, 1), Dia(2024, 12, 31), "");
    // Searching backwards from position 0 can match only at the start, so this is a "begins with"
    // check. The check list wraps the ordinary statement and just renames its two columns.
    EXPECT_EQ(lista.rfind("select BDCPFCOL as \"CPF\", BDNOMCOL as \"Nome\" from (select BDCPFCOL, MAX(BDNOMCOL)", 0), 0u);
    EXPECT_EQ(lista.find("KRH_EMP_TCOLCON_ANO_CPF"), std::string::npos);
    m->Select_CPF_Ativo_CheckBox("BDCODEMP = 1", Dia(2024, 1, 1), Dia(2024, 12, 31), "");
    EXPECT_EQ(Lista(m, "CPF", "Nome"), (L{{A, "Ana Nova"}, {B, "Bento"}, {D, "Davi"}, {F, "Fabio"}, {P, "Nina"},
                                          {MEI, "Mei Novo"}}));
}

// Checks the step before the statement: how the screen's edits become a company condition and two
// dates, and then that the calls taking edits reach the same people as those taking values.
TEST_F(CPFAtivoTest, CompanyAndPeriodFromTheEdits) {
    TComponent o;
    auto* empresa = new TEdit_Codigo_Search_QEV(&o);
    auto* ano = new TEdit_Date_Padrao_QEV(&o, tedAno);
    auto* anoFim = new TEdit_Date_Padrao_QEV(&o, tedAno);
    auto* mes = new TEdit_Date_Padrao_QEV(&o, tedReferencia);
    auto* mesFim = new TEdit_Date_Padrao_QEV(&o, tedReferencia);
    auto* dia = new TEdit_Date_Padrao_QEV(&o, tedData);
    auto* diaFim = new TEdit_Date_Padrao_QEV(&o, tedData);
    ano->SetText("2023");
    anoFim->SetText("2024");
    mes->SetText("02/2024");
    mesFim->SetText("04/2024");
    dia->SetText("15/02/2024");
    diaFim->SetText("20/03/2024");
    // A single code gives "=", several chosen codes give "in", and the head-office type adds the
    // same test on BDCODMATRIZ. Each date edit stands for a whole span: the start is its first day
    // and the end its last. With no end edit, the start edit supplies both, so 02/2024 alone runs
    // from 2024-02-01 to 2024-02-29, a leap year, and a single day begins and ends on itself.
    struct Caso {
        const char* Nome;
        TTypeCodeQEV Tipo;
        std::string Codigo;
        std::vector<int> Escolhidas;
        TEdit_Date_Padrao_QEV *Ini, *Fim;
        std::string Condicao;
        TDateTime DataIni, DataFim;
    } casos[] = {
        {"nenhuma empresa, sem datas", tcEmpresas, "", {}, nullptr, nullptr, "", 0.0, 0.0},
        {"uma empresa, anos", tcEmpresas, "1", {}, ano, anoFim, "BDCODEMP = 1", Dia(2023, 1, 1), Dia(2024, 12, 31)},
        {"um ano só", tcEmpresas, "1", {}, ano, nullptr, "BDCODEMP = 1", Dia(2023, 1, 1), Dia(2023, 12, 31)},
        {"empresas escolhidas, meses", tcEmpresas, "", {1, 3}, mes, mesFim, "BDCODEMP in (1, 3)", Dia(2024, 2, 1),
         Dia(2024, 4, 30)},
        {"um mês só", tcEmpresas, "", {}, mes, nullptr, "", Dia(2024, 2, 1), Dia(2024, 2, 29)},
        {"matriz, datas", tcEmpresasMatriz, "1", {}, dia, diaFim, "((BDCODEMP = 1) or (BDCODMATRIZ = 1))",
         Dia(2024, 2, 15), Dia(2024, 3, 20)},
        {"matrizes escolhidas, um dia", tcEmpresasMatriz, "", {1, 3}, dia, nullptr,
         "((BDCODEMP in (1, 3)) or (BDCODMATRIZ in (1, 3)))", Dia(2024, 2, 15), Dia(2024, 2, 15)},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.Nome);
        // The edit is reused, so the previous case's code and choices have to go first. The
        // single-month case follows one with companies 1 and 3 chosen and still expects no
        // condition.
        empresa->Clear();
        empresa->SetTipoCodigo(c.Tipo);
        empresa->SetText(c.Codigo);
        for (int e : c.Escolhidas) empresa->AddMultiSelect(e);
        std::string cond;
        TDateTime ini, fim;
        TRH_COLCON_CADMGR::ExtraiDadosCPF(empresa, c.Ini, c.Fim, cond, ini, fim);
        EXPECT_EQ(cond, c.Condicao);
        // Dates are compared by the number they hold, where 0 stands for no date.
        EXPECT_EQ(ini.Val, c.DataIni.Val);
        EXPECT_EQ(fim.Val, c.DataFim.Val);
    }
    // Without a company edit: no condition.
    std::string cond = "x";
    TDateTime ini, fim;
    // The text starts as "x", so the empty result shows that the call overwrites what the caller
    // passed in and doesn't merely leave it alone.
    TRH_COLCON_CADMGR::ExtraiDadosCPF(nullptr, dia, nullptr, cond, ini, fim);
    EXPECT_EQ(cond, "");

    // The whole road from the edits: head office 1 in 2024, the CPF as typed in its edit.
    Competencia atual(202412);
    TRH_COLCON_CADMGR* m = TRH_COLCON_CADMGR::CreateMgr(&o, false);
    empresa->Clear();
    empresa->SetTipoCodigo(tcEmpresasMatriz);
    empresa->SetText("1");
    auto* cpf = new TEdit(&o);
    // The 2024 edit is the only date given and so covers the whole year. The CPF edit is still
    // empty and adds no condition.
    m->Select_CPF_AtivoObj(empresa, anoFim, cpf, nullptr);
    // The seven are those of the head-office case of the previous test: six employees, the
    // branch's included, and the micro-entrepreneur.
    EXPECT_EQ(Lista(m).size(), 7u);
    cpf->SetText(C);
    // Caio works at branch 2, so he is found only because the head-office condition also tests
    // BDCODMATRIZ.
    m->Select_CPF_Ativo_CheckBoxObj(empresa, anoFim, cpf, nullptr);
    EXPECT_EQ(Lista(m, "CPF", "Nome"), (std::map<std::string, std::string>{{C, "Caio"}}));
}

TEST_F(CPFAtivoTest, TheS5002ImportList) {
    // The company condition gets the "ARQ." alias that the procedure's own statement uses. The
    // last argument picks the column names: "CPF" and "Nome" for the check list, or BDCPFCOL and
    // BDNOMCOL, which are the ones Lista reads by default.
    EXPECT_EQ(TRH_COLCON_CADMGR::GetSQL_CPF_Ativo_Importacao_Ficha_5002("BDCODEMP in (1, 2)", 0.0, 0.0, "", true),
              " SELECT BDCPF as \"CPF\", BDNOME as \"Nome\" FROM SP_KRHF_IMPORTAFICHA5002('ARQ.BDCODEMP in (1, 2)', "
              "'', '',  NULL,  NULL, 2, null, null)");
    EXPECT_EQ(TRH_COLCON_CADMGR::GetSQL_CPF_Ativo_Importacao_Ficha_5002("", Dia(2024, 1, 1), Dia(2024, 2, 29), "x",
                                                                        false),
              " SELECT BDCPF as BDCPFCOL, BDNOME as BDNOMCOL FROM SP_KRHF_IMPORTAFICHA5002('', '', '',  NULL,  NULL, 2, "
              "null, null)");

    TComponent o;
    TRH_COLCON_CADMGR* m = TRH_COLCON_CADMGR::CreateMgr(&o, false);
    auto* empresa = new TEdit_Codigo_Search_QEV(&o);
    auto* ini = new TEdit_Date_Padrao_QEV(&o, tedReferencia);
    ini->SetText("01/2024");
    // The names: the employee's registration, the autonomous worker's, and for a row of no one
    // the latest registration of a contract with the CPF.
    m->Select_CPF_AtivoObj_Importacao_Ficha_5002(empresa, ini, nullptr, nullptr, false);
    // This list shows 'Bia', the registration name, where the active-people list shows her social
    // name. 'Mei Novo' dates from 202406 although the worker's S-5002 row is of 202403.
    EXPECT_EQ(Lista(m), (std::map<std::string, std::string>{{A, "Ana Nova"}, {B, "Bia"}, {MEI, "Mei Novo"}}));
    // With company 1 chosen, the autonomous worker's row drops out because it belongs to company
    // 2.
    empresa->Vale(1);
    m->Select_CPF_AtivoObj_Importacao_Ficha_5002(empresa, ini, nullptr, nullptr, true);
    EXPECT_EQ(Lista(m, "CPF", "Nome"), (std::map<std::string, std::string>{{A, "Ana Nova"}, {B, "Bia"}}));

    // The procedure's search: a CPF beginning or a name part, always a parameter of its statement.
    TSQLMGRDoPool q;
    // The last two arguments are the kind of search and its text: 1 matches the beginning of the
    // CPF, 2 a part of the name. The query returns a single column, so Lista uses it as both key
    // and value.
    q->CommandText("select BDCPF from SP_KRHF_IMPORTAFICHA5002('', '', '', null, null, 2, 1, '222')", 0);
    EXPECT_EQ(Lista(q.get(), "BDCPF", "BDCPF"), (std::map<std::string, std::string>{{B, B}}));
    // The lower-case text finds 'Mei Novo', so the name search ignores case.
    q->CommandText("select BDCPF from SP_KRHF_IMPORTAFICHA5002('', '', '', null, null, 2, 2, 'mei')", 0);
    EXPECT_EQ(Lista(q.get(), "BDCPF", "BDCPF"), (std::map<std::string, std::string>{{MEI, MEI}}));
    // The doubled quotes make the searched text ' or 1=1 or ' with its quotes. Joined into the
    // procedure's statement it would end the literal and match all rows; as a parameter it is just
    // a name part that nobody has.
    q->CommandText("select BDCPF from SP_KRHF_IMPORTAFICHA5002('', '', '', null, null, 2, 2, ''' or 1=1 or ''')", 0);
    EXPECT_TRUE(q->IsEmpty());
    // Kinds of worker and months.
    q->CommandText("select BDCPF from SP_KRHF_IMPORTAFICHA5002('', '', '', '2024-04-01', null, 0, null, null)", 0);
    // B's row is of March, before the April start, and A's April row has no employee number, so
    // nothing is left for kind 0.
    EXPECT_TRUE(q->IsEmpty());
    q->CommandText("select BDCPF from SP_KRHF_IMPORTAFICHA5002('', '', '', null, '2024-03-31', 1, null, null)", 0);
    // Two rows fall in the months up to March, B's and the micro-entrepreneur's; kind 1 keeps only
    // the one with a number in BDCODTER.
    EXPECT_EQ(Lista(q.get(), "BDCPF", "BDCPF"), (std::map<std::string, std::string>{{MEI, MEI}}));
    // The company edit's condition on the dates edit of months (the only kind it takes).
    std::string emp, cpfs;
    TDateTime di, df;
    auto* dataDia = new TEdit_Date_Padrao_QEV(&o, tedData);
    dataDia->SetText("15/02/2024");
    auto* doc = new TMaskEdit_Documentos_QEV(&o);
    doc->AddMultiSelect(A);
    // The quote in this made-up document has to come out doubled, so that it stays inside its
    // literal in the "in" list.
    doc->AddMultiSelect("x'y");
    // The month edit that served as the start above is passed here as the end, so 01/2024 now
    // yields its last day, 2024-01-31. The day edit in the start's place is not read and leaves
    // that date at 0.
    TRH_COLCON_CADMGR::ExtraiDadosCPFImportacaoFicha5002(empresa, dataDia, ini, doc, emp, cpfs, di, df);
    EXPECT_EQ(emp, "BDCODEMP = 1");
    EXPECT_EQ(cpfs, "BDCPF in ('" + A + "', 'x''y')");
    EXPECT_EQ(di.Val, 0);
    EXPECT_EQ(df.Val, Dia(2024, 1, 31).Val);
}
