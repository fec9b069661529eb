// Employee report queries: each builder's text compared and run through its procedure on a small
// fixture (two companies of one group, employees, a contributor, an autonomous worker, payrolls,
// provisions, a health plan and schedules).
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "contract/uRH_COLCONDBMGR.h"
#include "framework/Classes.h"
#include "framework/DBClient.h"
#include "framework/DateUtils.h"
#include "framework/SysUtils.h"
#include "framework/uObjectDAO.h"
#include "framework/uQevLink.h"
#include "support/Roteiro.h"
#include "support/TestDatabase.h"

using namespace ondrel;
using ondrel::test::DbTest;
using ondrel::test::Script;

namespace {

// The builders below join their values into the SQL text as they are, so a name passed to them
// must not contain an apostrophe.
std::string S(int v) { return IntToStr(v); }

// The CPF is made up from the codes as company x 100 + employee: 102 for employee 2 of company 1,
// 201 for employee 1 of company 2. It stays unique while employee codes are below 100. A contr of
// 1 marks a contributor and 0 an employee.
std::string Contrato(int e, int c, int contr, const char* adm, const char* nasc, const char* nome) {
    return "insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDCONTRCOL, BDCPFCOL, BDDATAADMCOL, BDDATANASCCOL, "
           "BDNOMCOL) values (" + S(e) + ", " + S(c) + ", " + S(contr) + ", '" + S(e * 100 + c) + "', '" + adm +
           "', '" + nasc + "', '" + nome + "')";
}
// The register row is dated 202001, ahead of the months the reports ask for, so one row per person
// is enough.
std::string Cadastro(int e, int c, const char* nome) {
    return "insert into KRH_EMP_TCOLCON_CAD (BDCODEMP, BDCODCOL, BDREFCOL, BDNOMCOL) values (" + S(e) + ", " + S(c) +
           ", 202001, '" + nome + "')";
}
// Links a person to a class from 202001 on. The class decides who is left out of the schedule
// history, and the cost report can filter on it.
std::string Classe(int e, int c, int cla) {
    return "insert into KRH_EMP_TCOLCON_VINC (BDCODEMP, BDCODCOL, BDREFCOL, BDCODCLA) values (" + S(e) + ", " +
           S(c) + ", 202001, " + S(cla) + ")";
}
// One month's payroll totals for a person: FGTS, its base, IRRF and the PIS base. The callers pass
// whole amounts; a fractional one such as 333.33 is written directly in the script's SQL.
std::string Folha(int e, int c, int ref, double fgts, double bfgts, double irrf, double pis) {
    return "insert into KRHF_EMP_TFOLHANORMAL (BDCODEMP, BDCODCOL, BDREFFN, BDFGTSFN, BDBFGTSFN, BDIRRFFN, "
           "BDBASEPISFN) values (" + S(e) + ", " + S(c) + ", " + S(ref) + ", " + FloatToStr(fgts) + ", " +
           FloatToStr(bfgts) + ", " + FloatToStr(irrf) + ", " + FloatToStr(pis) + ")";
}
// Stores the value without a sign. Whether it is an earning or a deduction comes from the pay
// item's type in KRH_BASE_TVERBAS_REF.
std::string Verba(int e, int c, int ref, int ver, double valor) {
    return "insert into KRHF_EMP_TVERBAFN (BDCODEMP, BDCODCOL, BDREFFN, BDCODVER, BDVALVFN) values (" + S(e) + ", " +
           S(c) + ", " + S(ref) + ", " + S(ver) + ", " + FloatToStr(valor) + ")";
}

// Turns a result into one comparable text per row, walking it from the first row to the end.
// AsString gives decimals with a comma and dates day first, and a null shows as nothing between
// two bars.
std::vector<std::string> Linhas(TDAOFactory* m, const std::vector<std::string>& prCampos) {
    std::vector<std::string> r;
    for (m->First(); !m->Eof(); m->Next()) {
        std::string l;
        // The bar is added once the line has some text, so an empty first field would leave no bar
        // behind. The callers therefore put a code, month or flag first.
        for (const auto& c : prCampos) l += (l.empty() ? "" : "|") + m->FieldByName(c).AsString();
        r.push_back(l);
    }
    return r;
}

}  // namespace

