// The DIRF tables: the year's income of processes, per-CPF items, RRA agreements and labour claims
// in one statement (compared and run), the item consultation, the alimony beneficiaries and their
// monthly values, and the yearly values per employee and per CPF.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "framework/Currency.h"
#include "framework/SysUtils.h"
#include "framework/uObjectDAO.h"
#include "govreports/dirf/uKRH_EMP_TCOLCON_ANO_CPFDBMGR.h"
#include "govreports/dirf/uKRH_EMP_TPROCESSO_DIRFDBMGR.h"
#include "govreports/dirf/uKRH_EMP_TPROCESSO_DIRF_ITEMDBMGR.h"
#include "govreports/dirf/uKRH_EMP_TPROCESSO_DIRF_ITEM_CPFDBMGR.h"
#include "govreports/dirf/uKRH_EMP_TVALBENEF_DIRF_CPFDBMGR.h"
#include "govreports/dirf/uRHF_COL_ANODBMGR.h"
#include "govreports/dirf/uRH_COLCON_ANODBMGR.h"
#include "govreports/dirf/uRH_COLCON_BENEFDBMGR.h"
#include "govreports/dirf/uRH_VALBENEF_DIRFDBMGR.h"
#include "support/Roteiro.h"
#include "support/TestDatabase.h"

using namespace ondrel;
using namespace ondrel::test;

