// The readers of the contract manager read a payroll month once, in whatever form it was stored:
// the same February (and its complement paid in March) stored whole in company 1, only split
// between two service takers in company 2, and in both forms in company 3, as an older database
// may hold it. Each reader gives the three employees the same figures, those of the whole month.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "contract/uRH_COLCONDBMGR.h"
#include "core/uClasses_RH.h"
#include "framework/DBClient.h"
#include "framework/SysUtils.h"
#include "framework/uDialogs_QEV.h"
#include "framework/uObjectDAO.h"
#include "support/DuasFormas.h"
#include "support/Roteiro.h"
#include "support/TestDatabase.h"

using namespace ondrel;
using ondrel::test::DbTest;
using ondrel::test::Script;

namespace {

// Codes go into the SQL as bare digits, so this serves only numeric columns; text and dates are
// quoted by hand in the statements.
std::string E(int e) { return IntToStr(e); }

// February whole: FGTS 3.000,00 (240,00), INSS 3.000,00 (250,00), IRRF 2.750,00 (40,00), and a
// complement paid on 10/03 with FGTS 100,00 (8,00); pay items 101 (salary) and 102 (INSS).
std::vector<std::string> MesInteiro(int e) {
    // The complement belongs to February by BDREFFN (202402) but carries BDREFCOMP 202403, the
    // month it was paid in. The ficha readers below are expected to count it in February, the
    // Dynamics export in March.
    return {
        "insert into KRHF_EMP_TFOLHANORMAL (BDCODEMP, BDCODCOL, BDREFFN, BDBFGTSFN, BDFGTSFN, BDBINSSFN, BDINSSFN, "
        "BDBIRRFFN, BDIRRFFN, BDBRAISFN, BDDEPFN) values (" + E(e) + ", 1, 202402, 3000, 240, 3000, 250, 2750, 40, "
        "3000, 2)",
        "insert into KRHF_EMP_TVERBAFN (BDCODEMP, BDCODCOL, BDREFFN, BDCODVER, BDVALVFN) values (" + E(e) +
            ", 1, 202402, 101, 3000)",
        "insert into KRHF_EMP_TVERBAFN (BDCODEMP, BDCODCOL, BDREFFN, BDCODVER, BDVALVFN) values (" + E(e) +
            ", 1, 202402, 102, 250)",
        "insert into KRHF_EMP_TFOLHACOMP (BDCODEMP, BDCODCOL, BDREFFN, BDDATAPAGFC, BDREFCOMP, BDBFGTSFC, BDFGTSFC) "
        "values (" + E(e) + ", 1, 202402, '2024-03-10', 202403, 100, 8)",
        "insert into KRHF_EMP_TVERBAFC (BDCODEMP, BDCODCOL, BDREFFN, BDDATAPAGFC, BDREFCOMP, BDCODVER, BDVALVFC) "
        "values (" + E(e) + ", 1, 202402, '2024-03-10', 202403, 101, 100)",
    };
}

// The same month split 2/3 + 1/3 between the service takers of orders 1 and 2.
std::vector<std::string> MesDividido(int e) {
    std::vector<std::string> r;
    // Each pair must add up to the figure in MesInteiro, or the split month stops being the same
    // month: 160 + 80 = 240 of FGTS, 166.67 + 83.33 = 250 of INSS, 26.67 + 13.33 = 40 of IRRF. The
    // complement is divided 60/40 instead of by thirds. The values are text with a decimal point
    // because they are pasted into the SQL unchanged.
    const struct {
        const char *Ordem, *BFGTS, *FGTS, *INSS, *BIRRF, *IRRF, *BFGTSFC, *FGTSFC, *Salario, *Comp;
    } kTomadores[] = {{"1", "2000", "160", "166.67", "1833.33", "26.67", "60", "4.8", "2000", "60"},
                      {"2", "1000", "80", "83.33", "916.67", "13.33", "40", "3.2", "1000", "40"}};
    for (const auto& t : kTomadores) {
        // The four leading key values, in the order in which every column list below begins; a
        // list that starts differently would take them in the wrong columns.
        const std::string k = E(e) + ", 1, 202402, " + t.Ordem;
        // BFGTS fills the FGTS, INSS and RAIS bases alike, since all three are 3000 in the whole
        // month. One dependant per service taker makes up the 2 of the whole form.
        r.push_back("insert into KRHF_EMP_TFOLHATOMADOR (BDCODEMP, BDCODCOL, BDREFTOMADOR, BDORDEM, BDBFGTSFT, "
                    "BDFGTSFT, BDBINSSFT, BDINSSFT, BDBIRRFFT, BDIRRFFT, BDBRAISFT, BDDEPFT) values (" + k + ", " +
                    t.BFGTS + ", " + t.FGTS + ", " + t.BFGTS + ", " + t.INSS + ", " + t.BIRRF + ", " + t.IRRF + ", " +
                    t.BFGTS + ", 1)");
        r.push_back("insert into KRHF_EMP_TVERBATOMADOR (BDCODEMP, BDCODCOL, BDREFTOMADOR, BDORDEM, BDCODVER, "
                    "BDVALVFT) values (" + k + ", 101, " + t.Salario + ")");
        // Pay item 102 repeats the INSS amount of the payroll row, as 250 does in both places of
        // the whole form.
        r.push_back("insert into KRHF_EMP_TVERBATOMADOR (BDCODEMP, BDCODCOL, BDREFTOMADOR, BDORDEM, BDCODVER, "
                    "BDVALVFT) values (" + k + ", 102, " + t.INSS + ")");
        // Payment date and BDREFCOMP must match those in MesInteiro, so that in company 3 both
        // forms describe one and the same complement.
        r.push_back("insert into KRHF_EMP_TFOLTOMCOMP (BDCODEMP, BDCODCOL, BDREFTOMADOR, BDORDEM, BDDATAPAGFC, "
                    "BDREFCOMP, BDBFGTSFC, BDFGTSFC) values (" + k + ", '2024-03-10', 202403, " + t.BFGTSFC + ", " +
                    t.FGTSFC + ")");
        r.push_back("insert into KRHF_EMP_TVERBAFCTOMADOR (BDCODEMP, BDCODCOL, BDREFTOMADOR, BDORDEM, BDDATAPAGFC, "
                    "BDREFCOMP, BDCODVER, BDVALVFC) values (" + k + ", '2024-03-10', 202403, 101, " + t.Comp + ")");
    }
    return r;
}

// The company number selects the storage form under test, and the rest of the registration data is
// the same in all three. The rows are inserted once for the whole suite and the tests only read
// them, so a test that changed them would affect the others.
class MesPorTomadorContratoTest : public DbTest {
protected:
    static void SetUpTestSuite() {
        // This static method hides the one of the base class, which therefore has to be called
        // explicitly, before any insert.
        DbTest::SetUpTestSuite();
        std::vector<std::string> s = {
            "insert into KRH_BASE_TVERBAS (BDCODVER, BDDESCVER, BDCLAVER) values (101, 'Salário', '0.001.0.0')",
            "insert into KRH_BASE_TVERBAS (BDCODVER, BDDESCVER, BDCLAVER) values (102, 'INSS', '0.002.1.0')",
            "insert into KRH_BASE_TVERBAS_REF (BDCODVER, BDREFVER, BDTIPOCODVER) values (101, 200001, 0)",
            "insert into KRH_BASE_TVERBAS_REF (BDCODVER, BDREFVER, BDTIPOCODVER) values (102, 200001, 1)",
        };
        // In each company: the employee (1), terminated in March, transferred to contract 2 of
        // the same company on 01/03; each service taker's allocation is a cost centre of its own.
        for (int e : {1, 2, 3}) {
            s.push_back("insert into TEMPRESAS (BDCODEMP, BDNOMEMP, BDCNPJEMP) values (" + E(e) + ", 'Empresa " +
                        E(e) + "', '12.345.678/0001-90')");
            // Two contracts with the same BDCPFCOL. Only contract 1 receives payroll rows, so
            // whatever a reader shows under contract 2 has come through the transfer row below.
            for (int c : {1, 2}) {
                s.push_back("insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDCONTRCOL, BDCPFCOL, BDDATAADMCOL) "
                            "values (" + E(e) + ", " + E(c) + ", 0, '111', '2023-01-02')");
                s.push_back("insert into KRH_EMP_TCOLCON_CAD (BDCODEMP, BDCODCOL, BDREFCOL, BDNOMCOL) values (" +
                            E(e) + ", " + E(c) + ", 202301, 'Ana')");
            }
            // The FGTS reader of the terminated is asked for 202403, the month of this row, and is
            // expected to bring the February bases.
            s.push_back("insert into KRH_EMP_TRESCISAO (BDCODEMP, BDCODCOL, BDDATARESCISAO, BDREFRESCISAO) values (" +
                        E(e) + ", 1, '2024-03-15', 202403)");
            s.push_back("insert into KRH_EMP_TTRANSCOL (BDCODEMPORIG, BDCODCOLORIG, BDCODEMPDEST, BDCODCOLDEST, "
                        "BDCODPTRAN, BDDATATRF) values (" + E(e) + ", 1, " + E(e) + ", 2, 1, '2024-03-01')");
            // The orders are those of MesDividido, and 10 + o gives the codes 11 and 12 expected
            // from the Dynamics export. Companies 1 and 3 have these allocations too, yet their
            // exported rows must show no cost centre.
            for (int o : {1, 2})
                s.push_back("insert into KRHF_EMP_TPREPFN (BDCODEMP, BDCODCOL, BDORDEM, BDCODCENTRO, BDCODTPCC, "
                            "BDDATAENTRADA, BDTIPO, BDQTDTEMPO) values (" + E(e) + ", 1, " + E(o) + ", " + E(o) + ", " +
                            E(10 + o) + ", '2023-01-02', 0, " + (o == 1 ? "66.67" : "33.33") + ")");
        }
        for (const std::string& l : MesInteiro(1)) s.push_back(l);
        for (const std::string& l : MesDividido(2)) s.push_back(l);
        // Runs the registration data of all three companies, so company 3 and its employee exist
        // before its month is inserted below.
        Script(s);
        // Company 3 gets both forms in one list, kept out of the common script and run by a helper
        // of its own.
        std::vector<std::string> w = MesInteiro(3);
        for (const std::string& l : MesDividido(3)) w.push_back(l);
        ondrel::test::ScriptDuasFormas(w);
    }
};

// The rows of a dataset, the given columns joined by "|", numbers to the cent.
std::vector<std::string> Linhas(TDAOFactory* prDados, const std::vector<std::string>& prColunas) {
    std::vector<std::string> r;
    for (prDados->First(); !prDados->Eof(); prDados->Next()) {
        std::string l;
        for (const std::string& c : prColunas) {
            TField& f = prDados->FieldByName(c);
            // A null shows as "-" so that it can't pass for a zero. Rounding removes the binary
            // residue of sums such as 160 + 80 + 4.8 + 3.2, which must read 248.
            const std::string v = f.IsNull() ? std::string("-")
                                             : FloatToStrDot(std::round(f.AsFloat() * 100) / 100);
            l += (l.empty() ? "" : "|") + v;
        }
        r.push_back(l);
    }
    return r;
}

}  // namespace