// The tests share one scripted group of companies and compare both the SQL text of each report and
// its rows. Totals are worked out from the script below, so a new payroll, benefit or person there
// changes expected rows in many tests. Tests that need cost-centre splits insert them and take
// them out again.
class RelatoriosColConTest : public DbTest {
protected:
    // GoogleTest calls this once for the class in place of the base method it hides, hence the
    // explicit call to the base setup.
    static void SetUpTestSuite() {
        DbTest::SetUpTestSuite();
        // FGTS is 8 % of its base in each payroll that has one: 240 of 3000, 80 of 1000, 100 of
        // 1250, 160 of 2000. Item keys starting with 9 are kept out of remuneration by the cost
        // report, and the type in the reference table makes an item an earning (0) or a deduction
        // (1).
        Script({
            // Company 2 is a branch of company 1; company 3 stands alone.
            "insert into TEMPRESAS (BDCODEMP, BDNOMEMP) values (1, 'Matriz')",
            "insert into TEMPRESAS (BDCODEMP, BDNOMEMP, BDCODMATRIZ) values (2, 'Filial', 1)",
            "insert into TEMPRESAS (BDCODEMP, BDNOMEMP) values (3, 'Outra')",
            "insert into TEMPRESAS_REF (BDCODEMP, BDREFEMP, BDNOMEMP) values (1, 202001, 'Matriz Ltda')",
            "insert into TEMPRESAS_REF (BDCODEMP, BDREFEMP, BDNOMEMP) values (2, 202001, 'Filial Ltda')",
            "insert into TEMPRESAIMPOSTO (BDCODEMP, BDREFEMP, BDTIPORETENCAO, BDALIQIMPOSTO) values (1, 202001, 1, 1)",
            "insert into TEMPRESAIMPOSTO (BDCODEMP, BDREFEMP, BDTIPORETENCAO, BDALIQIMPOSTO) values (2, 202001, 1, 2)",
            "insert into KRH_BASE_TCLASSE (BDCODCLA, BDDESCCLA) values (4, 'Mensalista')",
            "insert into KRH_BASE_TCLASSE (BDCODCLA, BDDESCCLA) values (2, 'Diretor')",
            // 1 Bruno and 2 Ana employees of company 1 (2 a minor), 3 Carla a contributor, 4 Dora
            // terminated in January 2024; 1 Davi of the branch.
            Contrato(1, 1, 0, "2020-01-10", "1990-05-03", "Bruno"), Contrato(1, 2, 0, "2021-03-01", "2008-01-01", "Ana"),
            Contrato(1, 3, 1, "2021-03-01", "1970-01-01", "Carla"), Contrato(1, 4, 0, "2020-01-10", "1980-01-01", "Dora"),
            Contrato(2, 1, 0, "2020-01-10", "1985-01-01", "Davi"),
            Cadastro(1, 1, "Bruno"), Cadastro(1, 2, "Ana"), Cadastro(1, 3, "Carla"), Cadastro(1, 4, "Dora"),
            Cadastro(2, 1, "Davi"), Classe(1, 1, 4), Classe(1, 2, 4), Classe(1, 3, 2), Classe(1, 4, 4), Classe(2, 1, 4),
            "insert into KRH_EMP_TRESCISAO (BDCODEMP, BDCODCOL, BDDATARESCISAO, BDREFRESCISAO) values "
            "(1, 4, '2024-01-20', 202401)",
            // Pay items: salary, a rounding, a union fee and INSS.
            "insert into KRH_BASE_TVERBAS (BDCODVER, BDDESCVER, BDCLAVER) values (10, 'Salário', '0.001.0.0.001')",
            "insert into KRH_BASE_TVERBAS (BDCODVER, BDDESCVER, BDCLAVER) values (40, 'Arredondamento', "
            "'9.001.0.0.001')",
            "insert into KRH_BASE_TVERBAS (BDCODVER, BDDESCVER, BDCLAVER) values (30, 'Mensalidade sindical', "
            "'0.004.0.0.001')",
            "insert into KRH_BASE_TVERBAS (BDCODVER, BDDESCVER, BDCLAVER) values (20, 'INSS', '9.010.0.0.001')",
            "insert into KRH_BASE_TVERBAS (BDCODVER, BDDESCVER, BDCLAVER) values (50, 'IRRF', '9.010.1.0.001')",
            "insert into KRH_BASE_TVERBAS_REF (BDCODVER, BDREFVER, BDTIPOCODVER) values (50, 202001, 1)",
            "insert into KRH_BASE_TVERBAS_REF (BDCODVER, BDREFVER, BDTIPOCODVER) values (10, 202001, 0)",
            "insert into KRH_BASE_TVERBAS_REF (BDCODVER, BDREFVER, BDTIPOCODVER) values (40, 202001, 0)",
            "insert into KRH_BASE_TVERBAS_REF (BDCODVER, BDREFVER, BDTIPOCODVER) values (30, 202001, 1)",
            "insert into KRH_BASE_TVERBAS_REF (BDCODVER, BDREFVER, BDTIPOCODVER) values (20, 202001, 1)",
            Folha(1, 1, 202401, 240, 3000, 100, 3000), Verba(1, 1, 202401, 10, 3000), Verba(1, 1, 202401, 40, 5),
            Verba(1, 1, 202401, 20, 300), Verba(1, 1, 202401, 30, 30),
            Verba(1, 1, 202401, 50, 100),
            Folha(1, 1, 202402, 240, 3000, 100, 3000), Verba(1, 1, 202402, 10, 3000),
            Folha(1, 2, 202401, 80, 1000, 0, 1000), Verba(1, 2, 202401, 10, 1000),
            Folha(1, 3, 202401, 0, 0, 50, 0), Verba(1, 3, 202401, 10, 5000),
            Folha(1, 4, 202401, 100, 1250, 0, 1250), Verba(1, 4, 202401, 10, 1250),
            Folha(2, 1, 202401, 160, 2000, 20, 2000), Verba(2, 1, 202401, 10, 2000), Verba(2, 1, 202401, 50, 20),
            // Provisions and the health plan of Bruno in January.
            "insert into KRHF_EMP_TPROVISAOFERIAS (BDCODEMP, BDCODCOL, BDREFPFER, BDINIPERAQUISPFER, BDLINHAPFER, "
            "BDTOTPFER) values (1, 1, 202401, '2023-01-10', 0, 333.33)",
            "insert into KRHF_EMP_TPROVISAO13 (BDCODEMP, BDCODCOL, BDREFP13, BDLINHAP13, BDVLR13SALP13, BDFGTSP13, "
            "BDINSSP13) values (1, 1, 202401, 0, 250, 20, 50)",
            "insert into KRH_BASE_TCONVSAUDE (BDCODCONVENIO, BDDESCRICAO, BDRAZAOSOCIAL) values (5, 'Saúde', "
            "'Saúde Boa SA')",
            "insert into KRH_BASE_CONVENIO_OPERADORAS (BDCODPLACONVSAU, BDCODOPERADORA, BDCODCONVENIO, BDDESCRICAO, "
            "BDCODTIPOCONV) values (1, 5, 7, 'Enfermaria', 1)",
            "insert into KRHM_EMP_COPAR_COL (BDCODEMP, BDCODCOL, BDCODPLACONVSAU, BDCODOPERADORA, BDCODCONVENIO, "
            "BDREF, BDVALORMENSALIDADE, BDVALORCOPARCOL) values (1, 1, 1, 5, 7, 202401, 150, 20)",
            "insert into KRHM_EMP_COPAR_COL (BDCODEMP, BDCODCOL, BDCODPLACONVSAU, BDCODOPERADORA, BDCODCONVENIO, "
            "BDREF, BDVALORMENSALIDADE, BDVALORCOPARCOL) values (1, 4, 1, 5, 7, 202401, 90, 0)",
            "insert into KRH_EMP_TDEP (BDCODEMP, BDCODCOL, BDCODDPN) values (1, 1, 1)",
            "insert into KRH_EMP_TDEP_REF (BDCODEMP, BDCODCOL, BDCODDPN, BDREFDPN, BDNOMEDPN) values "
            "(1, 1, 1, 202001, 'Lia')",
            "insert into KRHM_EMP_COPAR_DEP (BDCODEMP, BDCODCOL, BDCODDPN, BDCODPLACONVSAU, BDCODOPERADORA, "
            "BDCODCONVENIO, BDREF, BDVALORMENSALIDADE, BDVALORCOPARDEP) values (1, 1, 1, 1, 5, 7, 202401, 80, 0)",
            // Time tables and the schedule links of Bruno (a repeated table, then a change) and Carla.
            "insert into KRH_BASE_TQH (BDCODPQUA, BDCODQH, BDDESCQH) values (1, 1, 'Comercial')",
            "insert into KRH_BASE_TQH (BDCODPQUA, BDCODQH, BDDESCQH) values (1, 2, 'Noturno')",
            "insert into KRH_EMP_TCOL_VINCDIA (BDCODEMP, BDCODCOL, BDDATACOL, BDCODPQUA, BDCODQH) values "
            "(1, 1, '2023-01-01', 1, 1)",
            "insert into KRH_EMP_TCOL_VINCDIA (BDCODEMP, BDCODCOL, BDDATACOL, BDCODPQUA, BDCODQH) values "
            "(1, 1, '2023-06-01', 1, 1)",
            "insert into KRH_EMP_TCOL_VINCDIA (BDCODEMP, BDCODCOL, BDDATACOL, BDCODPQUA, BDCODQH) values "
            "(1, 1, '2024-01-10', 1, 2)",
            "insert into KRH_EMP_TCOL_VINCDIA (BDCODEMP, BDCODCOL, BDDATACOL, BDCODPQUA, BDCODQH) values "
            "(1, 3, '2023-01-01', 1, 1)",
            // An autonomous worker with a calculated service, and one whose service is not calculated.
            "insert into TTERCEIRO (BDCODTER, BDCGCTER) values (500, '111')",
            "insert into TTERCEIRO (BDCODTER, BDCGCTER) values (501, '222')",
            "insert into TTERCEIRO_REF (BDCODTER, BDREFEMP, BDNOMETER) values (500, 202001, 'Zeca')",
            "insert into TTERCEIRO_REF (BDCODTER, BDREFEMP, BDNOMETER) values (501, 202001, 'Abel')",
            "insert into KRH_BASE_TSERVTERC (BDCODEMP, BDCODTER, BDCODSERV, BDDATASERV, BDVALORSERV, BDREFSERV) values "
            "(1, 500, 1, '2024-01-15', 1000, 202401)",
            "insert into KRH_BASE_TSERVTERC (BDCODEMP, BDCODTER, BDCODSERV, BDDATASERV, BDVALORSERV, BDREFSERV) values "
            "(1, 501, 2, '2024-01-16', 700, 202401)",
            "insert into KRHF_BASE_CALC_TERC (BDCODEMP, BDCODTER, BDCODSERV, BDREFINSSSERV, BDVALORIR) values "
            "(1, 500, 1, 202401, 15)",
            "insert into KRHF_BASE_ITEMS_CALCTERC (BDCODEMP, BDCODTER, BDCODSERV, BDCODVER, BDVALOR) values "
            "(1, 500, 1, 10, 1000)",
            "insert into KRHF_BASE_ITEMS_CALCTERC (BDCODEMP, BDCODTER, BDCODSERV, BDCODVER, BDVALOR) values "
            "(1, 500, 1, 20, 110)",
            "insert into KRHF_EMP_TCOLCON_FGTSGPS (BDCODEMP, BDCODCOL, BDREFCOL, BDCATEGORIACOL, BDCATEGORIAESOCIAL) "
            "values (1, 1, 202001, 1, 101)",
        });
    }