namespace {

// The rows are written once for the whole suite and shared by its tests, so a test that adds rows
// to a table read by another one removes them before it ends.
class DirfTest : public DbTest {
protected:
    // This static method hides the one of DbTest, so the base version is called explicitly, and
    // first, because the inserts need the database it prepares.
    static void SetUpTestSuite() {
        DbTest::SetUpTestSuite();
        // The wanted year is 2024. Items 1 and 2 of process 1 give 1000 + 500 of income and 100 +
        // 50 of tax, while the 7777 of December 2023 and the 8888 of January 2025 are conspicuous
        // amounts that would show up in a total if a limit of the period were wrong. Company 3
        // exists to be removed by the company filter.
        Script({
            "insert into TEMPRESAS (BDCODEMP, BDNOMEMP) values (1, 'Um')",
            "insert into TEMPRESAS_REF (BDCODEMP, BDREFEMP, BDNOMEMP) values (1, 202001, 'Um Ltda')",
            "insert into TEMPRESAS (BDCODEMP, BDNOMEMP) values (3, 'Três')",
            "insert into TEMPRESAS_REF (BDCODEMP, BDREFEMP, BDNOMEMP) values (3, 202001, 'Três SA')",
            "insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDCONTRCOL, BDCPFCOL, BDDATAADMCOL) values "
            "(1, 1, 0, '111.111.111-11', '2020-01-10')",
            "insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDCONTRCOL, BDCPFCOL, BDDATAADMCOL) values "
            "(1, 2, 0, '333.333.333-33', '2020-01-10')",
            "insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDCONTRCOL, BDCPFCOL, BDDATAADMCOL) values "
            "(3, 1, 0, '444.444.444-44', '2020-01-10')",
            "insert into KRH_EMP_TCOLCON_DOC (BDCODEMP, BDCODCOL, BDCPFCOL) values (1, 1, '111.111.111-11')",
            "insert into KRH_EMP_TCOLCON_DOC (BDCODEMP, BDCODCOL, BDCPFCOL) values (1, 2, '333.333.333-33')",
            "insert into KRH_EMP_TCOLCON_CAD (BDCODEMP, BDCODCOL, BDREFCOL, BDNOMCOL) values (1, 1, 202001, 'Ana')",
            "insert into KRH_EMP_TCOLCON_CAD (BDCODEMP, BDCODCOL, BDREFCOL, BDNOMCOL) values (1, 2, 202001, 'Bia')",
            "insert into KRH_EMP_TCOLCON_CAD (BDCODEMP, BDCODCOL, BDREFCOL, BDNOMCOL) values (3, 1, 202001, 'Caio')",
            "insert into TCODREC (BDCODREC, BDDESCREC) values (561, 'Trabalho assalariado')",
            // Process 2's revenue code has no row of its own.
            "insert into KRH_EMP_TPROCESSO_DIRF (BDCODPDIRF, BDDESCPDIRF, BDNUMPROCPDIRF, BDCODREC) values "
            "(1, 'Ação trabalhista', 'P-1', 561)",
            "insert into KRH_EMP_TPROCESSO_DIRF (BDCODPDIRF, BDDESCPDIRF, BDNUMPROCPDIRF, BDCODREC) values "
            "(2, 'Revisão', 'P-2', 9999)",
            // Items of the year, one of December before and one of January after.
            "insert into KRH_EMP_TPROCESSO_DIRF_ITEM (BDCODPDIRF, BDCODITEMPDIRF, BDCODEMP, BDCODCOL, BDANOMESDIRFI, "
            "BDCODREC, BDTOTRENDDIRFI, BDIRDIRFI, BDMESESDIRFI) values (1, 1, 1, 1, 202401, 0, 1000, 100, 1)",
            "insert into KRH_EMP_TPROCESSO_DIRF_ITEM (BDCODPDIRF, BDCODITEMPDIRF, BDCODEMP, BDCODCOL, BDANOMESDIRFI, "
            "BDTOTRENDDIRFI, BDIRDIRFI, BDMESESDIRFI) values (1, 2, 1, 1, 202412, 500, 50, 2)",
            "insert into KRH_EMP_TPROCESSO_DIRF_ITEM (BDCODPDIRF, BDCODITEMPDIRF, BDCODEMP, BDCODCOL, BDANOMESDIRFI, "
            "BDTOTRENDDIRFI) values (1, 3, 1, 1, 202312, 7777)",
            "insert into KRH_EMP_TPROCESSO_DIRF_ITEM (BDCODPDIRF, BDCODITEMPDIRF, BDCODEMP, BDCODCOL, BDANOMESDIRFI, "
            "BDTOTRENDDIRFI) values (1, 4, 1, 1, 202501, 8888)",
            "insert into KRH_EMP_TPROCESSO_DIRF_ITEM (BDCODPDIRF, BDCODITEMPDIRF, BDCODEMP, BDCODCOL, BDANOMESDIRFI, "
            "BDTOTRENDDIRFI) values (2, 1, 1, 2, 202403, 300)",
            "insert into KRH_EMP_TPROCESSO_DIRF_ITEM (BDCODPDIRF, BDCODITEMPDIRF, BDCODEMP, BDCODCOL, BDANOMESDIRFI, "
            "BDTOTRENDDIRFI) values (1, 5, 3, 1, 202402, 400)",
            "insert into KRH_EMP_TPROCESSO_DIRF_ITEM_CPF (BDCODPDIRF, BDCODITEMPDIRF, BDCODEMP, BDCPFCOLCON, BDANOFUNC, "
            "BDANOMESDIRFI, BDTOTRENDDIRFI) values (1, 1, 1, '555.555.555-55', 2024, 202404, 250)",
            "insert into KRH_EMP_TPROCESSO_DIRF_ITEM_CPF (BDCODPDIRF, BDCODITEMPDIRF, BDCODEMP, BDCPFCOLCON, BDANOFUNC, "
            "BDANOMESDIRFI, BDTOTRENDDIRFI) values (1, 2, 1, '111.111.111-11', 2024, 202405, 60)",
            "insert into KRH_EMP_TPROCESSO_DIRF_ITEM_CPF (BDCODPDIRF, BDCODITEMPDIRF, BDCODEMP, BDCPFCOLCON, BDANOFUNC, "
            "BDANOMESDIRFI, BDTOTRENDDIRFI) values (1, 3, 1, '111.111.111-11', 2025, 202501, 61)",
            // An RRA agreement paid through a complementary payroll of February 2024.
            "insert into KRH_BASE_TVERBAS (BDCODVER, BDCLAVER, BDDESCVER) values (1, '0.001.0.0.01', 'Salário')",
            "insert into KRH_BASE_TVERBAS_REF (BDCODVER, BDREFVER, BDTIPOCODVER, BDIRVER) values (1, 200001, 0, 1)",
            "insert into KRH_EMP_TACCONV (BDCODEMP, BDCODACCONV, BDTIPOPROCESSO, BDTOTALDESPJDC, BDDESCRRA) values "
            "(1, 4, 1, 500, 'Acordo coletivo')",
            "insert into KRHF_EMP_TFOLHACOMP (BDCODEMP, BDCODCOL, BDREFFN, BDDATAPAGFC, BDCODACCONV) values "
            "(1, 1, 202402, '2024-06-10', 4)",
            "insert into KRHF_EMP_TVERBAFC (BDCODEMP, BDCODCOL, BDREFFN, BDDATAPAGFC, BDCODVER, BDVALVFC) values "
            "(1, 1, 202402, '2024-06-10', 1, 700)",
            // A labour claim paid in August 2024 to an employee and to someone who never was one.
            "insert into TRT_CODIGORECEITA_IRRF (BDCODRECEITA, BDCODRECEITAESOC, BDDESCRECEITA) values "
            "(593656, 593656, 'Decisão da Justiça do Trabalho')",
            "insert into KRH_BASE_TRECLAMATORIA (BDCODRT, BDNUMEROPROCESSO) values (7, '0001234-56.2023.5.01.0001')",
            "insert into KRH_EMP_TRECLAMATORIA (BDCODEMP, BDCODRT, BDCPFCOL, BDCODCOL) values "
            "(1, 7, '111.111.111-11', 1)",
            "insert into KRH_EMP_TRECLAMATORIA (BDCODEMP, BDCODRT, BDCPFCOL) values (1, 7, '222.222.222-22')",
            "insert into KRH_EMP_TRECLAMATORIA_IRRF (BDCODEMP, BDCODRT, BDCPFCOL, BDREFPGTO, BDCODRECEITAESOC, "
            "BDIRRFMENSAL, BDVALORIRRF) values (1, 7, '111.111.111-11', 202408, 593656, 5000, 400)",
            "insert into KRH_EMP_TRECLAMATORIA_IRRF (BDCODEMP, BDCODRT, BDCPFCOL, BDREFPGTO, BDCODRECEITAESOC, "
            "BDIRRFMENSAL) values (1, 7, '222.222.222-22', 202408, 593656, 800)",
        });
    }
};

// A value with two places and a point.
std::string Dec(double v) { return StringReplace(FormatFloat("0.00", v), ",", ".", rfReplaceAll); }

// The rows of the open result: company, process, employee, revenue code, process number,
// description, income and tax (and the CPF in the per-CPF mode), in the dataset's order.
std::vector<std::string> LinhasDirf(TDAOFactory& prMgr, bool prCPF) {
    std::vector<std::string> v;
    // A null is spelled out as "null", so a missing description or revenue code cannot be confused
    // with an empty one. Trim removes the padding of fixed-width columns.
    auto t = [&](const char* c) { return prMgr.FN(c).IsNull() ? std::string("null") : Trim(prMgr.FN(c).AsString()); };
    // First goes back to the start, so the caller can walk the same result again afterwards. The
    // CPF is read only in the per-CPF mode because the statement has no such column otherwise.
    for (prMgr.First(); !prMgr.Eof(); prMgr.Next())
        v.push_back(t("BDCODEMP") + "|" + t("BDCODPDIRF") + "|" + t("BDCODCOL") + "|" + t("BDCODREC") + "|" +
                    t("BDNUMPROCPDIRF") + "|" + t("BDDESCREC") + "|" +
                    Dec(prMgr.FN("BDTOTRENDDIRFI").AsFloat()) + "|" + Dec(prMgr.FN("BDIRDIRFI").AsFloat()) +
                    (prCPF ? "|" + t("BDCPFCOL") : ""));
    return v;
}

// Works on its own copy, leaving the caller's rows in dataset order. It makes a comparison
// independent of how rows with equal sort keys happen to come.
std::vector<std::string> Ordenadas(std::vector<std::string> v) {
    std::sort(v.begin(), v.end());
    return v;
}

TEST_F(DirfTest, TheYearsIncomeStatementWithEveryFilterIsTheExactText) {
    // Four selects are joined with UNION ALL: items per employee, items per CPF, RRA agreements
    // and labour claims. The company condition is rewritten for each place it is used, with RRA.
    // or FOL. in front of the column, or without its outer parentheses. Spacing belongs to the
    // text, including the missing blank in "202412group by".
    const std::string esperado =
        "SELECT * FROM("
        "select RRA.BDCODEMP, RRA.BDCODPDIRF, RRA.BDCODCOL, RRA2.BDCODREC, RRA2.BDNUMPROCPDIRF, CR.BDDESCREC, "
        "SUM(RRA.BDTOTRENDDIRFI) BDTOTRENDDIRFI, SUM(RRA.BDPREVIDDIRFI) BDPREVIDDIRFI, SUM(RRA.BDVALDESPADVOGADODIRFI) "
        "BDVALDESPADVOGADODIRFI, SUM(RRA.BDPENSAOALIMDIRFI) BDPENSAOALIMDIRFI, SUM(RRA.BDIRDIRFI) BDIRDIRFI, "
        "SUM(RRA.BDRENDISENTOSDIRFI) BDRENDISENTOSDIRFI, '' BDDRENDISENTOS, SUM(RRA.BDMESESDIRFI) BDMESESDIRFI, "
        "0 BDAJCUSTOS, 0 BDINDRESC , COL.BDCPFCOL "
        "from KRH_EMP_TPROCESSO_DIRF_ITEM RRA join KRH_EMP_TPROCESSO_DIRF RRA2  on (RRA2.BDCODPDIRF = "
        "RRA.BDCODPDIRF) left outer join TCODREC CR  on (CR.BDCODREC = RRA2.BDCODREC)  join TEMP_FILTRO_COLCON_REL "
        "FIL on fil.bdcodemp=rra.bdcodemp and fil.bdcodcol=rra.bdcodcol left outer join KRH_EMP_TCOLCON COL on "
        "(COL.BDCODEMP = RRA.BDCODEMP and COL.BDCODCOL = RRA.BDCODCOL) where RRA.BDANOMESDIRFI >= 202401 and "
        "RRA.BDANOMESDIRFI <= 202412 and (RRA.BDCODEMP IN (1,2))group by RRA.BDCODEMP, RRA.BDCODPDIRF, "
        "RRA.BDCODCOL, RRA2.BDCODREC, RRA2.BDNUMPROCPDIRF, CR.BDDESCREC , COL.BDCPFCOL "
        " UNION ALL "
        "select RRA.BDCODEMP, RRA.BDCODPDIRF, 0 BDCODCOL, RRA2.BDCODREC, RRA2.BDNUMPROCPDIRF, CR.BDDESCREC, "
        "SUM(RRA.BDTOTRENDDIRFI) BDTOTRENDDIRFI, SUM(RRA.BDPREVIDDIRFI) BDPREVIDDIRFI, SUM(RRA.BDVALDESPADVOGADODIRFI) "
        "BDVALDESPADVOGADODIRFI, SUM(RRA.BDPENSAOALIMDIRFI) BDPENSAOALIMDIRFI, SUM(RRA.BDIRDIRFI) BDIRDIRFI, "
        "SUM(RRA.BDRENDISENTOSDIRFI) BDRENDISENTOSDIRFI, '' BDDRENDISENTOS, SUM(RRA.BDMESESDIRFI) BDMESESDIRFI, "
        "0 BDAJCUSTOS, 0 BDINDRESC , BDCPFCOLCON BDCPFCOL "
        "from KRH_EMP_TPROCESSO_DIRF_ITEM_CPF RRA join KRH_EMP_TPROCESSO_DIRF RRA2  on (RRA2.BDCODPDIRF = "
        "RRA.BDCODPDIRF) left outer join TCODREC CR  on (CR.BDCODREC = RRA2.BDCODREC)  join TEMP_FILTRO_COLCON_REL "
        "FIL on fil.bdcodemp=rra.bdcodemp and fil.bdcpf=rra.bdcpfcolcon where RRA.BDANOMESDIRFI >= 202401 and "
        "RRA.BDANOMESDIRFI <= 202412group by RRA.BDCODEMP, RRA.BDCODPDIRF, BDCODCOL, RRA2.BDCODREC, "
        "RRA2.BDNUMPROCPDIRF, CR.BDDESCREC,BDCPFCOLCON "
        " UNION ALL "
        " SELECT SP.BDCODEMP, ADC.BDCODACCONV BDCODPDIRF, SP.BDCODCOL, NULL AS BDCODREC, NULL AS BDNUMPROCPDIRF, "
        "        ADC.BDDESCRRA AS BDDESCREC, SUM(SP.BDRENDTRIBUTAVEL) BDTOTRENDDIRFI, SUM(SP.BDINSS) BDPREVIDDIRFI, "
        "        ADC.BDTOTALDESPJDC BDVALDESPADVOGADODIRFI, SUM(SP.BDPENALIM) BDPENSAOALIMDIRFI, SUM(SP.BDIR) BDIRDIRFI, "
        "        sum(SP.BDRENDISENTOS) + sum(coalesce(SP.BDAUXILIOMORADIA, 0)) BDRENDISENTOSDIRFI,MAX(SP.BDDRENDISENTOS) "
        "BDDRENDISENTOS, SUM(SP.BDMESESRRA) BDMESESDIRFI,SUM(SP.BDAJCUSTOS) + SUM(SP.BDDIARIA) BDAJCUSTOS, "
        "SUM(SP.BDINDRESC) BDINDRESC ,COLCON_DOC.BDCPFCOL"
        " FROM SP_KRHF_DADOS_IR_FC_RRA('(FOL.BDCODEMP IN (1,2))', 'FOL.BDCODCOL = 1', 202401, 202412, 0, '', 0, 1, 0, "
        "FALSE, FALSE, 0,TRUE,0) SP "
        " JOIN KRH_EMP_TCOLCON_DOC COLCON_DOC ON (COLCON_DOC.BDCODEMP = SP.BDCODEMP AND        COLCON_DOC.BDCODCOL = "
        "SP.BDCODCOL) "
        " LEFT OUTER JOIN VW_KRH_EMP_TCOLCON_CAD COLCON ON (COLCON.BDCODEMP = SP.BDCODEMP AND        "
        "COLCON.BDCODCOL = SP.BDCODCOL) "
        " LEFT OUTER JOIN KRH_EMP_TACCONV ADC ON (ADC.BDCODEMP = SP.BDCODEMP AND        ADC.BDCODACCONV = "
        "SP.BDCODACCONV) "
        " GROUP BY SP.BDCODEMP, BDCODPDIRF, SP.BDCODCOL, BDCODREC, BDNUMPROCPDIRF, ADC.BDDESCRRA, ADC.BDTOTALDESPJDC "
        ",COLCON_DOC.BDCPFCOL"
        " union all "
        " select RT.BDCODEMP, RT.BDCHAVE BDCODPDIRF, RT.BDCODCOL, RT.BDCODRECEITAESOC BDCODREC, RT.BDNUMPROCESSO "
        "BDNUMPROCPDIRF,  RT.BDDESCRRA BDDESCREC, sum(RT.BDIRRFMENSAL) BDTOTRENDDIRFI, sum(RT.BDPREVIDENCIAOFICIAL) "
        "BDPREVIDDIRFI,  RT.BDTOTALDESPJUDICIAL BDVALDESPADVOGADODIRFI,  RT.BDTOTALPENSAO BDPENSAOALIMDIRFI, "
        "sum(RT.BDVALORIRRF) BDIRDIRFI,  sum(RT.BDRENDNAPTRIBUT) BDRENDISENTOSDIRFI, max(BDDESCRENDNAOTRIBUT) "
        "BDDRENDISENTOS,  sum(RT.BDQTDMESESRRA) BDMESESDIRFI, null BDAJCUSTOS, null BDINDRESC ,RT.BDCPF BDCPFCOL"
        " from SP_KRHF_DADOS_IR_RT('BDCODEMP IN (1,2)','BDCODCOL = 1',202401,202412, TRUE, TRUE, 1) RT "
        " left outer join TRT_CODIGORECEITA_IRRF REC on (REC.BDCODRECEITAESOC = RT.BDCODRECEITAESOC) "
        " group by RT.BDCODEMP, BDCODPDIRF, RT.BDCODCOL, BDCODREC, BDNUMPROCPDIRF, BDDESCREC, "
        "BDVALDESPADVOGADODIRFI,BDPENSAOALIMDIRFI , BDCPFCOL"
        " ) ORDER BY BDCODEMP, BDCODPDIRF,BDCODCOL";
    // The year 2024 becomes the month range 202401 to 202412. An employee condition makes the two
    // item selects join the selection table instead of filtering by code, while the two procedures
    // receive the condition as text.
    EXPECT_EQ(TKRH_EMP_TPROCESSO_DIRF_ITEMMGR::GetSQLDeclaracaoRendimentos("(BDCODEMP IN (1,2))", "BDCODCOL = 1", 2024,
                                                                          true),
              esperado);
    // Without the per-CPF mode: no per-CPF select and no CPF column; no filters: empty literals and
    // neither the selection table nor a company condition.
    const std::string s = TKRH_EMP_TPROCESSO_DIRF_ITEMMGR::GetSQLDeclaracaoRendimentos("", "", 2024, false);
    EXPECT_EQ(s.find("KRH_EMP_TPROCESSO_DIRF_ITEM_CPF"), std::string::npos);
    EXPECT_EQ(s.find("BDCPFCOL"), std::string::npos);
    EXPECT_EQ(s.find("TEMP_FILTRO_COLCON_REL"), std::string::npos);
    // With no company condition the month limit runs straight into the grouping. The per-CPF
    // select is absent in this mode, so the match comes from the select per employee.
    EXPECT_NE(s.find("RRA.BDANOMESDIRFI <= 202412group by"), std::string::npos);
    EXPECT_NE(s.find("SP_KRHF_DADOS_IR_FC_RRA('', '', 202401, 202412, 0, '', 0, 1, 0, FALSE, FALSE, 0,TRUE,0) SP "),
              std::string::npos);
    EXPECT_NE(s.find("SP_KRHF_DADOS_IR_RT('','',202401,202412, TRUE, TRUE, 1) RT "), std::string::npos);
}

TEST_F(DirfTest, TheYearsIncomeGathersEverySourceOfTheYear) {
    // Emp and Col are the conditions passed on as SQL text, where an empty string means no
    // restriction. Rows with employee code 0 come from the per-CPF items or from a labour claim of
    // someone who is not in the register, such as the 800 of August.
    struct {
        const char* Caso;
        std::string Emp, Col;
        bool CPF;
        std::vector<std::string> Linhas;   // sorted
    } casos[] = {
        {"no filters, by employee", "", "", false,
         {"1|1|1|561|P-1|Trabalho assalariado|1500.00|150.00", "1|2|2|9999|P-2|null|300.00|0.00",
          "1|4|1|null|null|Acordo coletivo|700.00|0.00",
          "1|7|0|593656|0001234-56.2023.5.01.0001|Decisão da Justiça do Trabalho|800.00|0.00",
          "1|7|1|593656|0001234-56.2023.5.01.0001|Decisão da Justiça do Trabalho|5000.00|400.00",
          "3|1|1|561|P-1|Trabalho assalariado|400.00|0.00"}},
        {"company filter, by CPF", "(BDCODEMP IN (1,2))", "", true,
         {"1|1|0|561|P-1|Trabalho assalariado|250.00|0.00|555.555.555-55",
          "1|1|0|561|P-1|Trabalho assalariado|60.00|0.00|111.111.111-11",
          "1|1|1|561|P-1|Trabalho assalariado|1500.00|150.00|111.111.111-11",
          "1|2|2|9999|P-2|null|300.00|0.00|333.333.333-33",
          "1|4|1|null|null|Acordo coletivo|700.00|0.00|111.111.111-11",
          "1|7|0|593656|0001234-56.2023.5.01.0001|Decisão da Justiça do Trabalho|800.00|0.00|222.222.222-22",
          "1|7|1|593656|0001234-56.2023.5.01.0001|Decisão da Justiça do Trabalho|5000.00|400.00|111.111.111-11"}},
        // The picked employee: by code in the register, by CPF among the per-CPF items.
        {"picked employee, by CPF", "", "BDCODCOL = 1", true,
         {"1|1|0|561|P-1|Trabalho assalariado|60.00|0.00|111.111.111-11",
          "1|1|1|561|P-1|Trabalho assalariado|1500.00|150.00|111.111.111-11",
          "1|4|1|null|null|Acordo coletivo|700.00|0.00|111.111.111-11",
          "1|7|1|593656|0001234-56.2023.5.01.0001|Decisão da Justiça do Trabalho|5000.00|400.00|111.111.111-11"}},
    };
    // One manager serves all the cases, so each new selection also has to replace the result and
    // the ordering of the one before.
    std::unique_ptr<TKRH_EMP_TPROCESSO_DIRF_ITEMMGR> m(TKRH_EMP_TPROCESSO_DIRF_ITEMMGR::CreateMgr(nullptr, false));
    // The selection is the connection's: written where the statement reads it.
    m->CommandText("insert into TEMP_FILTRO_COLCON_REL (BDCOMP, BDCODEMP, BDCODCOL) values ('EDCOLCON', 1, 1)", 1);
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        m->Select_DeclaracaoRendimentos(c.Emp, c.Col, 2024, c.CPF);
        const auto linhas = LinhasDirf(*m, c.CPF);
        // Contents are compared without regard to order, which is checked on its own below.
        EXPECT_EQ(Ordenadas(linhas), Ordenadas(c.Linhas));
        // The dataset reads sorted by company and employee, or by company and CPF.
        std::vector<std::string> chaves;
        // The statement orders by company, process and employee, yet the rows must read by company
        // and then employee or CPF, so the dataset itself has to sort them. Employee codes are
        // padded to five digits because the keys are compared as text, where 10 would otherwise
        // come before 2.
        for (m->First(); !m->Eof(); m->Next())
            chaves.push_back(m->FN("BDCODEMP").AsString() + "|" +
                             (c.CPF ? m->FN("BDCPFCOL").AsString() : FormatFloat("00000", m->FN("BDCODCOL").AsFloat())));
        EXPECT_TRUE(std::is_sorted(chaves.begin(), chaves.end()));
    }
    // Deleted through the same manager that inserted it, as the selection belongs to the
    // connection.
    m->CommandText("delete from TEMP_FILTRO_COLCON_REL", 1);
}