TEST_F(MesPorTomadorContratoTest, EveryReaderGivesTheSplitAndTheDoubleStoredMonthTheWholeFigures) {
    struct Leitor {
        const char* Nome;
        std::function<std::vector<std::string>(const std::string& prEmp)> Le;
        std::vector<std::string> Esperado;
    };
    // FGTS is 240 + 8 = 248 on a base of 3000 + 100 = 3100, and pay item 101 is likewise 3000 +
    // 100. The other bases stay as in the normal payroll, because the complement has FGTS only.
    // Every call creates its own manager, so no state passes from one company to the next.
    const Leitor kLeitores[] = {
        {"bases da ficha financeira anual",
         [](const std::string& e) {
             std::unique_ptr<TRH_COLCONMGR> m(TRH_COLCONMGR::CreateMgr(nullptr, false, false));
             m->Select_RelatorioFichaFinanceiraAnual_Bases("BDCODEMP = " + e, "BDCODCOL = 1", "<NULO>", 202401,
                                                           202412, false);
             return Linhas(m.get(), {"BDREFFN", "BDFGTSFN", "BDBFGTSFN", "BDINSSFN", "BDBINSSFN", "BDIRRFFN",
                                     "BDBIRRFFN", "BDBRAISFN"});
         },
         {"202402|248|3100|250|3000|40|2750|3000"}},
        {"verbas da ficha financeira anual",
         [](const std::string& e) {
             std::unique_ptr<TRH_COLCONMGR> m(TRH_COLCONMGR::CreateMgr(nullptr, false, false));
             m->Select_RelatorioFichaFinanceiraAnual_Verbas("BDCODEMP = " + e, "", "<NULO>", 202401, 202412, "", "",
                                                            "", "");
             return Linhas(m.get(), {"BDCODCOL", "BDREFFN", "BDCODVER", "BDVALVFN"});
         },
         {"1|202402|101|3100", "1|202402|102|250"}},
        {"bases do FGTS dos desligados",
         [](const std::string& e) {
             std::unique_ptr<TRH_COLCONMGR> m(TRH_COLCONMGR::CreateMgr(nullptr, false, false));
             m->Select_FGTS_BasesValores("BDCODEMP = " + e, "", "202403", TDateTime(0.0), tcTodosFuncionarios, 0);
             return Linhas(m.get(), {"BDCODCOL", "BDREFFN", "BDFGTSFN"});
         },
         {"1|202402|3100"}},
        {"bases de origem do transferido",
         [](const std::string& e) {
             std::unique_ptr<TSQLMGR> q(TSQLMGR::CreateMgr(nullptr));
             q->CommandText(TRH_COLCONMGR::GetSQLBasesTransf("BDCODEMP = " + e, "", 202402), 0);
             return Linhas(q.get(), {"BDCODCOL", "BDBINSS", "BDINSS", "BDBIRRF", "BDIRRF", "BDDEP"});
         },
         {"2|3000|250|2750|40|2"}},
    };
    // Comparing whole lists also checks the number and order of rows. Adding up both forms in
    // company 3 would give a base of 6200, and listing them separately would give extra rows;
    // either fails.
    for (const Leitor& l : kLeitores) {
        SCOPED_TRACE(l.Nome);
        EXPECT_EQ(l.Le("1"), l.Esperado) << "inteiro";
        EXPECT_EQ(l.Le("2"), l.Esperado) << "por tomador";
        EXPECT_EQ(l.Le("3"), l.Esperado) << "nas duas formas";
    }
}