    // Each call gives a new manager owned by its test, so no result or command text carries over
    // between tests.
    std::unique_ptr<TRH_COLCONMGR> Mgr() { return std::unique_ptr<TRH_COLCONMGR>(TRH_COLCONMGR::CreateMgr(nullptr, false, false)); }
};

TEST_F(RelatoriosColConTest, CostReportTextsAndTheirProcedure) {
    auto m = Mgr();
    // "NENHUM" in the third condition keeps the autonomous workers out, so the rows below are
    // employees and contributors alone.
    m->Select_RelatorioCustoColaborador("BDCODEMP in (1, 2)", "", "NENHUM", 202401, 202402, tcTodosFuncionarios,
                                        coAlfabetica, true, false, "", "", "", "");
    // The alphabetical order sorts on BDNOMCOLUPPER, after company, month, branch and cost centre.
    // The last 0 says that the rows are not grouped by head office.
    EXPECT_EQ(m->GetCommandText(),
              "select * from SP_KRH_RELATORIOCUSTOCOL('BDCODEMP in (1, 2)', '', 'NENHUM', '', '', '', 202401, 202402, "
              "1, 1, '', 0) COL ORDER BY BDCODEMP, BDREF, BDCODFILIAL, BDCODTPCC, BDNOMCOLUPPER");
    // Class 9 pay items are no remuneration; FGTS at the payroll's rate on the vacation provision.
    EXPECT_EQ(Linhas(m.get(), {"BDCODEMP", "BDREF", "BDNOMCOL", "BDREMUNERACAO", "BDPROVFER", "BDENCPROVFER",
                               "BDPROV13", "BDENCPROV13", "BDBENIFICIOS", "BDENCREMUNERACAO", "BDTOTAL"}),
              (std::vector<std::string>{"1|202401|Ana|1000|0|0|0|0|0|80|1080",
                                        "1|202401|Bruno|3000|333,33|26,67|250|70|230|240|4150",
                                        "1|202401|Carla|5000|0|0|0|0|0|0|5000", "1|202401|Dora|1250|0|0|0|0|90|100|1440",
                                        "1|202402|Bruno|3000|0|0|0|0|230|240|3470", "2|202401|Davi|2000|0|0|0|0|0|160|2160"}));

    // Grouped by head office: the branch's rows come under company 1, branch 2.
    m->Select_RelatorioCustoColaborador("BDCODEMP in (1, 2)", "BDCODCOL = 1", "NENHUM", 202401, 202401,
                                        tcSomenteAtivos, coCodigo, false, true, "", "", "", "");
    // Active employees and no cost centre give 0, 0 after the months, and the final 1 asks for the
    // grouping by head office. Order by code ends the sort with BDCODCOL.
    EXPECT_EQ(m->GetCommandText(),
              "select * from SP_KRH_RELATORIOCUSTOCOL('BDCODEMP in (1, 2)', 'BDCODCOL = 1', 'NENHUM', '', '', '', "
              "202401, 202401, 0, 0, '', 1) ORDER BY BDCODEMP, BDREF, BDCODFILIAL, BDCODTPCC, BDCODCOL");
    // Bruno and Davi both have code 1 in their own companies. Once grouped, the branch column is
    // what tells them apart.
    EXPECT_EQ(Linhas(m.get(), {"BDCODEMP", "BDCODFILIAL", "BDCODCOL"}),
              (std::vector<std::string>{"1|1|1", "1|2|1"}));

    // Situation and class filters reach the procedure; the autonomous worker comes without "NENHUM".
    m->Select_RelatorioCustoColaborador("BDCODEMP = 1", "", "", 202401, 202401, tcSomenteDemMes, coCodigo, false,
                                        false, "", "", "", "");
    // Dora is the employee terminated in January. The worker, type 1, is listed beside her, so the
    // situation filter does not hold for workers. Abel, whose service has no calculation, is
    // missing.
    EXPECT_EQ(Linhas(m.get(), {"BDTIPOCOL", "BDCODCOL", "BDREMUNERACAO"}),
              (std::vector<std::string>{"0|4|1250", "1|500|1000"}));
    m->Select_RelatorioCustoColaborador("BDCODEMP = 1", "", "NENHUM", 202401, 202401, tcTodosFuncionarios, coCodigo,
                                        false, false, "", "BDCODCLA = 2", "", "");
    // Carla is the one person linked to class 2.
    EXPECT_EQ(Linhas(m.get(), {"BDCODCOL"}), (std::vector<std::string>{"3"}));
}

// By cost centre, an employee whose month is split by percentages changed in the middle of the
// month (60/40 from 01/01, 20/80 from 16/01) has one row per cost centre, each amount shared by the
// centre's part of the month (12,2/31 and 18,8/31) and the rows adding up to his month once.
TEST_F(RelatoriosColConTest, CostReportSharesAnEmployeeByTheCostCentresOfHisMonth) {
    // Writes one line of an employee's split. Type 2 goes with a percentage, and lines sharing a
    // date form one split that holds until the next date.
    auto linha = [](int ordem, int cc, const char* data, int perc) {
        return "insert into KRHF_EMP_TPREPFN (BDCODEMP, BDCODCOL, BDORDEM, BDCODCENTRO, BDCODTPCC, BDDATAENTRADA, "
               "BDTIPO, BDQTDTEMPO) values (1, 1, " + std::to_string(ordem) + ", 1, " + std::to_string(cc) + ", '" +
               data + "', 2, " + std::to_string(perc) + ")";
    };
    // Executa_Script returns an error text, and an empty one means that the script ran.
    ASSERT_EQ(TDAOFactory::Executa_Script({linha(1, 10, "2024-01-01", 60), linha(2, 20, "2024-01-01", 40),
                                           linha(3, 10, "2024-01-16", 20), linha(4, 20, "2024-01-16", 80)}),
              "");
    auto m = Mgr();
    m->Select_RelatorioCustoColaborador("BDCODEMP = 1", "BDCODCOL = 1", "NENHUM", 202401, 202401,
                                        tcTodosFuncionarios, coCodigo, true, false, "", "", "", "");
    // The rows are copied out before the split is deleted, and compared after that. A wrong figure
    // then fails this test without leaving the split in the shared fixture.
    const std::vector<std::string> linhas =
        Linhas(m.get(), {"BDCODTPCC", "BDREMUNERACAO", "BDPROVFER", "BDENCPROVFER", "BDPROV13", "BDENCPROV13",
                         "BDBENIFICIOS", "BDENCREMUNERACAO", "BDTOTAL"});
    ASSERT_EQ(TDAOFactory::Executa_Script({"delete from KRHF_EMP_TPREPFN where BDCODEMP = 1 and BDCODCOL = 1"}), "");
    // Centre 10 holds 15 days at 60 % and 16 days at 20 %: 9 + 3,2 = 12,2 days of 31, and 3000 x
    // 12,2 / 31 = 1180,65. Centre 20 has 6 + 12,8 = 18,8 days, or 1819,35. The two totals, 1633,24
    // and 2516,76, add up to the 4150 of the undivided month.
    EXPECT_EQ(linhas, (std::vector<std::string>{"10|1180,65|131,18|10,5|98,39|27,55|90,52|94,45|1633,24",
                                                "20|1819,35|202,15|16,17|151,61|42,45|139,48|145,55|2516,76"}));
}