TEST_F(DirfTest, ThePickedEmployeesRowCarriesTheCPF) {
    // The insert gives company and employee but no CPF. The value read back is the one in the
    // register for employee 2, so the database fills it in; the per-CPF select needs it, since it
    // joins the selection on the CPF.
    Script({"insert into TEMP_FILTRO_COLCON_REL (BDCOMP, BDCODEMP, BDCODCOL) values ('EDCOLCON', 1, 2)"});
    std::unique_ptr<TSQLMGR> q(TSQLMGR::CreateMgr(nullptr));
    // The second argument is 0 for a select whose rows are read afterwards; the inserts and
    // deletes in these tests pass 1.
    q->CommandText("select BDCPF from TEMP_FILTRO_COLCON_REL", 0);
    EXPECT_EQ(q->FN("BDCPF").AsString(), "333.333.333-33");
    // A selection left behind would restrict the results of a later test that filters by employee.
    Script({"delete from TEMP_FILTRO_COLCON_REL"});
}

TEST_F(DirfTest, TheItemConsultationInBothModes) {
    // Ultimo returns the statement run last, so each check on the text has to come right after the
    // call it is about, before another query replaces it.
    SQLGravado sql;
    std::unique_ptr<TKRH_EMP_TPROCESSO_DIRF_ITEMMGR> m(TKRH_EMP_TPROCESSO_DIRF_ITEMMGR::CreateMgr(nullptr, false));
    // The first two arguments both restrict the process code, and a 0 means not restricted. The
    // third chooses between items per employee and items per CPF.
    m->Select_Consulta(2, 0, false);
    // The constant empty BDCPFCOLCON stands where the per-CPF mode has a real column, so both
    // modes give the same set of columns to whoever reads the result. The per-CPF text does the
    // reverse with a constant 0 as bdcodcol.
    EXPECT_EQ(sql.Ultimo(),
              "select X.BDCODPDIRF,X.BDCODITEMPDIRF,X.BDCODEMP,X.BDANOMESDIRFI,X.BDCODREC,X.BDCODREC_REC,"
              "X.BDTOTRENDDIRFI,X.BDPREVIDDIRFI,X.BDVALDESPADVOGADODIRFI, X.BDCODCOL,'' BDCPFCOLCON, "
              "X.BDPENSAOALIMDIRFI,X.BDIRDIRFI,X.BDRENDISENTOSDIRFI,X.BDDATAMOLESTIADIRFI,X.BDMESESDIRFI, "
              "EMPREF.BDNOMEMP, COLCON.BDNOMCOL, CR.BDDESCREC, CR2.BDDESCREC BDDESCREC_REC  from "
              "KRH_EMP_TPROCESSO_DIRF_ITEM X  join VW_TEMPRESAS_REF EMPREF on (EMPREF.BDCODEMP = X.BDCODEMP)  left "
              "outer join VW_KRH_EMP_TCOLCON_CAD COLCON on (COLCON.BDCODEMP = X.BDCODEMP and COLCON.BDCODCOL = "
              "X.BDCODCOL)  left outer join TCODREC CR on (CR.BDCODREC = X.BDCODREC)  left outer join TCODREC CR2 on "
              "(CR2.BDCODREC = X.BDCODREC_REC)  where X.BDCODPDIRF = 2 order by "
              "X.BDCODPDIRF,X.BDCODEMP,X.BDCODCOL,X.BDANOMESDIRFI");
    // Process 2 has a single item, and it belongs to employee 2. The check is fatal because the
    // next line reads a field of that row.
    ASSERT_EQ(m->RecordCount(), 1);
    EXPECT_EQ(m->FN("BDNOMCOL").AsString(), "Bia");
    m->Select_Consulta(0, 2, false);   // only the second code: the same
    EXPECT_EQ(m->RecordCount(), 1);
    m->Select_Consulta(1, 2, false);   // two different codes: nothing
    EXPECT_EQ(m->RecordCount(), 0);
    // In the per-CPF mode names come from the yearly rows. Only this CPF gets one, so the other
    // two items must still be listed, with an empty name.
    Script({"insert into KRH_EMP_TCOLCON_ANO_CPF (BDCODEMP, BDCPFCOL, BDANOFUNC, BDNOMCOL) values "
            "(1, '555.555.555-55', 2024, 'Dora')"});
    m->Select_Consulta(1, 0, true);
    EXPECT_NE(sql.Ultimo().find(" 0 bdcodcol, X.BDCPFCOLCON, X.BDPENSAOALIMDIRFI"), std::string::npos);
    std::vector<std::string> v;
    for (m->First(); !m->Eof(); m->Next())
        v.push_back(m->FN("BDCPFCOLCON").AsString() + "|" + m->FN("BDANOMESDIRFI").AsString() + "|" +
                    m->FN("BDNOMCOL").AsString());
    // Ordered by CPF and then by month. The item of January 2025 is included because the
    // consultation, unlike the income statement, has no limits of year.
    EXPECT_EQ(v, (std::vector<std::string>{"111.111.111-11|202405|", "111.111.111-11|202501|",
                                           "555.555.555-55|202404|Dora"}));
    // Returns the table to its seeded state, as the suite's rows are shared.
    Script({"delete from KRH_EMP_TCOLCON_ANO_CPF"});
}