// The Dynamics export gives a split month's pay items to the cost centres of their service takers
// on purpose; a month stored in both forms is exported once, in its whole form.
TEST_F(MesPorTomadorContratoTest, DynamicsExportsAMonthStoredInBothFormsOnce) {
    // Both payroll kinds are requested, so the complement comes as a row of its own instead of
    // being added to the salary.
    const auto le = [](const std::string& e) {
        std::unique_ptr<TRH_COLCONMGR> m(TRH_COLCONMGR::CreateMgr(nullptr, false, false));
        m->SelectExportacaoDynamics("BDCODEMP = " + e, "", 202401, 202412,
                                    {clbFolhaNormal, clbFolhaComplementar});
        return Linhas(m.get(), {"BDREFFN", "BDCODTPCC", "BDCODVER", "BDVALVFN"});
    };
    const std::vector<std::string> wInteiro = {"202402|-|101|3000", "202402|-|102|250", "202403|-|101|100"};
    EXPECT_EQ(le("1"), wInteiro);
    EXPECT_EQ(le("2"), (std::vector<std::string>{"202402|11|101|2000", "202402|11|102|166.67", "202402|12|101|1000",
                                                 "202402|12|102|83.33", "202403|11|101|60", "202403|12|101|40"}));
    // Company 3 also holds the split rows, so a "11" or "12" in place of "-" here would mean they
    // were exported.
    EXPECT_EQ(le("3"), wInteiro);
}

