// The payroll dashboard reads a payroll month once, in whatever form it was stored: the same March
// (and a complement paid in March) stored whole in company 1, only split between two service
// takers in company 2, and in both forms in company 3, as an older database may hold it. Every
// indicator gives the three companies the figures of the whole month.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "framework/SysUtils.h"
#include "framework/uObjectDAO.h"
#include "support/DuasFormas.h"
#include "support/Roteiro.h"
#include "support/TestDatabase.h"
#include "web/uClassDashboard_Folha.h"

using namespace ondrel;
using namespace ondrel::test;

namespace {

std::string E(int e) { return std::to_string(e); }

// March whole: salary 3.000,00 (101), overtime 10 h 150,00 (810), absence 3,5 h 20,00 (801), an
// company-paid maternity item of class 8.005 60,00 (850, informative); FGTS 240,00, RAT base 3.000,00, family allowance
// 50,00; a complement of February paid on 10/03 with salary 100,00.
std::vector<std::string> MarcoInteiro(int e) {
    // The complement's rows carry 202402 in BDREFFN but 202403 in BDREFCOMP with a payment on
    // 10/03. March's expected figures include its 100, so a reader that looked at BDREFFN alone
    // would lose it.
    std::vector<std::string> r = {
        "insert into KRHF_EMP_TFOLHANORMAL (BDCODEMP, BDCODCOL, BDREFFN, BDFGTSFN, BDBRATAPOFN, BDSALFAMFN) values (" +
            E(e) + ", 1, 202403, 240, 3000, 50)",
        "insert into KRHF_EMP_TFOLHACOMP (BDCODEMP, BDCODCOL, BDREFFN, BDDATAPAGFC, BDREFCOMP) values (" + E(e) +
            ", 1, 202402, '2024-03-10', 202403)",
        "insert into KRHF_EMP_TVERBAFC (BDCODEMP, BDCODCOL, BDREFFN, BDDATAPAGFC, BDREFCOMP, BDCODVER, BDVALVFC) "
        "values (" + E(e) + ", 1, 202402, '2024-03-10', 202403, 101, 100)",
    };
    // Each literal is item code, reference and value, spliced in after company, employee and
    // month. The reference holds the hours, as 3.5 for the absence, and the last number is the
    // money.
    for (const char* v : {"101, 30, 3000", "810, 10, 150", "801, 3.5, 20", "850, 0, 60"})
        r.push_back("insert into KRHF_EMP_TVERBAFN (BDCODEMP, BDCODCOL, BDREFFN, BDCODVER, BDREFVFN, BDVALVFN) values (" +
                    E(e) + ", 1, 202403, " + v + ")");
    return r;
}

// The same March split between the service takers of orders 1 and 2.
std::vector<std::string> MarcoDividido(int e) {
    // Folha holds FGTS, RAT base and family allowance in the insert's column order. The two takers
    // must add up to MarcoInteiro: FGTS 160 + 80 = 240, base 2000 + 1000 = 3000, allowance 30 + 20
    // = 50, complement 60 + 40 = 100, and for the absence 2 + 1.5 = 3.5 hours worth 12 + 8 = 20.
    // Change a figure here and its counterpart there together.
    const struct {
        const char *Ordem, *Folha, *Comp;
        std::vector<const char*> Itens;
    } kTomadores[] = {{"1", "160, 2000, 30", "60", {"101, 20, 2000", "810, 6, 90", "801, 2, 12", "850, 0, 40"}},
                      {"2", "80, 1000, 20", "40", {"101, 10, 1000", "810, 4, 60", "801, 1.5, 8", "850, 0, 20"}}};
    std::vector<std::string> r;
    for (const auto& t : kTomadores) {
        // The prefix stops before the month because the monthly rows go under 202403 and the
        // complement's under 202402.
        const std::string k = E(e) + ", 1, ";
        r.push_back("insert into KRHF_EMP_TFOLHATOMADOR (BDCODEMP, BDCODCOL, BDREFTOMADOR, BDORDEM, BDFGTSFT, "
                    "BDBRATAPOFT, BDSALFAMFT) values (" + k + "202403, " + t.Ordem + ", " + t.Folha + ")");
        for (const char* v : t.Itens)
            r.push_back("insert into KRHF_EMP_TVERBATOMADOR (BDCODEMP, BDCODCOL, BDREFTOMADOR, BDORDEM, BDCODVER, "
                        "BDREFVFT, BDVALVFT) values (" + k + "202403, " + t.Ordem + ", " + v + ")");
        r.push_back("insert into KRHF_EMP_TFOLTOMCOMP (BDCODEMP, BDCODCOL, BDREFTOMADOR, BDORDEM, BDDATAPAGFC, "
                    "BDREFCOMP) values (" + k + "202402, " + t.Ordem + ", '2024-03-10', 202403)");
        r.push_back("insert into KRHF_EMP_TVERBAFCTOMADOR (BDCODEMP, BDCODCOL, BDREFTOMADOR, BDORDEM, BDDATAPAGFC, "
                    "BDREFCOMP, BDCODVER, BDVALVFC) values (" + k + "202402, " + t.Ordem + ", '2024-03-10', 202403, 101, " +
                    t.Comp + ")");
    }
    return r;
}

class DashboardMesPorTomadorTest : public DbTest {
protected:
    // This static method hides the base's, so the base's has to be called by name. The rows are
    // written once for the whole suite, and a test that changes them must put them back.
    static void SetUpTestSuite() {
        DbTest::SetUpTestSuite();
        std::vector<std::string> s = {
            "insert into KRH_BASE_TCLASSE (BDCODCLA, BDDESCCLA, BDGRUPOCLA) values (1, 'Empregado', 1)",
            "insert into KRH_BASE_TVERBAS (BDCODVER, BDDESCVER, BDCLAVER) values (101, 'Salário', '0.001.0.001')",
            "insert into KRH_BASE_TVERBAS (BDCODVER, BDDESCVER, BDCLAVER) values (810, 'HE 50', '0.006.0.001')",
            "insert into KRH_BASE_TVERBAS (BDCODVER, BDDESCVER, BDCLAVER) values (801, 'Faltas horas', '0.007.1.001')",
            "insert into KRH_BASE_TVERBAS (BDCODVER, BDDESCVER, BDCLAVER) values (850, 'Informativa', '8.005.0.001')",
            "insert into KRH_BASE_TVERBAS_REF (BDCODVER, BDREFVER, BDTIPOREFVER, BDTIPOCODVER) values (101, 202001, 0, 0)",
            "insert into KRH_BASE_TVERBAS_REF (BDCODVER, BDREFVER, BDTIPOREFVER, BDTIPOCODVER) values (810, 202001, 1, 0)",
            "insert into KRH_BASE_TVERBAS_REF (BDCODVER, BDREFVER, BDTIPOREFVER, BDTIPOCODVER) values (801, 202001, 1, 1)",
            "insert into KRH_BASE_TVERBAS_REF (BDCODVER, BDREFVER, BDTIPOREFVER, BDTIPOCODVER) values (850, 202001, 0, 2)",
        };
        // The three companies differ in nothing but code and name, so a difference between their
        // figures can come only from how March was stored. The RAT rate of 2 on the base of 3000
        // gives the 60 expected below.
        for (int e : {1, 2, 3}) {
            s.push_back("insert into TEMPRESAS (BDCODEMP, BDNOMEMP, BDCODWEB, BDQEVREPORT) values (" + E(e) +
                        ", 'Empresa " + E(e) + "', 0, 'TRUE')");
            s.push_back("insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDNOMCOL, BDCONTRCOL, BDDATAADMCOL) values (" +
                        E(e) + ", 1, 'Ana', 0, '01/10/2020')");
            s.push_back("insert into KRH_EMP_TCOLCON_VINC (BDCODEMP, BDCODCOL, BDREFCOL, BDCODCLA) values (" + E(e) +
                        ", 1, 202001, 1)");
            s.push_back("insert into KRHF_EMP_TCOLCON_FGTSGPS (BDCODEMP, BDCODCOL, BDREFCOL, BDPERCFGTSCOL, "
                        "BDPERCRATCOL) values (" + E(e) + ", 1, 202001, 8, 2)");
        }
        for (const std::string& l : MarcoInteiro(1)) s.push_back(l);
        for (const std::string& l : MarcoDividido(2)) s.push_back(l);
        Script(s);
        // Company 3 gets the whole and the split rows of the same month. A reader that added the
        // two forms would give FGTS 480 instead of 240, and one that took the takers' rows one by
        // one would give 160 and 80.
        std::vector<std::string> w = MarcoInteiro(3);
        for (const std::string& l : MarcoDividido(3)) w.push_back(l);
        ScriptDuasFormas(w);
    }