// Filtered by a cost centre, the report lists every employee with a share of that centre in the
// month's split, with that share alone, by cost centre or not: Bruno in 10 until 20/01 and in 20
// after (20/31 and 11/31), Ana in 20 and in 10 from 21/01, Carla split 60/40 and then 20/80 from
// 16/01 (12,2/31 and 18,8/31: the split's 39,3549 % and 60,6451 %); Dora, never allocated, has the
// company (centre 0). The two centres' runs add up to the unfiltered month, once.
TEST_F(RelatoriosColConTest, CostReportFilteredByACostCentreGivesThatCentresShares) {
    // Type and quantity are passed as text so that they can be null. A line without a percentage
    // puts the employee wholly in that centre from its date on.
    auto linha = [](int col, int ordem, int cc, const char* data, const char* tipo, const char* qtd) {
        return "insert into KRHF_EMP_TPREPFN (BDCODEMP, BDCODCOL, BDORDEM, BDCODCENTRO, BDCODTPCC, BDDATAENTRADA, "
               "BDTIPO, BDQTDTEMPO) values (1, " + std::to_string(col) + ", " + std::to_string(ordem) + ", 1, " +
               std::to_string(cc) + ", '" + data + "', " + tipo + ", " + qtd + ")";
    };
    ASSERT_EQ(TDAOFactory::Executa_Script(
                  {linha(1, 1, 10, "2024-01-01", "null", "null"), linha(1, 2, 20, "2024-01-21", "null", "null"),
                   linha(2, 1, 20, "2023-12-01", "null", "null"), linha(2, 2, 10, "2024-01-21", "null", "null"),
                   linha(3, 1, 10, "2024-01-01", "2", "60"), linha(3, 2, 20, "2024-01-01", "2", "40"),
                   linha(3, 3, 10, "2024-01-16", "2", "20"), linha(3, 4, 20, "2024-01-16", "2", "80")}),
              "");
    // One run of the report with its filter and the rows it must give.
    struct Caso {
        const char* filtro;
        // When false the cost-centre column comes out as 0, but a filter still cuts the amounts
        // down to the chosen centre's share.
        bool porCC;
        std::vector<std::string> linhas;  // BDCODCOL|BDCODTPCC|BDREMUNERACAO|BDENCREMUNERACAO|BDTOTAL
    };
    // Bruno spends 20 of 31 days in centre 10: 3000 x 20/31 = 1935,48, charges 154,84, total 4150
    // x 20/31 = 2677,42. Ana has the last 11 days: 1000 x 11/31 = 354,84. Carla's share uses the
    // percentage with four decimals, 5000 x 39,3549 % = 1967,745, shown as 1967,75, and centre 20
    // takes the 3032,25 that completes 5000. Both centres together give whole amounts again.
    const std::vector<Caso> casos = {
        {"BDCODTPCC = 10", true, {"1|10|1935,48|154,84|2677,42", "2|10|354,84|28,39|383,23", "3|10|1967,75|0|1967,75"}},
        {"BDCODTPCC = 10", false, {"1|0|1935,48|154,84|2677,42", "2|0|354,84|28,39|383,23", "3|0|1967,75|0|1967,75"}},
        {"bdcodtpcc = 20", true, {"1|20|1064,52|85,16|1472,58", "2|20|645,16|51,61|696,77", "3|20|3032,25|0|3032,25"}},
        {"COL.BDCODTPCC = 20", false,
         {"1|0|1064,52|85,16|1472,58", "2|0|645,16|51,61|696,77", "3|0|3032,25|0|3032,25"}},
        {"BDCODTPCC in (10, 20)", false, {"1|0|3000|240|4150", "2|0|1000|80|1080", "3|0|5000|0|5000"}},
        {"BDCODTPCC = 0", true, {"4|0|1250|100|1440"}},
        {"BDCODTPCC = 30", true, {}},
        {"", true,
         {"4|0|1250|100|1440", "1|10|1935,48|154,84|2677,42", "2|10|354,84|28,39|383,23", "3|10|1967,75|0|1967,75",
          "1|20|1064,52|85,16|1472,58", "2|20|645,16|51,61|696,77", "3|20|3032,25|0|3032,25"}},
        {"", false, {"1|0|3000|240|4150", "2|0|1000|80|1080", "3|0|5000|0|5000", "4|0|1250|100|1440"}},
    };
    auto m = Mgr();
    std::vector<std::vector<std::string>> obtidas;
    // The runs are only collected here. They are compared after the inserted splits are gone, so
    // that a mismatch cannot leave them behind.
    for (const auto& c : casos) {
        // The filters come in different forms, lower case, with a COL prefix or as a list, and
        // each must select the same shares.
        m->Select_RelatorioCustoColaborador("BDCODEMP = 1", "", "NENHUM", 202401, 202401, tcTodosFuncionarios,
                                            coCodigo, c.porCC, false, c.filtro, "", "", "");
        obtidas.push_back(
            Linhas(m.get(), {"BDCODCOL", "BDCODTPCC", "BDREMUNERACAO", "BDENCREMUNERACAO", "BDTOTAL"}));
    }
    // The chart filtered on a centre sums that centre's shares.
    m->Select_RelatorioCustoColaboradorGraf("BDCODEMP = 1", "", "NENHUM", 202401, 202401, tcTodosFuncionarios,
                                            "BDCODTPCC = 10", "", "", "", true, false);
    const std::vector<std::string> grafico = Linhas(m.get(), {"BDREF2", "BDREMUNERACAO", "BDENCARGOS"});
    // An autonomous worker comes under the cost centre of his service, by cost centre or not.
    ASSERT_EQ(TDAOFactory::Executa_Script({"update KRH_BASE_TSERVTERC set BDCODCENTRO = 1, BDCODTPCC = 10 where "
                                           "BDCODTER = 500"}),
              "");
    m->Select_RelatorioCustoColaborador("BDCODEMP = 1", "", "", 202401, 202401, tcTodosFuncionarios, coCodigo, false,
                                        false, "BDCODTPCC = 10", "", "", "");
    // The service is assigned to centre 10 as a whole, so Zeca comes with his full 1000 while the
    // employees beside him come with shares.
    const std::vector<std::string> comAutonomo = Linhas(m.get(), {"BDTIPOCOL", "BDCODCOL", "BDCODTPCC", "BDTOTAL"});
    // Puts the fixture back: the splits of the three employees go, and the service loses the cost
    // centre it was given above.
    ASSERT_EQ(TDAOFactory::Executa_Script(
                  {"delete from KRHF_EMP_TPREPFN where BDCODEMP = 1 and BDCODCOL in (1, 2, 3)",
                   "update KRH_BASE_TSERVTERC set BDCODCENTRO = null, BDCODTPCC = null where BDCODTER = 500"}),
              "");
    // The index pairs each stored result with its case, so both lists must keep the same order.
    for (size_t i = 0; i < casos.size(); ++i) {
        SCOPED_TRACE(std::string(casos[i].filtro) + (casos[i].porCC ? " por centro de custo" : ""));
        EXPECT_EQ(obtidas[i], casos[i].linhas);
    }
    // Remuneration is 1935,48 + 354,84 + 1967,75 = 4258,07. Charges also count those on
    // provisions: 154,84 + 28,39 on pay, and Bruno's 20/31 of 26,67 and of 70, which are 17,21 and
    // 45,16, giving 245,6.
    EXPECT_EQ(grafico, (std::vector<std::string>{"202401|4258,07|245,6"}));
    // Not split by cost centre, so the centre column is 0 in each row, the worker's included.
    EXPECT_EQ(comAutonomo,
              (std::vector<std::string>{"0|1|0|2677,42", "0|2|0|383,23", "0|3|0|1967,75", "1|500|0|1000"}));
}