TEST_F(DirfTest, ProcessesAndTheirCodeSearch) {
    std::unique_ptr<TKRH_EMP_TPROCESSO_DIRFMGR> p(TKRH_EMP_TPROCESSO_DIRFMGR::CreateMgr(nullptr, false));
    SQLGravado sql;
    p->Select_Consulta();
    EXPECT_EQ(sql.Ultimo(), "select dirf.*, rec.BDDESCREC from KRH_EMP_TPROCESSO_DIRF dirf left outer join TCODREC rec "
                            "on rec.BDCODREC = dirf.BDCODREC ");
    // Process 2 has a revenue code without a row in TCODREC. It is still counted because the
    // description is brought by an outer join; an inner join would give 1.
    EXPECT_EQ(p->RecordCount(), 2);
    p->Select_Edit(2);
    EXPECT_EQ(sql.Ultimo(), "select * from KRH_EMP_TPROCESSO_DIRF where BDCODPDIRF = 2");
    EXPECT_EQ(p->GetNUMPROCPDIRF(), "P-2");
    std::unique_ptr<TKRH_EMP_TPROCESSO_DIRF_ITEMMGR> i(TKRH_EMP_TPROCESSO_DIRF_ITEMMGR::CreateMgr(nullptr, false));
    // An item is identified by process and item code together: item 2 of process 1 is the one with
    // income 500.
    i->Select_Edit(1, 2);
    EXPECT_EQ(sql.Ultimo(), "select * from KRH_EMP_TPROCESSO_DIRF_ITEM where BDCODPDIRF = 1 and BDCODITEMPDIRF = 2");
    EXPECT_EQ(i->GetTOTRENDDIRFI(), Currency(500));
}

