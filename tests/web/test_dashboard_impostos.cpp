// The total-taxes indicator on a small fixture: the reduction percentages of the employer's INSS
// and RAT, the other entities' rates around the provisional measure 932, the FGTS split by the
// GRRF paid in the month, the empty texts, a computed value's text, a run that saves only
// positive values, and each company's own income tax whatever the workstation's company.
#include <gtest/gtest.h>

#include <algorithm>

#include "framework/SysUtils.h"
#include "framework/uEdits_QEV.h"
#include "framework/uObjectDAO.h"
#include "support/Roteiro.h"
#include "support/TestDatabase.h"
#include "web/uClassDashboard_Folha.h"

using namespace ondrel;
using namespace ondrel::test;

namespace {

// Fixture shared by the tests below. Its parameters and payroll rows are loaded once for the
// suite, while the TearDown here empties just the four output tables. A test that changes
// parameters for company 4 or 5 therefore has to undo that itself, or the expected amounts of the
// other tests shift.
class DashboardImpostosTest : public DbTest {
protected:
    // Company 4 has BDSIMPLESGPS 1 with monthly revenue rows, company 5 has BDSIMPLESGPS 0 with
    // BDCODCONFBLOCOP 1, so the two lead the reduction rules to different results. Their
    // parameters are dated 202001 and are looked up for later months too, up to 202404. A query
    // for a month before 202001 finds none.
    static void SetUpTestSuite() {
        DbTest::SetUpTestSuite();
        Script({
            "insert into TEMPRESAS (BDCODEMP, BDNOMEMP, BDQEVREPORT) values (4, 'Simples', 'True')",
            "insert into TEMPRESAS (BDCODEMP, BDNOMEMP, BDQEVREPORT) values (5, 'Desonerada', 'True')",
            "insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDNOMCOL, BDCONTRCOL, BDDATAADMCOL) values (4, 1, 'A', 0, '01/01/2019')",
            "insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDNOMCOL, BDCONTRCOL, BDDATAADMCOL) values (4, 2, 'B', 0, '01/01/2019')",
            "insert into KRHF_BASE_TEMPGPS (BDCODEMP, BDREFEMP, BDSIMPLESGPS, BDFUNEMP, BDFAP, BDSALEDU, BDINCRA, BDSENAI, BDSESI, "
            "BDSEBRAE) values (4, 202001, 1, 20, 1, 2.5, 0.2, 1, 1.5, 0.6)",
            "insert into KEF_BASE_TEMPITEMSATV (BDCODEMP, BDREFEMP, BDANEXOIII, BDANEXOIV, BDANEXOV) values (4, 202001, 'TRUE', "
            "'TRUE', 'FALSE')",
            "insert into KRH_EMP_TTRIBUTACAO_SN (BDCODEMP, BDREFERENCIA, BDCODTIPO, BDRECEITA1, BDRECEITA2) values (4, 202403, 1, 750, "
            "250)",
            "insert into KRH_EMP_TTRIBUTACAO_SN (BDCODEMP, BDREFERENCIA, BDCODTIPO, BDRECEITA1, BDRECEITA2) values (4, 202402, 1, 750, 0)",
            "insert into KEF_BASE_TEMPPARGER (BDCODEMP, BDREFEMP, BDCODCONFBLOCOP) values (4, 202001, 0)",
            "insert into KEF_BASE_TEMPPARGER (BDCODEMP, BDREFEMP, BDCODCONFBLOCOP) values (5, 202001, 1)",
            "insert into KRHF_BASE_TEMPGPS (BDCODEMP, BDREFEMP, BDSIMPLESGPS, BDFUNEMP) values (5, 202001, 0, 20)",
            // INSS bases of May and July 2020
            "insert into KRHF_EMP_TFOLHANORMAL (BDCODEMP, BDCODCOL, BDREFFN, BDBINSSFN) values (4, 1, 202005, 1000)",
            "insert into KRHF_EMP_TFOLHANORMAL (BDCODEMP, BDCODCOL, BDREFFN, BDBINSSFN) values (4, 1, 202007, 1000)",
            // FGTS of March 2024: employee 1's GRRF paid in March, employee 2 without termination
            "insert into KRHF_EMP_TFOLHANORMAL (BDCODEMP, BDCODCOL, BDREFFN, BDFGTSFN) values (4, 1, 202403, 80)",
            "insert into KRHF_EMP_TFOLHANORMAL (BDCODEMP, BDCODCOL, BDREFFN, BDFGTSFN) values (4, 2, 202403, 40)",
            "insert into KRHF_EMP_TCOLCON_FGTSGPS (BDCODEMP, BDCODCOL, BDREFCOL, BDPERCFGTSCOL) values (4, 1, 202001, 8)",
            "insert into KRHF_EMP_TCOLCON_FGTSGPS (BDCODEMP, BDCODCOL, BDREFCOL, BDPERCFGTSCOL) values (4, 2, 202001, 8)",
            "insert into KRH_EMP_TRESCISAO (BDCODEMP, BDCODCOL, BDDATARESCISAO, BDTIPOAVPREV, BDDATAPAGGRFC) values (4, 1, "
            "'04/10/2024', 1, '03/15/2024')",
        });
    }
    void TearDown() override {
        // The run tests read the queue and the sent-values table without filtering by company, so
        // rows left by an earlier run would be counted as their own.
        Script({"delete from KRH_KALVO_FILA", "delete from KRH_DASHBOARD_INFO_ENVIADOS", "delete from KRH_DASHBOARD_TARQUIVO",
                "delete from TLOG_EVENTO"});
        DbTest::TearDown();
    }
    // The tax's text for company and month, and its rows as "company/month/tax/value".
    static std::vector<std::string> Imposto(TClassDashboard_TotalImpostos& prInd, int prImposto, int prEmpresa, int prMes,
                                            std::string* prTexto = nullptr) {
        prInd.Personalizacao = 5;
        // The parameters are positional strings: month, first day, last day, tax, company. Tax
        // comes before company here, and in the argument order of this helper as well, so swapping
        // the two compiles without complaint.
        prInd.MontaSQL({std::to_string(prMes), TUtilDashboard::PrimeiroDiaAmericano(prMes),
                        TUtilDashboard::UltimoDiaAmericano(prMes), std::to_string(prImposto), std::to_string(prEmpresa)});
        // The text is handed out before the early return, so a caller can check that it is empty.
        if (prTexto) *prTexto = prInd.GetSQLPesquisaDados();
        std::vector<std::string> r;
        // A tax with no query for the month yields an empty list, just like a query that finds no
        // rows. Comparing with V{} cannot tell the two apart; a test that cares has to pass
        // prTexto.
        if (prInd.GetSQLPesquisaDados().empty()) return r;
        TSQLMGRDoPool q;
        q->CommandText(prInd.GetSQLPesquisaDados(), 0);
        for (q->First(); !q->Eof(); q->Next())
            r.push_back(q->FN("BDEMPRESA").AsString() + "/" + q->FN("BDREFERENCIA").AsString() + "/" +
                        q->FN("BDIMPOSTO").AsString() + "/" + FloatToStrDot(q->FN("BDVALOR").AsFloat()));
        return r;
    }
    using V = std::vector<std::string>;
};

// With revenues 750 and 250 the due share is 250 / 1000 = 25 percent, leaving 75 not due. For
// 202402 the plain ratio 750 / (750 + 0) would give 100, yet 0 is expected, so this month pins a
// case handled apart from the formula.
TEST_F(DashboardImpostosTest, ReductionPercentagesOfTheEmployersINSSAndRAT) {
    // R1 750, R2 250: p = 25, the share not due is 75
    EXPECT_EQ(TClassDashboard_TotalImpostos::PercentualAC(4, 202403), Currency(75));
    // no revenue of annex III or V: nothing reduced
    EXPECT_EQ(TClassDashboard_TotalImpostos::PercentualAC(4, 202402), Currency(0));
    // no GPS parameters at or before the month: nothing reduced
    EXPECT_EQ(TClassDashboard_TotalImpostos::PercentualAC(4, 201901), Currency(0));
    // For company 4 the employer's INSS takes the same 75 that PercentualAC gives for the month.
    EXPECT_EQ(TClassDashboard_TotalImpostos::PercentualINSSPatronal(4, 202403), Currency(75));
    // payroll relief by revenue without PBM data: the whole employer's INSS is not due
    EXPECT_EQ(TClassDashboard_TotalImpostos::PercentualINSSPatronal(5, 202403), Currency(100));
    struct Caso {
        double Entrada, Saida;
    };
    // Negative input is raised to 0, 37.5 passes unchanged, 95 is rounded up to the full 100 and
    // 120 is capped at 100. The point where rounding up to 100 begins lies above 37.5 and no
    // higher than 95; these cases do not fix it more closely.
    for (const Caso& c : {Caso{-3, 0}, Caso{0, 0}, Caso{37.5, 37.5}, Caso{95, 100}, Caso{120, 100}}) {
        SCOPED_TRACE(c.Entrada);
        EXPECT_EQ(GetPercentualPBMAjustado(Currency(c.Entrada)), Currency(c.Saida));
    }
}

TEST_F(DashboardImpostosTest, OtherEntitiesAtHalfRateOnlyUnderTheProvisionalMeasure) {
    // Declared before the indicator that receives its address, so it is destroyed after it.
    TComponent dono;
    TClassDashboard_TotalImpostos imp(&dono, false);
    // base 1000: salário-educação 25, INCRA 2, SEBRAE 6 always; SENAI 10 and SESI 15 halved in May
    EXPECT_EQ(Imposto(imp, 4, 4, 202005), (V{"4/202005/4/45.5"}));
    // July pays every rate in full: 25 + 2 + 6 + 10 + 15 = 58. In May SENAI and SESI drop to 5 and
    // 7.5, which gives 33 + 12.5 = 45.5.
    EXPECT_EQ(Imposto(imp, 4, 4, 202007), (V{"4/202007/4/58"}));
    // The flag opts company 4 out of the measure, so the same May base goes from 45.5 to 58.
    Script({"insert into KRHF_BASE_TEMPMP932 (BDCODEMP, BDNAOAPLICAMP932) values (4, 'TRUE')"});
    EXPECT_EQ(Imposto(imp, 4, 4, 202005), (V{"4/202005/4/58"}));
    // TearDown does not clear this table, and a leftover row would keep May at 58 for company 4.
    // EXPECT does not end the test, so the delete is reached even after a failed comparison.
    Script({"delete from KRHF_BASE_TEMPMP932"});
}

// Employee 1's guide was paid on 15 March although the termination is dated 10 April, so the
// payment date decides. The 80 moves to tax 18 and tax 15 keeps employee 2's 40; together they
// make up the 120 of the March payroll, so nothing is counted twice.
TEST_F(DashboardImpostosTest, FgtsCountsInTheGrrfTaxesWhenItsGuideWasPaidInTheMonth) {
    TComponent dono;
    TClassDashboard_TotalImpostos imp(&dono, false);
    EXPECT_EQ(Imposto(imp, 15, 4, 202403), (V{"4/202403/15/40"}));
    EXPECT_EQ(Imposto(imp, 18, 4, 202403), (V{"4/202403/18/80"}));
    EXPECT_EQ(Imposto(imp, 16, 4, 202403), V{});
    // There is no payroll for April, and the April termination date alone brings no amount in.
    EXPECT_EQ(Imposto(imp, 15, 4, 202404), V{});
}

TEST_F(DashboardImpostosTest, EmptyTextsComputedValuesAndEveryTaxRunsOnTheSchema) {
    TComponent dono;
    TClassDashboard_TotalImpostos imp(&dono, false);
    std::string texto;
    Imposto(imp, 12, 4, 202403, &texto);
    EXPECT_EQ(texto, "");
    // Tax 20 depends on the month: no text for December 2023, but one for December 2019. The month
    // where this changes is not pinned here.
    Imposto(imp, 20, 4, 202312, &texto);
    EXPECT_EQ(texto, "");
    Imposto(imp, 20, 4, 201912, &texto);
    EXPECT_NE(texto, "");
    // The number must use a dot, no thousands separator and no padding zeros, since it is written
    // into SQL text.
    EXPECT_EQ(TClassDashboard_TotalImpostos::ValorSQL(Currency(37.5)), "37.5");
    EXPECT_EQ(TClassDashboard_TotalImpostos::ValorSQL(Currency(100)), "100");
    EXPECT_EQ(TClassDashboard_TotalImpostos::ValorSQL(Currency(1234567.25)), "1234567.25");
    // No amounts are compared in this loop. Its purpose is that each text built for taxes 1 to 25
    // is also executed against the schema, for both kinds of company.
    for (int t = 1; t <= 25; ++t) {
        SCOPED_TRACE(t);
        for (int e : {4, 5}) Imposto(imp, t, e, 202403, &texto);
    }
    EXPECT_EQ(TClassDashboard_TotalImpostos::NomeImposto(25), "DAE");
    // The comparison is byte for byte, so this accented name also depends on the source files
    // sharing one encoding.
    EXPECT_EQ(TClassDashboard_TotalImpostos::NomeImposto(11), "INSS Retenção de notas");
}

TEST_F(DashboardImpostosTest, RunSavesThePositiveValuesOfEveryTaxUnderTheCompanyCode) {
    TComponent dono;
    TClassDashboard_TotalImpostos imp(&dono, false);
    imp.Personalizacao = 5;
    imp.Empresas()->Vale(4);
    imp.SetRefIni(202403);
    imp.SetRefFim(202403);
    imp.Execute();
    TSQLMGRDoPool q;
    // Tax 16 is in the filter to show that it is not saved: it has no value in March, while 15 and
    // 18 have 40 and 80.
    q->CommandText("select BDEMPRESA, BDIMPOSTO from KRH_DASHBOARD_INFO_ENVIADOS where BDIMPOSTO in (15, 16, 18) order by BDIMPOSTO", 0);
    V r;
    for (q->First(); !q->Eof(); q->Next()) r.push_back(q->FN("BDEMPRESA").AsString() + "/" + q->FN("BDIMPOSTO").AsString());
    EXPECT_EQ(r, (V{"4/15", "4/18"}));
    // Counts queue entries lacking a value field. An empty queue would pass too, so the check
    // above is what shows that the run saved something.
    q->CommandText("select count(*) from KRH_KALVO_FILA where BDJSON not like '%\"valor\":%'", 0);
    EXPECT_EQ(q->FN("COUNT").AsInteger(), 0);
}

// Companies 6 and 7 each withhold income tax from an employee in March 2024, and 7 from an
// autonomous worker too; the workstation has selected company 7 for its reports. Each company's
// IRRF is its own: 6 neither loses its employee nor takes 7's autonomous worker.
TEST_F(DashboardImpostosTest, EachCompanySendsItsOwnIncomeTaxWhateverTheWorkstationsCompany) {
    // The service rows of the autonomous worker carry company 7 only, with 40 of income tax.
    // Classes, pay codes and the worker are common rows without a company, so just BDCODEMP on the
    // service and payroll rows separates the companies.
    std::vector<std::string> s = {
        "insert into TCODREC (BDCODREC, BDDESCREC) values (561, 'Trabalho assalariado')",
        "insert into TCODREC (BDCODREC, BDDESCREC) values (588, 'Trabalho sem vínculo')",
        "insert into KRH_BASE_TCLASSE (BDCODCLA, BDDESCCLA, BDCODREC, BDCODRECESTR) values (4, 'Mensalista', 561, 473)",
        "insert into KRH_BASE_TCLASSE (BDCODCLA, BDDESCCLA, BDCODREC, BDCODRECESTR) values (5, 'Autônomo', 588, 473)",
        "insert into KRH_BASE_TVERBAS (BDCODVER, BDCLAVER, BDDESCVER) values (901, '0.001.0.0.001', 'Salário')",
        "insert into KRH_BASE_TVERBAS_REF (BDCODVER, BDREFVER, BDTIPOCODVER, BDIRVER) values (901, 200001, 0, 1)",
        "insert into KRH_BASE_TVERBAS (BDCODVER, BDCLAVER, BDDESCVER) values (902, '9.010.1.0.001', 'IRRF')",
        "insert into KRH_BASE_TVERBAS_REF (BDCODVER, BDREFVER, BDTIPOCODVER, BDIRVER) values (902, 200001, 1, 0)",
        "insert into KRH_BASE_TVERBAS (BDCODVER, BDCLAVER, BDDESCVER) values (903, '0.001.0.0.002', 'Serviço')",
        "insert into KRH_BASE_TVERBAS_REF (BDCODVER, BDREFVER, BDTIPOCODVER, BDIRVER) values (903, 200001, 0, 1)",
        "insert into TTERCEIRO (BDCODTER, BDCGCTER) values (10, '123.456.789-00')",
        "insert into TTERCEIRO_REF (BDCODTER, BDREFEMP, BDNOMETER, BDCODPAISRES) values (10, 202001, 'Gil', 30)",
        "insert into KRH_BASE_TTERC_VINC (BDCODTER, BDREFTERC, BDCODCLA) values (10, 202001, 5)",
        "insert into KRH_BASE_TSERVTERC (BDCODEMP, BDCODTER, BDCODSERV, BDDATASERV, BDDATAPAGSERV) values (7, 10, 1, "
        "'2024-03-10', '2024-03-20')",
        "insert into KRHF_BASE_CALC_TERC (BDCODEMP, BDCODTER, BDCODSERV, BDVALORINSS, BDVALORIR, BDREFIRRFESOCIAL, "
        "BDDATAIRRFESOCIAL, BDREFIRSERV) values (7, 10, 1, 110, 40, 202403, '2024-03-20', 202403)",
        "insert into KRHF_BASE_ITEMS_CALCTERC (BDCODEMP, BDCODTER, BDCODSERV, BDCODVER, BDVALOR) values (7, 10, 1, 903, 1000)",
    };
    // Each pair is a company and the income tax withheld from its employee. Both employees have
    // code 1, so a join that forgets the company would mix them up.
    for (const auto& [emp, ir] : {std::pair<int, int>{6, 100}, std::pair<int, int>{7, 250}}) {
        const std::string e = std::to_string(emp), i = std::to_string(ir);
        // Within each company the parent rows come first: company, then employee, then the
        // employee's details and payroll.
        s.insert(s.end(),
                 {"insert into TEMPRESAS (BDCODEMP, BDNOMEMP, BDQEVREPORT) values (" + e + ", 'Empresa " + e + "', 'True')",
                  "insert into TEMPRESAS_REF (BDCODEMP, BDREFEMP, BDNOMEMP) values (" + e + ", 202001, 'Empresa " + e + "')",
                  "insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDCONTRCOL, BDCPFCOL, BDDATAADMCOL) values (" + e +
                      ", 1, 0, '000.000.001-0" + e + "', '2020-01-10')",
                  "insert into KRH_EMP_TCOLCON_CAD (BDCODEMP, BDCODCOL, BDREFCOL, BDNOMCOL, BDCODPAISRES) values (" + e +
                      ", 1, 202001, 'Pessoa " + e + "', 30)",
                  "insert into KRH_EMP_TCOLCON_VINC (BDCODEMP, BDCODCOL, BDREFCOL, BDCODCLA) values (" + e + ", 1, 202001, 4)",
                  "insert into KRHF_EMP_TFOLHANORMAL (BDCODEMP, BDCODCOL, BDREFFN, BDDATAPGTOFN) values (" + e +
                      ", 1, 202403, '2024-03-28')",
                  "insert into KRHF_EMP_TVERBAFN (BDCODEMP, BDCODCOL, BDREFFN, BDCODVER, BDVALVFN) values (" + e +
                      ", 1, 202403, 901, 5000)",
                  "insert into KRHF_EMP_TVERBAFN (BDCODEMP, BDCODCOL, BDREFFN, BDCODVER, BDVALVFN) values (" + e +
                      ", 1, 202403, 902, " + i + ")"});
    }
    Script(s);
    // Selecting only 7 is what gives the test its force: a query that followed this selection
    // would lose company 6's employee.
    SetEmpresasSelecionadas({7});
    TComponent dono;
    TClassDashboard_TotalImpostos imp(&dono, false);
    // Taking in 7's autonomous worker would make this 140 instead of 100.
    EXPECT_EQ(Imposto(imp, 17, 6, 202403), (V{"6/202403/17/100"}));
    // 250 from the employee plus 40 from the autonomous worker.
    EXPECT_EQ(Imposto(imp, 17, 7, 202403), (V{"7/202403/17/290"}));
    // a run over both companies queues each one's value
    imp.Personalizacao = 5;
    // The run's own company list holds 6 and 7 while the workstation's selection is still 7 alone.
    imp.Empresas()->AddMultiSelect(6);
    imp.Empresas()->AddMultiSelect(7);
    imp.SetRefIni(202403);
    imp.SetRefFim(202403);
    imp.Execute();
    // The selection lives outside this test's objects, so it is reset once the run is over and
    // before the checks.
    SetEmpresasSelecionadas({});
    TSQLMGRDoPool q;
    q->CommandText("select BDJSON from KRH_KALVO_FILA where BDJSON like '%\"imposto_id\":17%' order by BDCODFILA", 0);
    V r;
    for (q->First(); !q->Eof(); q->Next()) r.push_back(q->FN("BDJSON").AsString());
    EXPECT_EQ(r.size(), 2u);
    // Entries are searched by content, so the order in which the companies were queued does not
    // matter.
    EXPECT_NE(std::find_if(r.begin(), r.end(), [](const std::string& j) { return j.find("\"valor\":100") != std::string::npos; }),
              r.end());
    EXPECT_NE(std::find_if(r.begin(), r.end(), [](const std::string& j) { return j.find("\"valor\":290") != std::string::npos; }),
              r.end());
}

}  // namespace