// The chart sums the cost report by company and month, and the provisions report lists the
// provision amounts alone. Both are checked against the amounts of the cost report.
TEST_F(RelatoriosColConTest, CostChartAndProvisions) {
    auto m = Mgr();
    // Without a chart: the chart's columns and index, no rows.
    m->Select_RelatorioCustoColaboradorGraf("BDCODEMP = 1", "", "NENHUM", 202401, 202402, tcTodosFuncionarios, "", "",
                                            "", "", false, false);
    EXPECT_TRUE(m->IsEmpty());
    // The index uses BDREF2, the yyyymm number, and not the displayed month: as text, 01/2025
    // would sort before 02/2024.
    EXPECT_EQ(m->GetIndexFieldNamesProperty(), "BDCODEMP;BDREF2");
    // The columns have to be there even with no rows, so each one is looked up by name.
    for (const char* c : {"BDCODEMP", "BDREF", "BDREF2", "BDREMUNERACAO", "BDPROV13", "BDPROVFER", "BDBENIFICIOS",
                          "BDENCARGOS"})
        EXPECT_TRUE(m->TemCampo(c)) << c;

    m->Select_RelatorioCustoColaboradorGraf("BDCODEMP = 1", "", "NENHUM", 202401, 202402, tcTodosFuncionarios, "", "",
                                            "", "", true, false);
    // BDREF is rebuilt as a label from the month number: 202401 gives 01 and 2024, so 01/2024.
    // BDREF2 keeps the number. The charges column adds those on pay to those on both provisions.
    EXPECT_EQ(m->GetCommandText(),
              "select BDCODEMP, SUBSTRING(BDREF FROM 5 FOR 2)||'/'||SUBSTRING(BDREF FROM 1 FOR 4) BDREF, BDREF BDREF2, "
              "SUM(BDREMUNERACAO) BDREMUNERACAO, SUM(BDPROV13) BDPROV13, SUM(BDPROVFER) BDPROVFER, SUM(BDBENIFICIOS) "
              "BDBENIFICIOS, SUM(BDENCREMUNERACAO + BDENCPROV13 + BDENCPROVFER) BDENCARGOS from "
              "SP_KRH_RELATORIOCUSTOCOL('BDCODEMP = 1', '', 'NENHUM', '', '', '', 202401, 202402, 1, 0, '',0) group by "
              "BDCODEMP, BDREF, BDREF2 ");
    // January's pay is 1000 + 3000 + 5000 + 1250 = 10250. Charges are 80 + 240 + 100 on pay, plus
    // 26,67 and 70 on Bruno's provisions, 516,67 in all. In February Bruno alone has a payroll.
    EXPECT_EQ(Linhas(m.get(), {"BDCODEMP", "BDREF", "BDREF2", "BDREMUNERACAO", "BDENCARGOS"}),
              (std::vector<std::string>{"1|01/2024|202401|10250|516,67", "1|02/2024|202402|3000|240"}));

    m->Select_RelatorioCustoColaboradorProvisoes("bdcodemp = 1", "BDCODCOL in (1, 2)", 202401, 202402,
                                                 tcTodosFuncionarios, false, "", "", "", "");
    // Both conditions are rewritten in upper case with the COL prefix, whereas the cost report
    // passes them on as given.
    EXPECT_EQ(m->GetCommandText(),
              "select * from SP_KRH_RELATORIOCUSTOCOL_PROV('COL.BDCODEMP = 1', 'COL.BDCODCOL IN (1, 2)', 202401, "
              "202402, 1, 0, '', '', '', '') order by BDCODEMP, BDCODCOL, BDREFFN");
    // 333,33 and 250, with their charges 26,67 and 70, add up to 680. Ana is in the filter too but
    // has no provision, and neither does February, so one row is left.
    EXPECT_EQ(Linhas(m.get(), {"BDCODCOL", "BDREFFN", "BDPROVFER", "BDPROV13", "BDTOTALPROV"}),
              (std::vector<std::string>{"1|202401|333,33|250|680"}));
}

// This report takes a single month and completes the procedure's rows with an IRRF amount from
// another report.
TEST_F(RelatoriosColConTest, CostReportOfTheConfigurableEngine) {
    auto m = Mgr();
    // The third condition is "NENHUM" here, so the four rows below are employees and a
    // contributor, sorted by name.
    m->Select_RelatorioCustoColaborador_7186("BDCODEMP = 1", "", "NENHUM", 202401, tcTodosFuncionarios, coAlfabetica,
                                             "", "", "", "", true, false);
    EXPECT_EQ(m->GetCommandText(),
              "select * from SP_KRH_RELATORIOCUSTOCOL_7186('BDCODEMP = 1', '', 'NENHUM', '', '', '', 202401, 1, '', "
              "1, 0) COL  ORDER BY COL.BDNOMCOL");
    // The IRRF withheld comes from the IRRF bases report of the month, in memory: nothing is pending,
    // and the result is back on its first row.
    EXPECT_EQ(m->RecNo(), 1);
    // The IRRF amounts are filled into the loaded rows, and this checks that doing so leaves no
    // change waiting to be written.
    EXPECT_EQ(m->PendingCount(), 0);
    // The totals equal those of the cost report for January. Bruno's 100 matches his IRRF pay
    // item; the other three have no such item and show 0.
    EXPECT_EQ(Linhas(m.get(), {"BDCODCOL", "BDCPFCOL", "BDTOTAL", "BDVALORIRRF"}),
              (std::vector<std::string>{"2|102|1080|0", "1|101|4150|100", "3|103|5000|0", "4|104|1440|0"}));

    // "NENHUM" as the employee condition asks the IRRF report for no employees.
    m->Select_RelatorioCustoColaborador_7186("BDCODEMP = 1", "NENHUM", "", 202401, tcTodosFuncionarios, coCodigo, "",
                                             "", "", "", false, false);
    // The worker has no CPF in this result, which is why two bars stand together, and his IRRF is
    // 0 even though his service has 15 stored.
    EXPECT_EQ(Linhas(m.get(), {"BDTIPOCOL", "BDCODCOL", "BDCPFCOL", "BDVALORIRRF"}),
              (std::vector<std::string>{"1|500||0"}));
}