// Adds alimony data to the rows of DirfTest, because beneficiaries need the same companies,
// employees and names. These rows exist only in this suite, which is why the tests of DirfTest can
// count on an empty yearly table per CPF.
class BeneficiariosTest : public DirfTest {
protected:
    // The inherited rows must come first: the beneficiaries inserted here refer to employees
    // created there.
    static void SetUpTestSuite() {
        DirfTest::SetUpTestSuite();
        // For 2023, employee 1 of company 1 has 100 in January and 50.5 in December. The 11 and
        // the 13 fall just outside the year on either side. The 999 already stored in the yearly
        // row differs from the sum, so it reveals whether the statement adds up the months or
        // merely copies the column.
        Script({
            "insert into KRH_EMP_TCOLCON_BENEF (BDCODEMP, BDCODCOL, BDCODBENEF, BDNOMBENEF, BDCPFBENEF, BDFIMBENEF) "
            "values (1, 1, 1, 'Carla', '666.666.666-66', 0)",
            "insert into KRH_EMP_TCOLCON_BENEF (BDCODEMP, BDCODCOL, BDCODBENEF, BDNOMBENEF, BDCODBENEFRESPBAN) values "
            "(1, 1, 2, 'Davi', 1)",
            "insert into KRH_EMP_TVALBENEF_DIRF (BDCODEMP, BDCODCOL, BDCODBENEF, BDANODIRF, BDVALDIRF) values "
            "(1, 1, 1, 202212, 11)",
            "insert into KRH_EMP_TVALBENEF_DIRF (BDCODEMP, BDCODCOL, BDCODBENEF, BDANODIRF, BDVALDIRF) values "
            "(1, 1, 1, 202301, 100)",
            "insert into KRH_EMP_TVALBENEF_DIRF (BDCODEMP, BDCODCOL, BDCODBENEF, BDANODIRF, BDVALDIRF) values "
            "(1, 1, 2, 202312, 50.5)",
            "insert into KRH_EMP_TVALBENEF_DIRF (BDCODEMP, BDCODCOL, BDCODBENEF, BDANODIRF, BDVALDIRF) values "
            "(1, 1, 1, 202401, 13)",
            // Values of an employee without a yearly row of 2023.
            "insert into KRH_EMP_TCOLCON_BENEF (BDCODEMP, BDCODCOL, BDCODBENEF, BDNOMBENEF) values (1, 2, 1, 'Eva')",
            "insert into KRH_EMP_TVALBENEF_DIRF (BDCODEMP, BDCODCOL, BDCODBENEF, BDANODIRF, BDVALDIRF) values "
            "(1, 2, 1, 202305, 70)",
            "insert into KRH_EMP_TCOLCON_ANO (BDCODEMP, BDCODCOL, BDANOFUNC, BDPENALIMFANO, BDRENDTRIBANO) values "
            "(1, 1, 2023, 999, 50000)",
            "insert into KRH_EMP_TCOLCON_ANO (BDCODEMP, BDCODCOL, BDANOFUNC, BDRENDTRIBANO) values (1, 1, 2022, 40000)",
            "insert into KRH_EMP_TCOLCON_ANO (BDCODEMP, BDCODCOL, BDANOFUNC, BDRENDTRIBANO) values (3, 1, 2023, 1000)",
            // By CPF: two yearly rows of one person, each value once.
            "insert into KRH_EMP_TCOLCON_ANO_CPF (BDCODEMP, BDCPFCOL, BDANOFUNC, BDNOMCOL) values "
            "(1, '555.555.555-55', 2023, 'Dora')",
            "insert into KRH_EMP_TCOLCON_ANO_CPF (BDCODEMP, BDCPFCOL, BDANOFUNC, BDNOMCOL) values "
            "(1, '555.555.555-55', 2024, 'Dora Lima')",
            "insert into KRH_EMP_TVALBENEF_DIRF_CPF (BDCODEMP, BDCPFCOL, BDCPFBENEF, BDANODIRF, BDNOMBENEF, BDVALDIRF) "
            "values (1, '555.555.555-55', '777.777.777-77', 202306, 'Fábio', 10)",
            "insert into KRH_EMP_TVALBENEF_DIRF_CPF (BDCODEMP, BDCPFCOL, BDCPFBENEF, BDANODIRF, BDNOMBENEF, BDVALDIRF) "
            "values (1, '555.555.555-55', '888.888.888-88', 202402, 'Gil', 20)",
            "insert into KRH_EMP_TVALBENEF_DIRF_CPF (BDCODEMP, BDCPFCOL, BDCPFBENEF, BDANODIRF, BDNOMBENEF, BDVALDIRF) "
            "values (1, '999.999.999-99', '888.888.888-88', 202402, 'Gil', 30)",
        });
    }
};