TEST_F(MesPorTomadorContratoTest, TheCostReportNamesTheMonthsStoredInBothForms) {
    const std::string fim = " está gravada inteira e também por tomador de serviço; foi considerada só a gravação "
                            "inteira. Exclua uma das duas formas e calcule o mês de novo.";
    for (const char* e : {"1", "2", "3"}) {
        SCOPED_TRACE(e);
        // The dialogs accumulate in a shared register; without clearing it, messages from earlier
        // passes or tests would enter the counts below.
        LimpaDialogosRegistrados();
        std::unique_ptr<TRH_COLCONMGR> m(TRH_COLCONMGR::CreateMgr(nullptr, false, false));
        m->Select_RelatorioCustoColaborador(std::string("BDCODEMP = ") + e, "", "NENHUM", 202402, 202402,
                                            tcTodosFuncionarios, coCodigo, false, false, "", "", "", "");
        // An empty report would also give no message, so the check for companies 1 and 2 means
        // something only when there are rows.
        ASSERT_FALSE(m->IsEmpty());
        // The conversion to std::string makes this compare the text; two char pointers would be
        // compared by address.
        if (std::string(e) != "3") {
            EXPECT_TRUE(DialogosRegistrados().empty());
            continue;
        }
        // Both payrolls are named in a single dialog, one per line. The assertion stops the test
        // here if there is none, since the next line reads element 0.
        ASSERT_EQ(DialogosRegistrados().size(), 1u);
        EXPECT_EQ(DialogosRegistrados()[0].Texto,
                  "Colaborador 1 - Ana da empresa 3: a folha normal de 02/2024" + fim +
                      "\nColaborador 1 - Ana da empresa 3: a folha complementar de 02/2024 paga em 10/03/2024" + fim);
    }
}