TEST_F(RelatoriosColConTest, ConfigurableReportWithCategories) {
    auto m = Mgr();
    // ttaCCustoSetor puts cost centre and sector into the sort, ahead of the employee code.
    m->Select_RelatorioConfiguravelColaborador("BDCODEMP = 1", "", "", 202401, 202401, tcSomenteAtivos, coCodigo, "",
                                               "", "", "", "", ttaCCustoSetor, false);
    // The category is the one of the latest month not after 202401, picked by a subquery in
    // descending order. The outer join keeps people who have no category, and the test on
    // BDTIPOCOL sits in the join, not in the WHERE, so that workers stay in the result without
    // one.
    EXPECT_EQ(m->GetCommandText(),
              "select COL.*, FGT.BDCATEGORIACOL, FGT.BDCATEGORIAESOCIAL  from SP_KRH_RELATORIOCONFIGURAVELCOL("
              "'BDCODEMP = 1', '', '', '', '', '', 202401, 202401, 0, 1, '', 1, '', 0) COL  LEFT OUTER JOIN "
              "KRHF_EMP_TCOLCON_FGTSGPS FGT ON COL.BDCODEMP = FGT.BDCODEMP  and COL.BDCODCOL = FGT.BDCODCOL  and "
              "FGT.BDREFCOL = (select first 1 x.BDREFCOL from KRHF_EMP_TCOLCON_FGTSGPS x where x.BDCODEMP = "
              "COL.BDCODEMP and x.BDCODCOL = COL.BDCODCOL AND x.BDREFCOL <= 202401 order by x.BDREFCOL desc)  and "
              "COL.BDTIPOCOL = 0  WHERE COL.BDREF <= 202401 ORDER BY COL.BDCODEMP, COL.BDREF, BDCODTPCC, "
              "BDCODSETOR,   COL.BDCODCOL");
    // Dora terminated in January is still active in it; the worker's code takes no employee's category.
    EXPECT_EQ(Linhas(m.get(), {"BDTIPOCOL", "BDCODCOL", "BDNOMCOL", "BDDESCCLA", "BDCATEGORIAESOCIAL"}),
              (std::vector<std::string>{"0|1|Bruno|Mensalista|101", "0|2|Ana|Mensalista|", "0|3|Carla|Diretor|",
                                        "0|4|Dora|Mensalista|", "1|500|Zeca||"}));
}

// The last two flags are returned as columns on each row, to be read by the report's layout; they
// do not change which rows are chosen.
TEST_F(RelatoriosColConTest, HealthPlanReport) {
    auto m = Mgr();
    // With no company given, the employee condition is dropped as well: both become null, and Dora
    // appears below although code 1 was asked for. The texts x, y and z leave no trace in the
    // statement.
    m->Select_RelatorioPlanoSaudeColaborador("", "BDCODCOL = 1", 202401, tcTodosFuncionarios, coCodigo, "x", "y", "z",
                                             "", true, false);
    EXPECT_EQ(m->GetCommandText(), "select 1 as PRDETALHARTOTALIZADORES, 0 as PRQUEBRAROPERADORA, REL.* from "
                                   "SP_KRH_RELATORIOPLANOSAUDE_NOVO(null,null,202401,null, 0, 'codigo') REL ");
    // BDTIPO 0 is the employee and 1 a dependant. Bruno's line is his fee plus his own share, 150
    // + 20 = 170; Lia's is her fee of 80.
    EXPECT_EQ(Linhas(m.get(), {"PRDETALHARTOTALIZADORES", "BDCODCOL", "BDTIPO", "BDNOMEDPN", "BDNOMEOPERADORA",
                               "BDDESCCONVENIO", "BDVALORTOTAL"}),
              (std::vector<std::string>{"1|1|0||Saúde Boa SA|Enfermaria|170", "1|1|1|Lia|Saúde Boa SA|Enfermaria|80",
                                        "1|4|0||Saúde Boa SA|Enfermaria|90"}));

    m->Select_RelatorioPlanoSaudeColaborador("BDCODEMP = 1", "BDCODCOL = 4", 202401, tcSomenteDemitidos, coAlfabetica,
                                             "", "", "", "BDCODTIPOCONV = 1", false, true);
    // With a company given, both conditions are passed with the COL prefix, and the plan condition
    // gets OPSAU. Terminated employees are situation 2.
    EXPECT_EQ(m->GetCommandText(),
              "select 0 as PRDETALHARTOTALIZADORES, 1 as PRQUEBRAROPERADORA, REL.* from SP_KRH_RELATORIOPLANOSAUDE_NOVO("
              "'COL.BDCODEMP = 1','COL.BDCODCOL = 4',202401,'OPSAU.BDCODTIPOCONV = 1', 2, 'alfabetica') REL ");
    EXPECT_EQ(Linhas(m.get(), {"BDCODCOL"}), (std::vector<std::string>{"4"}));
    m->Select_RelatorioPlanoSaudeColaborador("BDCODEMP = 1", "", 202401, tcSomenteAtivos, coCodigo, "", "", "", "",
                                             false, false);
    // Code 1 comes twice, for Bruno and for his dependant. Dora left on 20/01 and still counts as
    // active in that month.
    EXPECT_EQ(Linhas(m.get(), {"BDCODCOL"}), (std::vector<std::string>{"1", "1", "4"}));

    // A situation the report does not know is refused before any SQL, by name.
    const std::string wAntes = m->GetCommandText();
    // A try block instead of EXPECT_THROW, because the message is checked too: it has to name the
    // situation that was refused.
    try {
        m->Select_RelatorioPlanoSaudeColaborador("", "", 202401, tcSomenteAdmMes, coCodigo, "", "", "", "", false,
                                                 false);
        // Reached when the call did not throw. Without this line the test would pass in that case.
        ADD_FAILURE() << "aceitou a situação";
    } catch (const Exception& e) {
        EXPECT_EQ(std::string(e.what()),
                  "Situação de colaboradores não disponível no relatório de plano de saúde: Somente admitidos no mês.");
    }
    // The command text is still that of the previous report, which shows that the refusal came
    // before a new statement was set.
    EXPECT_EQ(m->GetCommandText(), wAntes);
}