TEST_F(BeneficiariosTest, TheListInBothModes) {
    std::unique_ptr<TRH_COLCON_BENEFMGR> b(TRH_COLCON_BENEFMGR::CreateMgr(nullptr, false));
    // A beneficiary may point to another one as responsible for the bank account: Davi carries
    // code 1, so Carla's name appears in his row, while hers has null there.
    b->Select_Consulta(1, 1, 202401, false, "");
    std::vector<std::string> v;
    for (b->First(); !b->Eof(); b->Next())
        v.push_back(b->FN("BDNOMBENEF").AsString() + "|" + b->FN("BDNOMCOL").AsString() + "|" +
                    (b->FN("BDNOMBENEFRESPBAN").IsNull() ? "null" : b->FN("BDNOMBENEFRESPBAN").AsString()));
    EXPECT_EQ(v, (std::vector<std::string>{"Carla|Ana|null", "Davi|Ana|Carla"}));
    // By CPF: one row per value, the name of the value's own year; a CPF without a yearly row is kept.
    SQLGravado sql;
    // Company, employee and reference of 0 together with an empty CPF mean no filter at all in the
    // per-CPF mode.
    b->Select_Consulta(0, 0, 0, true, "");
    v.clear();
    for (b->First(); !b->Eof(); b->Next())
        v.push_back(b->FN("BDCPFCOL").AsString() + "|" + b->FN("BDNOMBENEF").AsString() + "|" +
                    (b->FN("BDNOMCOL").IsNull() ? "null" : b->FN("BDNOMCOL").AsString()));
    // The employee's name follows the year of the value: 202306 takes Dora from the 2023 row and
    // 202402 takes Dora Lima from the 2024 row. Joining by CPF alone would list each value twice.
    EXPECT_EQ(v, (std::vector<std::string>{"555.555.555-55|Fábio|Dora", "555.555.555-55|Gil|Dora Lima",
                                           "999.999.999-99|Gil|null"}));
    b->Select_Consulta(1, 0, 0, true, "555.555.555-55");
    EXPECT_EQ(b->RecordCount(), 2);
    EXPECT_NE(sql.Ultimo().find(" and BEN.BDCODEMP = 1 and BEN.BDCPFCOL = '555.555.555-55' order by "
                                "BEN.BDCODEMP,BEN.BDCPFCOL,BEN.BDCPFBENEF "),
              std::string::npos);
    // Employee 1 has a beneficiary in company 1 but none in company 3, so this also shows that the
    // company takes part in the search and not just the employee code.
    EXPECT_TRUE(b->TemBeneficiarioPensao(1, 1));
    EXPECT_FALSE(b->TemBeneficiarioPensao(3, 1));
    // Keys of 0 are dropped from the condition; when all of them are 0, the where itself goes too
    // and the whole table is selected.
    b->Select_Edit(0, 0, 0);
    EXPECT_EQ(sql.Ultimo(), "select * from KRH_EMP_TCOLCON_BENEF");
    // With the middle key at 0 the remaining two must still be joined by a single "and". The
    // double blanks are part of the expected text.
    b->Select_Edit(1, 0, 2);
    EXPECT_EQ(sql.Ultimo(), "select * from KRH_EMP_TCOLCON_BENEF where  BDCODEMP = 1 and  BDCODBENEF = 2");
}