    // The indicator's rows for March, "company/discriminator/value", sorted.
    static std::vector<std::string> Linhas(TClassDashboard_Folha& prInd, const TListaAuxiliares& prOpcoes) {
        // The options must be set and MontaSQL run before GetSQLPesquisaDados is asked for the
        // statement.
        prInd.Personalizacao = 5;
        prInd.MontaSQL(prOpcoes);
        TSQLMGRDoPool q;
        q->CommandText(prInd.GetSQLPesquisaDados(), 0);
        // An indicator without a discriminator gives one figure per company, as in "1/3230"; with
        // one, the row carries its value in the middle, as in "1/101/3100".
        const std::string d = prInd.GetCampoDiscriminador();
        std::vector<std::string> r;
        for (q->First(); !q->Eof(); q->Next())
            r.push_back(q->FN("BDEMPRESA").AsString() + "/" + (d.empty() ? "" : q->FN(d).AsString() + "/") +
                        FloatToStrDot(q->FN("BDVALOR").AsFloat()));
        // Sorting makes the comparison independent of the query's row order. It sorts text, so the
        // expected rows of a company must be listed in text order too.
        std::sort(r.begin(), r.end());
        return r;
    }
};

}  // namespace

TEST_F(DashboardMesPorTomadorTest, EveryIndicatorGivesTheSplitAndTheDoubleStoredMonthTheWholeFigures) {
    TComponent dono;
    const TListaAuxiliares kMes = {"202403"};
    const TListaAuxiliares kMesDias = {"202403", TUtilDashboard::PrimeiroDiaAmericano(202403),
                                       TUtilDashboard::UltimoDiaAmericano(202403)};
    struct Indicador {
        const char* Nome;
        // The reading is kept as a function so that it runs inside the loop, under the trace that
        // names the indicator.
        std::function<std::vector<std::string>()> Le;
        std::vector<std::string> PorEmpresa;  // the rows of one company, without its code
    };
    TClassDashboard_CustoFolha custo(&dono, false);
    TClassDashboard_TotalSalarioPeriodo total(&dono, false);
    TClassDashboard_QuantidadeColaboradoresAssiduos assiduos(&dono, false);
    TClassDashboard_TotalHorasFaltas faltas(&dono, false);
    TClassDashboard_TotalHorasExtras extras(&dono, false);
    TClassDashboard_TotalImpostos impostos(&dono, false);
    // The taxes indicator takes the tax and the company as options, so it is rebuilt and read for
    // one company at a time and the rows are joined in company order.
    const auto imposto = [&](int prImposto) {
        std::vector<std::string> r;
        for (int e : {1, 2, 3})
            for (const std::string& l :
                 Linhas(impostos, {"202403", kMesDias[1], kMesDias[2], E(prImposto), E(e)}))
                r.push_back(l);
        return r;
    };
    // Salary cost is 3000 + 100 of the complement = 3100. The period's total is 3100 + 150 of
    // overtime - 20 of absence = 3230: the informative 60 stays out of it, though it shows up in
    // the cost breakdown and under class 8.005. The assiduous indicator expects no row at all.
    const Indicador kIndicadores[] = {
        {"custo da folha por composição", [&] { return Linhas(custo, kMes); }, {"101/3100", "105/150", "109/20", "127/60"}},
        {"total de salário do período", [&] { return Linhas(total, kMes); }, {"3230"}},
        // the absence item makes the employee not assiduous; without it he counts once
        {"colaboradores assíduos", [&] { return Linhas(assiduos, kMesDias); }, {}},
        {"horas de faltas", [&] { return Linhas(faltas, kMes); }, {"3.5"}},
        {"horas extras", [&] { return Linhas(extras, kMes); }, {"10"}},
        {"FGTS a 8 %", [&] { return imposto(15); }, {"15/240"}},
        {"RAT", [&] { return imposto(5); }, {"5/60"}},
        {"verbas 8.005", [&] { return imposto(13); }, {"13/60"}},
        {"salário-família", [&] { return imposto(14); }, {"14/50"}},
    };
    for (const Indicador& i : kIndicadores) {
        SCOPED_TRACE(i.Nome);
        // The same rows are expected for companies 1, 2 and 3, with the company code put in front,
        // which is the whole point of the test.
        std::vector<std::string> esperado;
        for (int e : {1, 2, 3})
            for (const std::string& l : i.PorEmpresa) esperado.push_back(E(e) + "/" + l);
        std::vector<std::string> lido = i.Le();
        // the taxes give the month as well: drop it
        for (std::string& l : lido) {
            // The match is eight characters long and seven are erased, so its closing slash stays
            // as the separator between the parts around it.
            const size_t p = l.find("/202403/");
            if (p != std::string::npos) l.erase(p, 7);
        }
        EXPECT_EQ(lido, esperado);
    }
    // Without the absence, each company's employee is assiduous once.
    Script({"update KRH_BASE_TVERBAS set BDCLAVER = '0.001.0.002' where BDCODVER = 801"});
    // With item 801 moved to a salary class nobody has an absence, and the count must be 1 even in
    // company 3, where the employee's month is stored twice.
    EXPECT_EQ(Linhas(assiduos, kMesDias), (std::vector<std::string>{"1/1", "2/1", "3/1"}));
    // Item 801 belongs to the suite's shared rows, so its class goes back to the absence one.
    Script({"update KRH_BASE_TVERBAS set BDCLAVER = '0.007.1.001' where BDCODVER = 801"});
}