// The history marks each schedule row as a change or not, and the flag in the last argument can
// reduce the report to changes.
TEST_F(RelatoriosColConTest, ScheduleHistory) {
    auto m = Mgr();
    m->Select_RelatorioHistoricoHorarios("BDCODEMP = 1", "", "Código", "01/31/2024", "", "01/31/2024",
                                         EncodeDate(2024, 1, 15), false, tcTodosFuncionarios, "0");
    // With no start date the period is open at the beginning, bddatacol <= the end. Classes 2 and
    // 3 are excluded in the WHERE, and the cost-centre columns are filled with constants so that
    // the result has the same columns either way.
    EXPECT_EQ(m->GetCommandText(),
              "select REG.*, REF.BDCODCLA, 0 as BDCODCENTRO, '' as BDNOMCTA, 0 as BDQUEBRACC from "
              "SP_FICHA_REGISTROS_HORARIOS('T.BDCODEMP = 1',null ,'01/31/2024', 1, 0, 0) REG join "
              "VW_COLABORADORES_REF_ATUAL REF on REF.BDCODEMP = REG.BDCODEMP and REF.BDCODCOL = REG.BDCODCOL  where "
              "REF.BDCODCLA not in (2, 3)  and REG.bddatacol  <= '01/31/2024' order by REG.BDCODEMP,  REG.BDCODCOL, "
              "REG.BDDATACOL ");
    // Carla (class 2) is left out; Bruno's repeated table is no change.
    EXPECT_EQ(Linhas(m.get(), {"BDCODCOL", "BDDATACOL", "BDDESCQH", "BDALTERACAO"}),
              (std::vector<std::string>{"1|01/01/2023|Comercial|1", "1|01/06/2023|Comercial|0",
                                        "1|10/01/2024|Noturno|1"}));

    // Without a company: null for both conditions; only changes, in the period, with cost centres and
    // the situation of the month.
    m->Select_RelatorioHistoricoHorarios("", "BDCODCOL = 1", "Nome", "1/31/2024", "02/01/2023", "1/31/2024",
                                         EncodeDate(2024, 1, 15), true, tcSomenteAtivos, "1");
    const std::string t = m->GetCommandText();
    // The end date was given as 1/31/2024 and comes out as 01/31/2024, so dates are read and
    // written again, not copied. The final 1 is the request for changes alone.
    EXPECT_NE(t.find("from SP_FICHA_REGISTROS_HORARIOS(null, null, '01/31/2024', 1, 0, 1) REG "), std::string::npos);
    EXPECT_NE(t.find("left outer join SP_KRH_CC_DATA(REG.BDCODEMP, REG.BDCODCOL, '01/31/2024') CODCC on "),
              std::string::npos);
    // The date of 15 January stands for its whole month: the active employees are those of 01/01
    // to 31/01.
    EXPECT_NE(t.find(" join SP_SOMENTE_ATIVOS('01/01/2024', '01/31/2024')  Y on (Y.BDCODEMP = REG.BDCODEMP and "
                     "Y.BDCODCOL = REG.BDCODCOL) "),
              std::string::npos)
        << t;
    // With both dates the period is a BETWEEN, and the cost centre is sorted before the name so
    // that the rows of one centre stay together.
    EXPECT_NE(t.find(" and REG.bddatacol  between '02/01/2023' and '01/31/2024' order by REG.BDCODEMP,  "
                     "CC.BDCODCENTRO,  REG.BDNOMCOL, REG.BDDATACOL "),
              std::string::npos);
    // Of Bruno's three rows, the one of 01/01/2023 lies before the period and the one of
    // 01/06/2023 repeats the same table. The change of 10/01/2024 remains.
    EXPECT_EQ(Linhas(m.get(), {"BDCODEMP", "BDCODCOL", "BDDESCQH", "BDQUEBRACC"}),
              (std::vector<std::string>{"1|1|Noturno|1"}));

    // A change flag or a date that is not one is refused before any SQL.
    const std::string wAntes = m->GetCommandText();
    // Each pair is a change flag and a date. 31/01/2024 is refused because dates are read month
    // first and there is no month 31.
    for (const auto& c : std::vector<std::vector<std::string>>{{"1 or 1=1", "01/31/2024"}, {"0", "31/01/2024"},
                                                               {"0", "01/31/2024') --"}}) {
        SCOPED_TRACE(c[0] + " " + c[1]);
        EXPECT_THROW(m->Select_RelatorioHistoricoHorarios("", "", "Código", c[1], "", "01/31/2024",
                                                          EncodeDate(2024, 1, 15), false, tcTodosFuncionarios, c[0]),
                     EConvertError);
        // The text stays that of the earlier report after each refusal.
        EXPECT_EQ(m->GetCommandText(), wAntes);
    }
}

TEST_F(RelatoriosColConTest, MonthlyFollowUp) {
    auto m = Mgr();
    // The condition names company 1, but its branch has a row of its own in the result.
    m->Select_RelatorioAcompanhamento("BDCODEMP = 1", 202401, 202401, true, false);
    EXPECT_EQ(m->GetCommandText(),
              "select  * from SP_KRHF_REL_ACOMPANHAMENTO('BDCODEMP = 1', 202401, 202401, 1, 0) order by BDCODEMP");
    // Company 1: salaries 3005 + 1250 = 4255, with Ana's 1000 apart as a minor and Carla's 5000
    // apart as a contributor. Deductions are 300 + 30 + 100 = 430, so the net is 10255 - 430 =
    // 9825. PIS is 1 % of 5250, or 52,5. The branch has 2000 - 20 = 1980 and PIS at 2 %, or 40.
    EXPECT_EQ(Linhas(m.get(), {"BDCODEMP", "BDCODMATRIZ", "BDNOMEMP", "BDTOTSAL", "BDTOTSALMENOR", "BDTOTSALPRO",
                               "BDTOTDESC", "BDTOTARRED", "BDMENSSALSIND", "BDLIQUIDO", "BDFGTS", "BDFGTSMENOR",
                               "BDIRRFCOL", "BDIRRFPRO", "BDTOTSALSERV", "BDTOTDESCSERV", "BDIRRFSERV", "BDVALORPIS",
                               "BDADMISSOES", "BDRESCISOES", "BDATIVOSMESANT"}),
              (std::vector<std::string>{
                  "1|1|Matriz Ltda|4255|1000|5000|430|5|30|9825|340|80|100|50|1000|110|15|52,5|0|1|4",
                  "2|2|Filial Ltda|2000|0|0|20|0|0|1980|160|0|20|0|0|0|0|40|0|0|1"}));

    // Grouped by head office: one row per head office and month, amounts summed, the largest PIS rate.
    m->Select_RelatorioAcompanhamento("BDCODEMP = 1", 202401, 202402, true, true);
    const std::string t = m->GetCommandText();
    // rfind with position 0 looks for the text at the very start, so the result 0 means that the
    // statement begins with it.
    EXPECT_EQ(t.rfind("select BDCODMATRIZ BDCODEMP, BDCOMPETENCIA, BDDATABASEEMP, BDTRIBUTACAO, BDNOMEMP, "
                      "MAX(BDDATAMESANT) BDDATAMESANT, MAX(BDULTDIAMES) BDULTDIAMES, MAX(BDPERCPIS) BDPERCPIS, "
                      "SUM(BDTOTSAL) BDTOTSAL, SUM(BDTOTSALMENOR) BDTOTSALMENOR, ", 0),
              0u);
    // The grouping columns include the company name and tax regime, so months in which these
    // differ would come as separate rows.
    EXPECT_NE(t.find(", SUM(BDTOTSAL13) BDTOTSAL13 from SP_KRHF_REL_ACOMPANHAMENTO('BDCODEMP = 1', 202401, 202402, "
                     "1, 1) group by BDCODMATRIZ, BDCOMPETENCIA, BDDATABASEEMP, BDTRIBUTACAO, BDNOMEMP order by "
                     "BDCODEMP"),
              std::string::npos);
}