TEST_F(BeneficiariosTest, MonthlyValuesOfAYearLatestFirst) {
    std::unique_ptr<TRH_VALBENEF_DIRFMGR> m(TRH_VALBENEF_DIRFMGR::CreateMgr(nullptr, false));
    // The year 2023 limits the months, leaving out 202212 and 202401. The last argument is a
    // reference month and does not filter the values.
    m->Select_Consulta(1, 0, 0, 2023, 202401);
    std::vector<std::string> v;
    for (m->First(); !m->Eof(); m->Next())
        v.push_back(m->FN("BDCODCOL").AsString() + "|" + m->FN("BDANODIRF").AsString() + "|" +
                    m->FN("BDNOMBENEF").AsString());
    // Employees come in ascending order and, within each one, months in descending order, so
    // 202312 precedes 202301. Eva's value is listed even though employee 2 has no yearly row.
    EXPECT_EQ(v, (std::vector<std::string>{"1|202312|Davi", "1|202301|Carla", "2|202305|Eva"}));
    SQLGravado sql;
    // The beneficiary is 0 and so disappears from the condition. Only the value of January 2024
    // remains for employee 1.
    m->Select_Edit(1, 1, 0, 202401);
    EXPECT_EQ(sql.Ultimo(), "select * from KRH_EMP_TVALBENEF_DIRF where BDCODEMP = 1 and BDCODCOL = 1 and "
                            "BDANODIRF = 202401");
    EXPECT_EQ(m->RecordCount(), 1);
}

TEST_F(BeneficiariosTest, TheIncomeStatementSumsTheYearsAlimony) {
    std::unique_ptr<TRH_COLCON_ANOMGR> m(TRH_COLCON_ANOMGR::CreateMgr(nullptr, false));
    // Each row reads company, employee, alimony and taxable income, and is compared in the order
    // the dataset gives.
    struct {
        std::string Emp;
        std::vector<std::string> Linhas;
    } casos[] = {
        // 2023 only: December 2022 and January 2024 do not count; employee 2 has no yearly row.
        {"", {"1|1|150.50|50000.00", "3|1|null|1000.00"}},
        {"(BDCODEMP = 1)", {"1|1|150.50|50000.00"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Emp);
        // The alimony is the sum of the year's months, 100 + 50.5 = 150.50, not the 999 stored in
        // the yearly row. Company 3 has no beneficiary values, so its total stays null instead of
        // turning into 0.
        m->Select_DeclaracaoRend(c.Emp, "", 2023);
        std::vector<std::string> v;
        for (m->First(); !m->Eof(); m->Next())
            v.push_back(m->FN("BDCODEMP").AsString() + "|" + m->FN("BDCODCOL").AsString() + "|" +
                        (m->FN("BDPENALIMFANO").IsNull() ? "null" : Dec(m->FN("BDPENALIMFANO").AsFloat())) + "|" +
                        Dec(m->FN("BDRENDTRIBANO").AsFloat()));
        EXPECT_EQ(v, c.Linhas);
    }
    // The filters must also reach the inner sum over the monthly values, where both columns take
    // the Z prefix and the year becomes the months 202301 to 202312.
    EXPECT_NE(TRH_COLCON_ANOMGR::GetSQLDeclaracaoRend("(BDCODEMP = 1)", "BDCODCOL IN (1)", 2023)
                  .find("where Z.BDANODIRF >= 202301 and Z.BDANODIRF <= 202312 and (Z.BDCODEMP = 1) and Z.BDCODCOL IN "
                        "(1) group by"),
              std::string::npos);
}

TEST_F(BeneficiariosTest, YearlyRowsPerEmployeeAndPerCPF) {
    std::unique_ptr<TRH_COLCON_ANOMGR> m(TRH_COLCON_ANOMGR::CreateMgr(nullptr, false));
    // Zeros bring every company, employee and year. Within an employee the latest year comes
    // first, so 2023 precedes 2022.
    m->Select_Consulta(0, 0, 0, 202401);
    std::vector<std::string> v;
    for (m->First(); !m->Eof(); m->Next())
        v.push_back(m->FN("BDCODEMP").AsString() + "|" + m->FN("BDCODCOL").AsString() + "|" +
                    m->FN("BDANOFUNC").AsString() + "|" + m->FN("BDNOMCOL").AsString());
    EXPECT_EQ(v, (std::vector<std::string>{"1|1|2023|Ana", "1|1|2022|Ana", "3|1|2023|Caio"}));
    SQLGravado sql;
    m->Select_Edit(1, 0, 2023);
    // The employee code of 0 leaves the condition, and the year follows the company directly.
    EXPECT_EQ(sql.Ultimo(), "select * from KRH_EMP_TCOLCON_ANO where  BDCODEMP = 1 and  BDANOFUNC = 2023");
    // The columns written as currency keep four places and read back as floating values.
    std::unique_ptr<TRH_COLCON_ANOMGR> e(TRH_COLCON_ANOMGR::CreateMgr(nullptr, true));
    // The change below is committed and stays for the rest of the suite. It falls on the 2022 row,
    // which the income statement test of 2023 does not read.
    e->Select_Edit(1, 1, 2022);
    e->Edit();
    // FromRaw takes the value in ten-thousandths, so 1234568 is 123.4568. Four significant places
    // are needed to notice a column or a setter that rounds to two.
    e->SetPROVAPO13FANO(Currency::FromRaw(1234568));
    e->SetJUROSISENTOSFANO(Currency(7));
    e->Post();
    e->Commit();
    // Selects the row again so that the values checked come from the database and not from the
    // edited record still in memory.
    e->Select_Edit(1, 1, 2022);
    EXPECT_DOUBLE_EQ(e->GetPROVAPO13FANO(), 123.4568);
    EXPECT_DOUBLE_EQ(e->GetJUROSISENTOSFANO(), 7.0);

    std::unique_ptr<TKRH_EMP_TCOLCON_ANO_CPFMGR> c(TKRH_EMP_TCOLCON_ANO_CPFMGR::CreateMgr(nullptr, false));
    // The year 0 is no restriction, so both yearly rows of the CPF are listed, latest first, with
    // the company's name from its reference table.
    c->Select_Consulta(1, 0, 202401, "");
    v.clear();
    for (c->First(); !c->Eof(); c->Next())
        v.push_back(c->FN("BDCPFCOL").AsString() + "|" + c->FN("BDANOFUNC").AsString() + "|" + c->FN("BDNOMEMP").AsString());
    EXPECT_EQ(v, (std::vector<std::string>{"555.555.555-55|2024|Um Ltda", "555.555.555-55|2023|Um Ltda"}));
    // Adding the year reduces the two rows of this CPF to one. The text check after it fixes the
    // order of the three conditions.
    c->Select_Consulta(1, 2023, 202401, "555.555.555-55");
    EXPECT_EQ(c->RecordCount(), 1);
    EXPECT_NE(sql.Ultimo().find(" where  COL_ANO.BDCODEMP = 1 and  COL_ANO.BDCPFCOL = '555.555.555-55' and  "
                                "COL_ANO.BDANOFUNC = 2023 order by"),
              std::string::npos);
}

TEST_F(BeneficiariosTest, PerCPFTablesAndThePayrollYearKeepTheirRows) {
    // CreateMgrFirst0 differs from the plain CreateMgr in the posting type it leaves on the
    // manager, which is what the next line reads back.
    std::unique_ptr<TKRH_EMP_TPROCESSO_DIRF_ITEM_CPFMGR> i(TKRH_EMP_TPROCESSO_DIRF_ITEM_CPFMGR::CreateMgrFirst0(nullptr, true));
    EXPECT_EQ(i->GetTypePost(), tpFirst0);
    std::unique_ptr<TKRH_EMP_TVALBENEF_DIRF_CPFMGR> b(TKRH_EMP_TVALBENEF_DIRF_CPFMGR::CreateMgr(nullptr, true));
    EXPECT_EQ(b->DataModuleName(), "dmRHEmpresaCadastro");
    // Built through the general factory, so the data module, dataset name, table, database and
    // object type have to be given here.
    std::unique_ptr<TRHF_COL_ANOMGR> f(TDAOFactory::Create<TRHF_COL_ANOMGR>(
        nullptr, "dmRHEmpresaCadastro", "tbRHF_Col_Ano", "KRHF_EMP_TCOL_ANO", dtFireBird, tpTable, std::string()));
    // The dataset has to be open before Append can add a record to it.
    f->CheckAbreDataSetInicial();
    f->Append();
    // Company, employee and year together pick out the row in the select below, so they must be
    // set before posting.
    f->SetCODEMP(1);
    f->SetCODCOL(1);
    f->SetANOFUNC(2024);
    f->SetCONTRCOL(0);
    f->SetPENALIMFANO(12.5);
    // The raw 12346 is 1.2346 with four places; a column kept to two would return 1.23.
    f->SetPROVAPO13FANO(Currency::FromRaw(12346));
    f->Post();
    f->Commit();
    // Reads the row back from the table after the commit, so the checks cover what was stored
    // rather than what the setters left in the record.
    f->CommandText("select * from KRHF_EMP_TCOL_ANO where BDCODEMP = 1 and BDCODCOL = 1 and BDANOFUNC = 2024", 0);
    EXPECT_DOUBLE_EQ(f->GetPENALIMFANO(), 12.5);
    EXPECT_DOUBLE_EQ(f->GetPROVAPO13FANO(), 1.2346);
}

}  // namespace