TEST_F(RelatoriosColConTest, AutonomousServices) {
    auto m = Mgr();
    // The first call has a worker condition and no company; the later ones have a company and no
    // worker.
    m->Select_RelServicosAutonomos("", "BDCODTER = 500", 202401, 202401, false, coCodigo, false);
    const std::string t = m->GetCommandText();
    // The worker condition narrows the register subquery, joined with " and ".
    EXPECT_NE(t.find("join ( select BDCODTER, MAX(BDREFEMP) BDREFTER from TTERCEIRO_REF where BDREFEMP <= 202401 and "
                     "BDCODTER = 500 group by BDCODTER ) TERC on (TERC.BDCODTER = SERV.BDCODTER) "),
              std::string::npos)
        << t;
    // The months become a range of service dates, from the first day of the first month to the
    // last day of the last.
    EXPECT_NE(t.find("where SERV.BDDATASERV between '01/01/2024' and '01/31/2024' ) "), std::string::npos);
    EXPECT_NE(t.find(" order by BDCODEMP, BDREFSERV, BDDATASERV, BDCODTER"), std::string::npos);
    // Zeca's service has a row among the calculated ones, which the report shows as Sim.
    EXPECT_EQ(Linhas(m.get(), {"BDCODTER", "BDNOMETER", "BDTEMCALCULO"}), (std::vector<std::string>{"500|Zeca|Sim"}));

    m->Select_RelServicosAutonomos("BDCODEMP = 1", "", 202401, 202401, false, coAlfabetica, true);
    // Both services are listed, Abel's with Não because nothing was calculated for it. Zeca's
    // service is of 15/01 and Abel's of 16/01; sorted by name alone, Abel would come first.
    EXPECT_EQ(Linhas(m.get(), {"BDCODTER", "BDTEMCALCULO"}), (std::vector<std::string>{"500|Sim", "501|Não"}));
    m->Select_RelServicosAutonomos("BDCODEMP = 1", "", 202401, 202401, true, coCodigo, false);
    // Asking for calculated services alone adds a test that the joined calculation exists, and
    // Abel's service drops out.
    EXPECT_NE(m->GetCommandText().find(" and SERV.BDCODEMP = 1 and CT.BDCODSERV is not null) "), std::string::npos);
    EXPECT_EQ(Linhas(m.get(), {"BDCODTER"}), (std::vector<std::string>{"500"}));
}

// The statements call the procedures directly and not through the builders, so the refusal has to
// come from the procedures themselves.
TEST_F(RelatoriosColConTest, ProceduresRefuseConditionsThatAreNoCodeConditions) {
    std::unique_ptr<TSQLMGR> q(TSQLMGR::CreateMgr(nullptr));
    // The text carries its own outer quotes and is placed straight into an argument list. It
    // starts as a valid code condition, so checking the beginning would not be enough to refuse
    // it.
    const std::string wMau = "'BDCODEMP = 1 union select rdb$relation_name from rdb$relations'";
    // The condition is put into a different argument from one procedure to the next, company,
    // employee, class or plan, while the other arguments stay valid.
    const std::vector<std::string> textos = {
        "select * from SP_KRH_RELATORIOCUSTOCOL(" + wMau + ", '', '', '', '', '', 202401, 202401, 1, 0, '', 0)",
        "select * from SP_KRH_RELATORIOCUSTOCOL_PROV('', " + wMau + ", 202401, 202401, 1, 0, '', '', '', '')",
        "select * from SP_KRH_RELATORIOCUSTOCOL_7186('', '', '', '', '', " + wMau + ", 202401, 1, '', 0, 0)",
        "select * from SP_KRH_RELATORIOCONFIGURAVELCOL('', '', '', '', '', '', 202401, 202401, 1, 0, '', 0, " + wMau +
            ", 0)",
        "select * from SP_KRH_RELATORIOPLANOSAUDE_NOVO(null, null, 202401, " + wMau + ", 0, 'codigo')",
        "select * from SP_KRHF_REL_ACOMPANHAMENTO(" + wMau + ", 202401, 202401, 0, 0)",
        "select * from SP_FICHA_REGISTROS_HORARIOS(null, " + wMau + ", '01/31/2024', 1, 0, 0)",
    };
    for (const auto& t : textos) {
        SCOPED_TRACE(t);
        try {
            q->CommandText(t, 0);
            ADD_FAILURE() << "aceitou o filtro";
        } catch (const Exception& e) {
            // The message is checked because any other SQL error, such as a wrong number of
            // arguments, would also throw and make the test pass for another reason.
            EXPECT_NE(std::string(e.what()).find("Filtro de empresa ou colaborador recusado"), std::string::npos)
                << e.what();
        }
    }
}

// With the debug mode on, the builders write their SQL into a directory, and the file names found
// there are compared with a fixed list.
TEST_F(RelatoriosColConTest, DebugDumpsUnderTheirNames) {
    namespace fs = std::filesystem;
    // The process number in the name keeps two test runs on one machine out of each other's
    // directory.
    const fs::path dir = fs::temp_directory_path() / ("ondrel-relcol-debug-" + std::to_string(::getpid()));
    // A directory left by an earlier run with the same number would add its files to the list, so
    // it goes first.
    fs::remove_all(dir);
    // The debug mode is a global setting of the program, not of one manager, so it has to be
    // switched on before the builders run.
    SetProjectDebug(true, dir.string());
    auto m = Mgr();
    m->Select_RelatorioCustoColaborador("BDCODEMP = 1", "", "NENHUM", 202401, 202401, tcTodosFuncionarios, coCodigo,
                                        false, false, "", "", "", "");
    m->Select_RelatorioCustoColaboradorGraf("BDCODEMP = 1", "", "NENHUM", 202401, 202401, tcTodosFuncionarios, "", "",
                                            "", "", true, false);
    m->Select_RelatorioCustoColaboradorProvisoes("BDCODEMP = 1", "", 202401, 202401, tcTodosFuncionarios, false, "",
                                                 "", "", "");
    m->Select_RelatorioCustoColaborador_7186("BDCODEMP = 1", "", "NENHUM", 202401, tcTodosFuncionarios, coCodigo, "",
                                             "", "", "", false, false);
    m->Select_RelatorioConfiguravelColaborador("BDCODEMP = 1", "", "", 202401, 202401, tcTodosFuncionarios, coCodigo,
                                               "", "", "", "", "", ttaEmpresa, false);
    m->Select_RelatorioPlanoSaudeColaborador("", "", 202401, tcTodosFuncionarios, coCodigo, "", "", "", "", false,
                                             false);
    m->Select_RelatorioHistoricoHorarios("", "", "Código", "01/31/2024", "", "01/31/2024", EncodeDate(2024, 1, 15),
                                         false, tcTodosFuncionarios, "0");
    m->Select_RelatorioAcompanhamento("", 202401, 202401, false, false);
    m->Select_RelServicosAutonomos("", "", 202401, 202401, false, coCodigo, false);
    // Switched off before the checks, so that a mismatch below does not leave later tests writing
    // dumps.
    SetProjectDebug(false);
    // relanual.sql: the IRRF bases report that the configurable engine's cost report asks.
    std::vector<std::string> wArquivos;
    for (const auto& e : fs::directory_iterator(dir)) wArquivos.push_back(e.path().filename().string());
    // The directory is read in no particular order, so the names are sorted before comparing.
    // Upper case sorts before lower case, which puts relanual.sql last.
    std::sort(wArquivos.begin(), wArquivos.end());
    // Nine builders ran and seven files are expected. The chart, the provisions and the monthly
    // follow-up have no file name of their own in the list, and relanual.sql comes on top of the
    // other six.
    EXPECT_EQ(wArquivos, (std::vector<std::string>{"RelCustoColaborador.sql", "RelCustoColaborador_7186.sql",
                                                   "RelServicosAutonomos.sql", "RelatorioConfiguravelCol.sql",
                                                   "RelatorioHistoricoHorarios.sql", "RelatorioPlanoSaudeNovo.sql",
                                                   "relanual.sql"}));
    fs::remove_all(dir);
}
