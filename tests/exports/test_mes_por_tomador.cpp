// A month stored split by service taker is read like the same month stored whole: two companies
// with one employee each, the same March, stored whole in company 1 and only split between two
// service takers (orders 1 and 2) in company 2. Every reader of an employee's month below gives
// company 2's employee exactly the figures of company 1's, once.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

#include "contract/uRH_COLCONDBMGR.h"
#include "core/uClasses_RH.h"
#include "exports/ContabilFixture.h"
#include "exports/accounting/uExportacaoBlueSoftDBMGR.h"
#include "exports/accounting/uSelecaoCalculosMes.h"
#include "exports/partners/uUtil_RHGestor.h"
#include "exports/taxes/uKRH_BASE_TEXPKALTDBMGR.h"
#include "framework/SysUtils.h"
#include "framework/uInconsistencias_QEV.h"
#include "framework/uObjectDAO.h"
#include "support/DuasFormas.h"

using namespace ondrel;
using namespace ondrel::test;

namespace {

// Fixture holding the twins, companies 1 and 2, plus pay items 101 to 104, which the test on
// company 5 uses again. The tests add their own companies (3 to 7), so the figures of the twins
// stay as seeded here.
class MesPorTomadorTest : public DbTest {
protected:
    static void SetUpTestSuite() {
        DbTest::SetUpTestSuite();
        // The split amounts are chosen to add up to the whole ones to the cent: INSS 166.67 +
        // 83.33 = 250, income-tax base 1833.33 + 916.67 = 2750, income tax 26.67 + 13.33 = 40,
        // complement 60 + 40 = 100 with FGTS 4.8 + 3.2 = 8. Change one side and the other must
        // follow, or the twins no longer agree.
        std::vector<std::string> s = {
            "insert into KRH_BASE_TVERBAS (BDCODVER, BDDESCVER, BDCLAVER) values (101, 'Salário', '0.001.0.0')",
            "insert into KRH_BASE_TVERBAS (BDCODVER, BDDESCVER, BDCLAVER) values (102, 'INSS', '0.002.1.0')",
            "insert into KRH_BASE_TVERBAS (BDCODVER, BDDESCVER, BDCLAVER) values (103, 'IRRF', '0.003.1.0')",
            "insert into KRH_BASE_TVERBAS (BDCODVER, BDDESCVER, BDCLAVER) values (104, 'Contribuição sindical', "
            "'0.004.0.1')",
            "insert into KRH_BASE_TVERBAS_REF (BDCODVER, BDREFVER, BDTIPOCODVER, BDSIMPLESNACIONAL) values (101, 200001, 0, "
            "'TRUE')",
            "insert into KRH_BASE_TVERBAS_REF (BDCODVER, BDREFVER, BDTIPOCODVER, BDSIMPLESNACIONAL) values (102, 200001, 1, "
            "'TRUE')",
            "insert into KRH_BASE_TVERBAS_REF (BDCODVER, BDREFVER, BDTIPOCODVER, BDSIMPLESNACIONAL) values (103, 200001, 1, "
            "'TRUE')",
            "insert into KRH_BASE_TVERBAS_REF (BDCODVER, BDREFVER, BDTIPOCODVER, BDSIMPLESNACIONAL) values (104, 200001, 1, "
            "'TRUE')",
            // Company 1: March whole. Salary 3.000,00, INSS 250,00, IRRF 40,00, union 30,00; a
            // complement of March paid in April with its FGTS.
            "insert into KRHF_EMP_TFOLHANORMAL (BDCODEMP, BDCODCOL, BDREFFN, BDBFGTSFN, BDFGTSFN, BDBINSSFN, BDINSSFN, "
            "BDBIRRFFN, BDIRRFFN, BDMAIORREMFN, BDBASEPISFN) values (1, 1, 202403, 3000, 240, 3000, 250, 2750, 40, "
            "3000, 3000)",
            "insert into KRHF_EMP_TVERBAFN (BDCODEMP, BDCODCOL, BDREFFN, BDCODVER, BDVALVFN) values (1, 1, 202403, 101, "
            "3000)",
            "insert into KRHF_EMP_TVERBAFN (BDCODEMP, BDCODCOL, BDREFFN, BDCODVER, BDVALVFN) values (1, 1, 202403, 102, "
            "250)",
            "insert into KRHF_EMP_TVERBAFN (BDCODEMP, BDCODCOL, BDREFFN, BDCODVER, BDVALVFN) values (1, 1, 202403, 103, "
            "40)",
            "insert into KRHF_EMP_TVERBAFN (BDCODEMP, BDCODCOL, BDREFFN, BDCODVER, BDVALVFN) values (1, 1, 202403, 104, "
            "30)",
            "insert into KRHF_EMP_TFOLHACOMP (BDCODEMP, BDCODCOL, BDREFFN, BDDATAPAGFC, BDREFCOMP, BDBFGTSFC, "
            "BDFGTSFC, BDCODTIPOFC) values (1, 1, 202403, '2024-04-10', 202404, 100, 8, 3)",
            "insert into KRHF_EMP_TVERBAFC (BDCODEMP, BDCODCOL, BDREFFN, BDDATAPAGFC, BDREFCOMP, BDCODVER, BDVALVFC) "
            "values (1, 1, 202403, '2024-04-10', 202404, 101, 100)",
            // Company 2: the same March split 2.000,00 + 1.000,00 between two service takers.
            "insert into KRHF_EMP_TFOLHATOMADOR (BDCODEMP, BDCODCOL, BDREFTOMADOR, BDORDEM, BDBFGTSFT, BDFGTSFT, "
            "BDBINSSFT, BDINSSFT, BDBIRRFFT, BDIRRFFT, BDBASEPISFT) values (2, 1, 202403, 1, 2000, 160, 2000, 166.67, "
            "1833.33, 26.67, 2000)",
            "insert into KRHF_EMP_TFOLHATOMADOR (BDCODEMP, BDCODCOL, BDREFTOMADOR, BDORDEM, BDBFGTSFT, BDFGTSFT, "
            "BDBINSSFT, BDINSSFT, BDBIRRFFT, BDIRRFFT, BDBASEPISFT) values (2, 1, 202403, 2, 1000, 80, 1000, 83.33, "
            "916.67, 13.33, 1000)",
            "insert into KRHF_EMP_TFOLTOMCOMP (BDCODEMP, BDCODCOL, BDREFTOMADOR, BDORDEM, BDDATAPAGFC, BDREFCOMP, "
            "BDBFGTSFC, BDFGTSFC, BDCODTIPOFC) values (2, 1, 202403, 1, '2024-04-10', 202404, 60, 4.8, 3)",
            "insert into KRHF_EMP_TFOLTOMCOMP (BDCODEMP, BDCODCOL, BDREFTOMADOR, BDORDEM, BDDATAPAGFC, BDREFCOMP, "
            "BDBFGTSFC, BDFGTSFC, BDCODTIPOFC) values (2, 1, 202403, 2, '2024-04-10', 202404, 40, 3.2, 3)",
            "insert into KRHF_EMP_TVERBAFCTOMADOR (BDCODEMP, BDCODCOL, BDREFTOMADOR, BDORDEM, BDDATAPAGFC, BDREFCOMP, "
            "BDCODVER, BDVALVFC) values (2, 1, 202403, 1, '2024-04-10', 202404, 101, 60)",
            "insert into KRHF_EMP_TVERBAFCTOMADOR (BDCODEMP, BDCODCOL, BDREFTOMADOR, BDORDEM, BDDATAPAGFC, BDREFCOMP, "
            "BDCODVER, BDVALVFC) values (2, 1, 202403, 2, '2024-04-10', 202404, 101, 40)",
        };
        // The pay items of each service taker. Amounts with cents are kept as text so that they
        // enter the SQL exactly as written. The net amounts are 2000 - 166.67 - 26.67 - 20 =
        // 1786.66 and 1000 - 83.33 - 13.33 - 10 = 893.34, together the 2680 expected of the whole
        // month.
        const struct {
            int Ordem, Salario;
            const char *INSS, *IRRF, *Sindical;
        } kTomadores[] = {{1, 2000, "166.67", "26.67", "20"}, {2, 1000, "83.33", "13.33", "10"}};
        for (const auto& t : kTomadores) {
            const std::string o = IntToStr(t.Ordem);
            const std::pair<int, std::string> itens[] = {
                {101, IntToStr(t.Salario)}, {102, t.INSS}, {103, t.IRRF}, {104, t.Sindical}};
            // Writes one row for each item and taker, eight in all, where company 1 has four. A
            // reader that lists rows without adding them up would give each item twice.
            for (const auto& [cod, val] : itens)
                s.push_back("insert into KRHF_EMP_TVERBATOMADOR (BDCODEMP, BDCODCOL, BDREFTOMADOR, BDORDEM, BDCODVER, "
                            "BDVALVFT) values (2, 1, 202403, " + o + ", " + IntToStr(cod) + ", " + val + ")");
        }
        // In each company: the employee, a vacation provision of March, a PIS rate of 1 %, and a
        // worker (9) whose other links are the employee and a contract (5) without payroll.
        for (const char* e : {"1", "2"}) {
            const std::string emp = e;
            // ColContabil returns statements instead of running them, so they join the same list
            // and run with the rest in the single Script call below.
            for (const std::string& l : ColContabil(std::stoi(emp), 1, 1, "2023-01-02", "Ana")) s.push_back(l);
            s.push_back("insert into TEMPRESAS (BDCODEMP, BDNOMEMP) values (" + emp + ", 'Empresa " + emp + "')");
            // The rate turns the PIS base of 3000 into the 30 that the monthly follow-up reader
            // expects, for the split base 2000 + 1000 as well.
            s.push_back("insert into TEMPRESAIMPOSTO (BDCODEMP, BDREFEMP, BDTIPORETENCAO, BDALIQIMPOSTO) values (" +
                        emp + ", 202401, 1, 1)");
            // Stored once for the employee in both companies, whatever the form of the payroll, so
            // joining it to the two taker rows would count the 300 twice.
            s.push_back("insert into KRHF_EMP_TPROVISAOFERIAS (BDCODEMP, BDCODCOL, BDREFPFER, BDINIPERAQUISPFER, "
                        "BDLINHAPFER, BDTOTPFER) values (" + emp + ", 1, 202403, '2023-01-02', 0, 300)");
            // Contract 1 has a March payroll and contract 5 has none, so only 5 may be reported as
            // lacking a calculation. If the split form went unseen, company 2 would report
            // contract 1 as well.
            for (const char* v : {"1", "5"})
                s.push_back("insert into KRHF_EMP_TCOLCON_MVINC (BDCODEMP, BDCODCOL, BDCODMV, BDREFCOL, BDCODEMPVINC, "
                            "BDCODCOLVINC) values (" + emp + ", 9, " + v + ", 202401, " + emp + ", " + v + ")");
        }
        Script(s);
    }
    // The FGTS report readers set the selected companies, which outlive the reader that set them.
    // Emptying the selection here keeps it from reaching the next test.
    void TearDown() override { SetEmpresasSelecionadas({}); }
};

// The rows of a dataset, the given columns joined by "|", numbers to the cent.
std::vector<std::string> Linhas(TDAOFactory* prDados, const std::vector<std::string>& prColunas) {
    std::vector<std::string> r;
    // Rows are kept in dataset order and later compared by position, so a query that can return
    // several rows must have a settled order.
    for (prDados->First(); !prDados->Eof(); prDados->Next()) {
        std::string l;
        // Values are read as numbers, so only numeric columns can be named. Rounding to the cent
        // removes the binary residue of adding parts such as 166.67 + 83.33, which must print as
        // 250 for the text to match. Whole numbers print without decimals.
        for (const std::string& c : prColunas)
            l += (l.empty() ? "" : "|") + FloatToStrDot(std::round(prDados->FieldByName(c).AsFloat() * 100) / 100);
        r.push_back(l);
    }
    return r;
}

std::vector<std::string> Consulta(const std::string& prSQL, const std::vector<std::string>& prColunas) {
    // The query object lives only for this call. Linhas copies the values into strings, so nothing
    // returned depends on it afterwards.
    TSQLMGRDoPool q;
    q->CommandText(prSQL, 0);
    return Linhas(q.operator->(), prColunas);
}

// The KALT totals of a company's normal payroll of prRef and complements paid in the next month.
std::vector<std::string> Kalt(const std::string& prEmp, int prRef) {
    std::unique_ptr<TKRH_BASE_TEXPKALTMGR> m(TKRH_BASE_TEXPKALTMGR::CreateMgr(nullptr, false));
    // The range must reach the next month because the complement is reported in its payment
    // reference, 202404, not in March. prRef + 1 is plain arithmetic on year and month, so prRef
    // must not be a December. The company condition also lets in companies that are not marked as
    // Simples Nacional, which these are not.
    m->Select_Processo("BDCODEMP = " + prEmp, prRef, prRef + 1,
                       TTiposCheckListBoxCalc{clbFolhaNormal, clbFolhaComplementar}, {}, 0);
    return Linhas(m.get(), {"BDREF", "BDTIPOCALC", "BDVALOR"});
}

// The lines of a company's BlueSoft file of kind prTipo (1 the normal payroll of prRef, 7 its
// complements paid in prPag), written in a scratch folder.
std::vector<std::string> BlueSoft(const std::string& prEmp, int prTipo, int prRef, int prPag = 0) {
    namespace fs = std::filesystem;
    // The process number keeps test processes running side by side out of each other's folder.
    // Within one process the name is the same on every call, so the folder is emptied first: a
    // file left by an earlier call must not be read as the result of this one.
    const fs::path pasta = fs::temp_directory_path() / ("mes_tomador_bs_" + std::to_string(::getpid()));
    fs::remove_all(pasta);
    fs::create_directories(pasta);
    std::unique_ptr<TExportacaoBlueSoftMGR> m(TExportacaoBlueSoftMGR::CreateMgr(nullptr));
    TInconsistencias_QEV inc;
    // prPag matters for the complements and stays 0 for the normal payroll. The selection must
    // come before the row loop, and FimProcesso after the last row and before the file is opened.
    m->Select_Processo("BDCODEMP = " + prEmp, "", "", prRef, prPag, 1, 0, prTipo, true, false, &inc,
                       tcTodosFuncionarios);
    for (m->First(); !m->Eof(); m->Next()) m->Processo(7, 0, pasta.string());
    m->FimProcesso(pasta.string());
    // The name must match the one the export builds: company 1 gives E1_FN_202403.txt for kind 1
    // and E1_FC_202403_202404.txt for kind 7.
    const std::string nome = "E" + prEmp + "_" +
                             (prTipo == 7 ? "FC_" + IntToStr(prRef) + "_" + IntToStr(prPag) : "FN_" + IntToStr(prRef)) +
                             ".txt";
    // If the export wrote no file under this name, the stream fails to open, the loop reads
    // nothing and the empty result fails the comparison.
    std::ifstream f(pasta / nome, std::ios::binary);
    std::vector<std::string> r;
    // Cuts the carriage return that ends a line. Where there is none, find gives npos and substr
    // keeps the whole line.
    for (std::string l; std::getline(f, l);) r.push_back(l.substr(0, l.find('\r')));
    f.close();
    fs::remove_all(pasta);
    return r;
}

// The employees the RHGestor run takes as having a calculation of kind prTipo in competence prRef.
std::vector<std::string> RHGestorComCalculo(const std::string& prEmp, TTipoCheckListBoxCalc prTipo, int prRef) {
    // The run takes company and month from edit controls, so two stand-alone ones are filled here.
    // It holds only their addresses, so both must live until the SQL has been built.
    TEdit_Codigo_Search_QEV emp;
    emp.Vale(std::stoi(prEmp));
    TEdit_Date_Padrao_QEV ref{nullptr, tedReferencia};
    // Turns 202403 into the text 3/2024: the remainder by 100 is the month, without a leading
    // zero, and the quotient is the year.
    ref.SetText(IntToStr(prRef % 100) + "/" + IntToStr(prRef / 100));
    TRHGestor g(nullptr);
    g.CodEmp = &emp;
    g.Ref = &ref;
    g.TiposCalc = TTiposCheckListBoxCalc{prTipo};
    // Only the selection query of the run is built and executed, not the export itself. One row
    // for each employee is expected, even where two taker rows match.
    return Consulta(g.GetSqlColsComCalculo(), {"BDCODCOL"});
}

}  // namespace

TEST_F(MesPorTomadorTest, EveryReaderGivesTheSplitEmployeeHisWholeTwinsFigures) {
    // Each reader has one expected list used for both companies. Comparing with fixed figures, and
    // not just one twin with the other, also catches a reader that is wrong for both in the same
    // way.
    struct Leitor {
        const char* Nome;
        std::function<std::vector<std::string>(const std::string& prEmp)> Le;
        std::vector<std::string> Esperado;
    };
    const Leitor kLeitores[] = {
        {"relatório de custo do colaborador",
         [](const std::string& e) {
             std::unique_ptr<TRH_COLCONMGR> m(TRH_COLCONMGR::CreateMgr(nullptr, false, false));
             m->Select_RelatorioCustoColaborador("BDCODEMP = " + e, "", "NENHUM", 202403, 202403, tcTodosFuncionarios,
                                                 coCodigo, false, false, "", "", "", "");
             // The total is 3000 of pay + 300 of vacation provision + 24 of charges on the
             // provision + 240 of charges on the pay = 3564. Both charges are 8 %: 24 of 300 and
             // 240 of 3000.
             return Linhas(m.get(), {"BDREF", "BDCODCOL", "BDREMUNERACAO", "BDPROVFER", "BDENCPROVFER",
                                     "BDENCREMUNERACAO", "BDTOTAL"});
         },
         {"202403|1|3000|300|24|240|3564"}},
        {"relatório de bases do FGTS",
         [](const std::string& e) {
             // This report takes its company from the global selection, as the call below passes
             // no company condition.
             SetEmpresasSelecionadas({std::stoi(e)});
             std::unique_ptr<TRH_COLCONMGR> m(TRH_COLCONMGR::CreateMgrCons(nullptr));
             m->GetSqlRelBasesFGTS("", 0, 202403, 202403, false, false, false, tcTodosFuncionarios, "", "", "", "");
             // The complement was paid in April but belongs to March, so it shares the March row:
             // 240 + 8 = 248. For company 2 that is (160 + 80) + (4.8 + 3.2).
             return Linhas(m.get(), {"BDREF", "BDCODCOL", "BDBASEFGTSFN", "BDVALORFGTSFN", "BDBASEFGTSFC",
                                     "BDVALORFGTSFC", "BDVALORTOTAL"});
         },
         {"202403|1|3000|240|100|8|248"}},
        {"totais do colaborador na exportação contábil",
         [](const std::string& e) {
             // The export sums an employee's rows of each kind: March's payroll, April's complement.
             std::vector<std::string> r;
             // The month is put in front of each line because the query does not return it. April
             // has only the complement, so its row is 100 with FGTS 8, and March has the net 3000
             // - 320 = 2680 without the complement. Grouping by calculation kind as well as
             // employee keeps kinds in separate rows.
             for (int mes : {202403, 202404})
                 for (const std::string& l :
                      Consulta("select x.bdcodcol, sum(x.bdliquido) bdliquido, sum(x.bdfgts) bdfgts, sum(x.bdirrf) "
                               "bdirrf, sum(x.bdbinss) bdbinss, sum(x.bdinss) bdinss from (" +
                                   GetUnionCalculosMes(mes, "col.bdcodemp = " + e, true) +
                                   ") x group by x.bdcodcol, x.bdtipocalc",
                               {"BDCODCOL", "BDLIQUIDO", "BDFGTS", "BDIRRF", "BDBINSS", "BDINSS"}))
                     r.push_back(IntToStr(mes) + "|" + l);
             return r;
         },
         {"202403|1|2680|240|40|3000|250", "202404|1|100|8|0|0|0"}},
        {"vínculos sem cálculo",
         [](const std::string& e) {
             return Consulta("select * from SP_KRHF_MV_VINCSEMCALC('BDCODEMP = " + e + "', '', 202403, 0)",
                             {"BDCODCOL", "BDCODMV", "BDCODCOLVINC"});
         },
         {"9|5|5"}},
        {"contribuição sindical",
         [](const std::string& e) {
             // The 30 is item 104: stored as one amount in company 1 and as 20 + 10 in company 2.
             // It must come as one row for the employee and month.
             return Consulta("select * from SP_KRH_RETORNA_CONTR_SIND('COLCON.BDCODEMP = " + e +
                                 "', null, 202403, 1, 0, 0, 0, 0)",
                             {"BDCODCOL", "BDREF", "CONTSIND"});
         },
         {"1|202403|30"}},
        {"acompanhamento mensal",
         [](const std::string& e) {
             // Deductions are 250 + 40 + 30 = 320, which leaves 2680 of the 3000. PIS is 1 % of
             // 3000 = 30, the same figure as the union contribution in the column before it.
             return Consulta("select * from SP_KRHF_REL_ACOMPANHAMENTO('BDCODEMP = " + e + "', 202403, 202403, 0, 0)",
                             {"BDTOTSAL", "BDTOTDESC", "BDLIQUIDO", "BDFGTS", "BDIRRFCOL", "BDCONTSIND",
                              "BDVALORPIS"});
         },
         {"3000|320|2680|240|40|30|30"}},
        {"maior remuneração do seguro-desemprego",
         [](const std::string& e) {
             // Company 1 stores a highest remuneration of 3000 in BDMAIORREMFN. The split rows are
             // inserted without such a figure, so for company 2 the 3000 has to come from the
             // other stored amounts.
             return Consulta("select * from SP_KRHF_SEGDESEMPREGO3MESES(" + e + ", 1, 0)",
                             {"BDREFFN", "BDMAIORREMUNERACAO", "BDORIGEM"});
         },
         {"202403|3000|1"}},
        {"linhas pagas da folha (células e moedas)",
         [](const std::string& e) {
             // One line for each item, not for each taker. The type of the item decides the
             // column: type 0 fills BDPROVENTO and type 1 fills BDDESCONTO, with the other one at
             // 0.
             return Consulta("select * from KRHF_SP_CONS_CALC_FOLHANORMAL('BDCODEMP = " + e + "', null, 202403)",
                             {"BDCODCOL", "BDCODVER", "BDPROVENTO", "BDDESCONTO"});
         },
         {"1|101|3000|0", "1|102|0|250", "1|103|0|40", "1|104|0|30"}},
        {"folhas gravadas",
         [](const std::string& e) {
             // Two taker rows of one month count as one stored payroll, so company 2 lists March
             // once.
             return Consulta("select * from KRHF_SP_TFOLHA_NORMAL('COLCON.BDCODEMP = " + e + "', null, null, null, 1)",
                             {"BDCODCOL", "BDREFFN"});
         },
         {"1|202403"}},
        {"INSS e IRRF da folha",
         [](const std::string& e) {
             // Bases and amounts are added across the takers, and the rounded thirds must close to
             // the cent: 1833.33 + 916.67 = 2750 and 26.67 + 13.33 = 40.
             return Consulta("select * from VW_INSS_FOL_NORMAL where BDCODEMP = " + e,
                             {"BDCODCOL", "BDREF", "BDBASEINSS", "BDVALORINSS", "BDBASEIRRF", "BDVALORIRRF"});
         },
         {"1|202403|3000|250|2750|40"}},
        {"bases do FGTS do mês (rescisão, ficha e extrato do FGTS)",
         [](const std::string& e) {
             // BDFGTS is the base here, 3000, not the 240 due on it. The complement gives no row
             // of its own in this view for these data.
             return Consulta("select * from VWRH_UNION_MES_BASES where BDCODEMP = " + e,
                             {"BDCODCOL", "BDREFFN", "BDTIPO", "BDFGTS"});
         },
         {"1|202403|0|3000"}},
        {"seleção dos colaboradores com folha normal do mês",
         [](const std::string& e) {
             // The date is the last day of the same March, written month first. The employee must
             // come once although two taker rows make him eligible.
             return Consulta("select BDCODCOL from KRH_SP_COLCON('COLCON.BDCODEMP = " + e +
                                 "', null, null, null, null, 202403, '03/31/2024', 1, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, "
                                 "0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 202403)",
                             {"BDCODCOL"});
         },
         {"1"}},
        {"FGTS da GRRF do complemento",
         [](const std::string& e) {
             // The complement is found by its month and its payment date together, and the two
             // shares are added: 60 + 40 = 100 and 4.8 + 3.2 = 8.
             return Consulta("select * from KRHF_EMP_VAL_GRRF_FC(" + e + ", 1, 202403, '2024-04-10', null)",
                             {"BDBFGTSMES", "BDFGTSMES"});
         },
         {"100|8"}},
        {"declaração de rendimentos",
         [](const std::string& e) {
             // The range is March alone, so the 100 paid in April is not in the 3000 of earnings.
             // Deductions are again 250 + 40 + 30 = 320.
             return Consulta("select * from SP_KRHF_DECLARACAO_DOMESTICO('BDCODEMP = " + e +
                                 "', null, 202403, 202403, 0, 0, 0)",
                             {"BDCODCOL", "BDREF", "BDPROVENTOS", "BDDESCONTOS", "BDBASEINSS", "BDINSS", "BDBASEIRRF",
                              "BDIRRF"});
         },
         {"1|202403|3000|320|3000|250|2750|40"}},
        {"verbas recebidas no mês",
         [](const std::string& e) {
             // Item 101 comes twice on purpose: 100 from the complement and 3000 from the payroll
             // are different origins and must not be merged, while the shares of the takers within
             // one origin must be. The order by fixes the position of the rows for the comparison.
             return Consulta("select * from KRHF_SP_FN_FC_13_C13_VERBAS('BDCODEMP = " + e +
                                 "', null, 202403, 1) order by BDORIGEM, BDCODVER",
                             {"BDCODCOL", "BDCODVER", "BDVALV"});
         },
         {"1|101|100", "1|101|3000", "1|102|250", "1|103|40", "1|104|30"}},
        {"verbas dos complementos",
         [](const std::string& e) {
             // The month ranges span the whole year, so the single row proves that the shares 60
             // and 40 were added up, not that one of them was filtered out.
             return Consulta("select * from KRHF_SP_TVERBAFC('COLCON.BDCODEMP = " + e +
                                 "', null, 202401, 202412, 202401, 202412, 1, 0, null, 3, null)",
                             {"BDCODCOL", "BDREFFN", "BDREFCOMP", "BDCODTIPOFC", "BDCODVER", "BDVALVFC"});
         },
         {"1|202403|202404|3|101|100"}},
        {"totais do Simples Nacional (KALT)", [](const std::string& e) { return Kalt(e, 202403); },
         {"202403|0|2680", "202404|1|100"}},
        {"arquivo BlueSoft da folha normal", [](const std::string& e) { return BlueSoft(e, 1, 202403); },
         {";7;101;0;3000", ";7;102;0;250", ";7;103;0;40", ";7;104;0;30"}},
        {"arquivo BlueSoft do complemento", [](const std::string& e) { return BlueSoft(e, 7, 202403, 202404); },
         {";7;101;0;100"}},
        {"colaboradores com folha normal do mês (RHGestor)",
         [](const std::string& e) { return RHGestorComCalculo(e, clbFolhaNormal, 202403); }, {"1"}},
        {"colaboradores com complemento pago no mês (RHGestor)",
         [](const std::string& e) { return RHGestorComCalculo(e, clbFolhaComplementar, 202404); }, {"1"}},
    };
    for (const Leitor& l : kLeitores) {
        // The trace puts the name of the reader into a failure message. EXPECT lets the loop go
        // on, so one run shows which of the readers fail and for which form.
        SCOPED_TRACE(l.Nome);
        EXPECT_EQ(l.Le("1"), l.Esperado) << "inteiro";
        EXPECT_EQ(l.Le("2"), l.Esperado) << "por tomador";
    }
}

// A percentage (FGTS at 8 %) stored under each service taker is one rate, not two: the readers that
// add a split month's rows up take it once, and sum the values.
TEST_F(MesPorTomadorTest, APercentageSplitBetweenServiceTakersIsTakenOnce) {
    // Company 3 holds the complement whole and company 4 holds it split. Each taker row carries
    // the rate 8 in BDREFVFC, with values 4.8 and 3.2, so the right answer is rate 8 and value 8.
    // Adding the rates too would give 16. The complement is of May and paid in June, apart from
    // the months of the twins.
    Script({"insert into KRH_BASE_TVERBAS (BDCODVER, BDDESCVER, BDCLAVER) values (105, 'FGTS', '0.005.0.9')",
            "insert into KRH_BASE_TVERBAS_REF (BDCODVER, BDREFVER, BDTIPOCODVER, BDTIPOREFVER) values (105, 200001, 2, 4)",
            "insert into KRHF_EMP_TFOLHACOMP (BDCODEMP, BDCODCOL, BDREFFN, BDDATAPAGFC, BDREFCOMP, BDCODTIPOFC) "
            "values (3, 1, 202405, '2024-06-10', 202406, 3)",
            "insert into KRHF_EMP_TVERBAFC (BDCODEMP, BDCODCOL, BDREFFN, BDDATAPAGFC, BDREFCOMP, BDCODVER, BDREFVFC, "
            "BDVALVFC) values (3, 1, 202405, '2024-06-10', 202406, 105, 8, 8)",
            "insert into KRHF_EMP_TFOLTOMCOMP (BDCODEMP, BDCODCOL, BDREFTOMADOR, BDORDEM, BDDATAPAGFC, BDREFCOMP, "
            "BDCODTIPOFC) values (4, 1, 202405, 1, '2024-06-10', 202406, 3)",
            "insert into KRHF_EMP_TFOLTOMCOMP (BDCODEMP, BDCODCOL, BDREFTOMADOR, BDORDEM, BDDATAPAGFC, BDREFCOMP, "
            "BDCODTIPOFC) values (4, 1, 202405, 2, '2024-06-10', 202406, 3)",
            "insert into KRHF_EMP_TVERBAFCTOMADOR (BDCODEMP, BDCODCOL, BDREFTOMADOR, BDORDEM, BDDATAPAGFC, BDREFCOMP, "
            "BDCODVER, BDREFVFC, BDVALVFC) values (4, 1, 202405, 1, '2024-06-10', 202406, 105, 8, 4.8)",
            "insert into KRHF_EMP_TVERBAFCTOMADOR (BDCODEMP, BDCODCOL, BDREFTOMADOR, BDORDEM, BDDATAPAGFC, BDREFCOMP, "
            "BDCODVER, BDREFVFC, BDVALVFC) values (4, 1, 202405, 2, '2024-06-10', 202406, 105, 8, 3.2)"});
    for (const char* e : {"3", "4"}) {
        SCOPED_TRACE(e);
        const std::string emp = e;
        // The columns are item, rate and value. One row is expected for either company, so the
        // rows of the two takers must be merged and not just listed with the right rate.
        EXPECT_EQ(Consulta("select * from KRHF_SP_FN_FC_13_C13_VERBAS('BDCODEMP = " + emp + "', null, 202405, 1)",
                           {"BDCODVER", "BDREFV", "BDVALV"}),
                  (std::vector<std::string>{"105|8|8"}));
        // The same complement through the reader that works on ranges of months. It names the rate
        // BDREFVFC, and the result must again be 8 and 8.
        EXPECT_EQ(Consulta("select * from KRHF_SP_TVERBAFC('COLCON.BDCODEMP = " + emp +
                               "', null, 202401, 202412, 202401, 202412, 1, 0, null, 3, null)",
                           {"BDREFFN", "BDCODVER", "BDREFVFC", "BDVALVFC"}),
                  (std::vector<std::string>{"202405|105|8|8"}));
    }
    // An earning at 30 % (whole 300,00; split 180,00 + 120,00): the BlueSoft file gives its rate once.
    Script({"insert into KRH_BASE_TVERBAS (BDCODVER, BDDESCVER, BDCLAVER) values (106, 'Adicional', '0.006.0.1')",
            "insert into KRH_BASE_TVERBAS_REF (BDCODVER, BDREFVER, BDTIPOCODVER, BDTIPOREFVER) values (106, 200001, 0, 4)",
            "insert into KRHF_EMP_TVERBAFC (BDCODEMP, BDCODCOL, BDREFFN, BDDATAPAGFC, BDREFCOMP, BDCODVER, BDREFVFC, "
            "BDVALVFC) values (3, 1, 202405, '2024-06-10', 202406, 106, 30, 300)",
            "insert into KRHF_EMP_TVERBAFCTOMADOR (BDCODEMP, BDCODCOL, BDREFTOMADOR, BDORDEM, BDDATAPAGFC, BDREFCOMP, "
            "BDCODVER, BDREFVFC, BDVALVFC) values (4, 1, 202405, 1, '2024-06-10', 202406, 106, 30, 180)",
            "insert into KRHF_EMP_TVERBAFCTOMADOR (BDCODEMP, BDCODCOL, BDREFTOMADOR, BDORDEM, BDDATAPAGFC, BDREFCOMP, "
            "BDCODVER, BDREFVFC, BDVALVFC) values (4, 1, 202405, 2, '2024-06-10', 202406, 106, 30, 120)"});
    for (const char* e : {"3", "4"}) {
        SCOPED_TRACE(e);
        // The last two fields are the rate and the value: 30 is taken once and 180 + 120 = 300 is
        // summed. Item 105 belongs to the same complement but gives no line: it is of type 2,
        // while 106 is an earning of type 0.
        EXPECT_EQ(BlueSoft(e, 7, 202405, 202406), (std::vector<std::string>{";7;106;30;300"}));
    }
}

// A month stored in both forms (whole, and split between two service takers), as a database
// written before the form check may hold it, is read once, in its whole form: company 5's employee
// has March whole and split, and its April complement of March whole and split.
TEST_F(MesPorTomadorTest, AMonthStoredInBothFormsIsReadOnce) {
    std::vector<std::string> s = {
        "insert into KRHF_EMP_TFOLHANORMAL (BDCODEMP, BDCODCOL, BDREFFN, BDBFGTSFN, BDFGTSFN) values (5, 1, 202403, "
        "3000, 240)",
        "insert into KRHF_EMP_TFOLHACOMP (BDCODEMP, BDCODCOL, BDREFFN, BDDATAPAGFC, BDREFCOMP, BDBFGTSFC, BDFGTSFC, "
        "BDCODTIPOFC) values (5, 1, 202403, '2024-04-10', 202404, 100, 8, 3)",
        "insert into KRHF_EMP_TVERBAFC (BDCODEMP, BDCODCOL, BDREFFN, BDDATAPAGFC, BDREFCOMP, BDCODVER, BDVALVFC) "
        "values (5, 1, 202403, '2024-04-10', 202404, 101, 100)",
    };
    // The whole form has the four items, while the split rows added below have item 101 only. The
    // forms can therefore be told apart: the whole one nets 2680, the split one alone would net
    // 3000, and both added would give 5680.
    const std::pair<int, const char*> inteira[] = {{101, "3000"}, {102, "250"}, {103, "40"}, {104, "30"}};
    for (const auto& [cod, val] : inteira)
        s.push_back("insert into KRHF_EMP_TVERBAFN (BDCODEMP, BDCODCOL, BDREFFN, BDCODVER, BDVALVFN) values (5, 1, "
                    "202403, " + IntToStr(cod) + ", " + val + ")");
    for (const char* o : {"1", "2"}) {
        // The shares add up to the whole amounts, 2000 + 1000 = 3000 and 60 + 40 = 100, so reading
        // both forms would exactly double item 101.
        const std::string ordem = o, parte = ordem == "1" ? "2000" : "1000", comp = ordem == "1" ? "60" : "40";
        s.push_back("insert into KRHF_EMP_TFOLHATOMADOR (BDCODEMP, BDCODCOL, BDREFTOMADOR, BDORDEM, BDBFGTSFT) values "
                    "(5, 1, 202403, " + ordem + ", " + parte + ")");
        s.push_back("insert into KRHF_EMP_TVERBATOMADOR (BDCODEMP, BDCODCOL, BDREFTOMADOR, BDORDEM, BDCODVER, "
                    "BDVALVFT) values (5, 1, 202403, " + ordem + ", 101, " + parte + ")");
        s.push_back("insert into KRHF_EMP_TFOLTOMCOMP (BDCODEMP, BDCODCOL, BDREFTOMADOR, BDORDEM, BDDATAPAGFC, "
                    "BDREFCOMP, BDCODTIPOFC) values (5, 1, 202403, " + ordem + ", '2024-04-10', 202404, 3)");
        s.push_back("insert into KRHF_EMP_TVERBAFCTOMADOR (BDCODEMP, BDCODCOL, BDREFTOMADOR, BDORDEM, BDDATAPAGFC, "
                    "BDREFCOMP, BDCODVER, BDVALVFC) values (5, 1, 202403, " + ordem + ", '2024-04-10', 202404, 101, " +
                    comp + ")");
    }
    for (const std::string& l : ColContabil(5, 1, 1, "2023-01-02", "Ana")) s.push_back(l);
    // The rows go in through ScriptDuasFormas, not through Script as in the other tests, because
    // they hold the same month in both forms, the state that the form check mentioned above is
    // about.
    ScriptDuasFormas(s);
    // The same figures as for the twins: 3000 - 320 = 2680, and 100 for the complement, where
    // counting both forms would give 200.
    EXPECT_EQ(Kalt("5", 202403), (std::vector<std::string>{"202403|0|2680", "202404|1|100"}));
    // The deductions 102 to 104 exist only in the whole form, so their lines show which form was
    // read, and the 3000 of item 101 shows that the split shares were not added to it.
    EXPECT_EQ(BlueSoft("5", 1, 202403),
              (std::vector<std::string>{";7;101;0;3000", ";7;102;0;250", ";7;103;0;40", ";7;104;0;30"}));
    EXPECT_EQ(BlueSoft("5", 7, 202403, 202404), (std::vector<std::string>{";7;101;0;100"}));
    // Here a double reading would show as a repeated employee code, not as a wrong amount.
    EXPECT_EQ(RHGestorComCalculo("5", clbFolhaNormal, 202403), (std::vector<std::string>{"1"}));
    EXPECT_EQ(RHGestorComCalculo("5", clbFolhaComplementar, 202404), (std::vector<std::string>{"1"}));
    // By allocation (the FGTS data, the complements listed by service taker): the whole rows alone.
    Script({"insert into TEMPRESAS (BDCODEMP, BDNOMEMP) values (5, 'Empresa 5')"});
    for (const char* proc : {"SP_KRHF_DADOS_FGTS_FN", "SP_KRHF_DADOS_FGTS_FC"}) {
        SCOPED_TRACE(proc);
        // The last letter of the procedure name picks the expected row: N for the payroll (3000
        // and 240), C for the complements (100 and 8). Order 0 marks the whole row, where the
        // taker rows would come with orders 1 and 2.
        EXPECT_EQ(Consulta(std::string("select * from ") + proc + "('BDCODEMP = 5', null, 202403, 202403, 0, null)",
                           {"BDORDEM", "BDBFGTS", "BDFGTS"}),
                  (std::vector<std::string>{std::string(proc).back() == 'N' ? "0|3000|240" : "0|100|8"}));
    }
    // The second 1 after the month ranges asks for the complements by service taker. Even so the
    // whole row wins, with order 0 and base 100, and the two taker rows stay out.
    EXPECT_EQ(Consulta("select * from KRHF_SP_TFOLHACOMP('COLCON.BDCODEMP = 5', null, 202401, 202412, 202401, "
                       "202412, 1, 1, 0, null, 0, null)",
                       {"BDORDEM", "BDBFGTSFC"}),
              (std::vector<std::string>{"0|100"}));
}

// Company 6's employee has April stored whole (salary 3.000,00 with income-tax incidence, INSS
// 300,00, FGTS 240,00, dependants' deduction 189,59) under his one allocation, on cost centre 20,
// and April's complement paid in May (500,00, INSS 50,00, FGTS 40,00). His twin in company 7 has
// the same April split between two service takers, 1.800,00 + 1.200,00 under allocation 1 (cost
// centre 10) and allocation 2 (cost centre 20), and the complement 300,00 + 200,00 the same way.
// Read by cost centre, each taker's stored share goes to its own allocation, once; read without a
// cost centre, the twins agree.
TEST_F(MesPorTomadorTest, ASplitMonthReadByCostCentreGivesEachTakerItsOwnShare) {
    // Company 6 has one allocation, on cost centre 20. Company 7 has two with shares of 60 and 40,
    // starting on the first day of the April that is read. The stored amounts follow the same
    // proportion, 1800 and 1200 of 3000. Items 111 and 112 are separate from those of the fixture,
    // and BDIRVER 1 on item 111 gives it the income-tax incidence.
    std::vector<std::string> s = {
        "insert into KRH_BASE_TVERBAS (BDCODVER, BDDESCVER, BDCLAVER) values (111, 'Salário', '0.001.0.0.011')",
        "insert into KRH_BASE_TVERBAS (BDCODVER, BDDESCVER, BDCLAVER) values (112, 'INSS', '9.010.0.0.012')",
        "insert into KRH_BASE_TVERBAS_REF (BDCODVER, BDREFVER, BDTIPOCODVER, BDIRVER) values (111, 200001, 0, 1)",
        "insert into KRH_BASE_TVERBAS_REF (BDCODVER, BDREFVER, BDTIPOCODVER, BDIRVER) values (112, 200001, 1, 0)",
        "insert into KRHF_EMP_TPREPFN (BDCODEMP, BDCODCOL, BDORDEM, BDCODCENTRO, BDCODTPCC, BDDATAENTRADA) values "
        "(6, 1, 1, 1, 20, '2023-01-02')",
        "insert into KRHF_EMP_TPREPFN (BDCODEMP, BDCODCOL, BDORDEM, BDCODCENTRO, BDCODTPCC, BDDATAENTRADA, BDTIPO, "
        "BDQTDTEMPO) values (7, 1, 1, 1, 10, '2024-04-01', 2, 60)",
        "insert into KRHF_EMP_TPREPFN (BDCODEMP, BDCODCOL, BDORDEM, BDCODCENTRO, BDCODTPCC, BDDATAENTRADA, BDTIPO, "
        "BDQTDTEMPO) values (7, 1, 2, 1, 20, '2024-04-01', 2, 40)",
        "insert into KRHF_EMP_TFOLHANORMAL (BDCODEMP, BDCODCOL, BDREFFN, BDDATAPGTOFN, BDBFGTSFN, BDFGTSFN, BDDEPFN) "
        "values (6, 1, 202404, '2024-05-03', 3000, 240, 189.59)",
        "insert into KRHF_EMP_TVERBAFN (BDCODEMP, BDCODCOL, BDREFFN, BDCODVER, BDVALVFN) values (6, 1, 202404, 111, "
        "3000)",
        "insert into KRHF_EMP_TVERBAFN (BDCODEMP, BDCODCOL, BDREFFN, BDCODVER, BDVALVFN) values (6, 1, 202404, 112, "
        "300)",
        "insert into KRHF_EMP_TFOLHACOMP (BDCODEMP, BDCODCOL, BDREFFN, BDDATAPAGFC, BDREFCOMP, BDREFFC, BDBFGTSFC, "
        "BDFGTSFC, BDCODTIPOFC) values (6, 1, 202404, '2024-05-10', 202405, 202405, 500, 40, 3)",
        "insert into KRHF_EMP_TVERBAFC (BDCODEMP, BDCODCOL, BDREFFN, BDDATAPAGFC, BDREFCOMP, BDREFFC, BDCODVER, "
        "BDVALVFC) values (6, 1, 202404, '2024-05-10', 202405, 202405, 111, 500)",
        "insert into KRHF_EMP_TVERBAFC (BDCODEMP, BDCODCOL, BDREFFN, BDDATAPAGFC, BDREFCOMP, BDREFFC, BDCODVER, "
        "BDVALVFC) values (6, 1, 202404, '2024-05-10', 202405, 202405, 112, 50)",
    };
    // Each column adds up to the amount of company 6: 144 + 96 = 240, 180 + 120 = 300, 24 + 16 =
    // 40, 30 + 20 = 50. The dependants' deduction of 189.59 is split 60/40 and rounded to 113.75
    // and 75.84, which still add up to it.
    const struct {
        const char *Ordem, *Salario, *FGTS, *INSS, *Dep, *Comp, *FGTSComp, *INSSComp;
    } kTomadores[] = {{"1", "1800", "144", "180", "113.75", "300", "24", "30"},
                      {"2", "1200", "96", "120", "75.84", "200", "16", "20"}};
    for (const auto& t : kTomadores) {
        const std::string o = t.Ordem;
        // The explicit std::string starts the chain of joins, as two plain character pointers
        // cannot be added.
        s.push_back(std::string("insert into KRHF_EMP_TFOLHATOMADOR (BDCODEMP, BDCODCOL, BDREFTOMADOR, BDORDEM, "
                                "BDDATAPGTOFT, BDBFGTSFT, BDFGTSFT, BDDEPFT) values (7, 1, 202404, ") +
                    o + ", '2024-05-03', " + t.Salario + ", " + t.FGTS + ", " + t.Dep + ")");
        // Only the first pair spells out its type, which is enough for the list to take it for
        // both. Each taker gets an earning row and a deduction row under its own order.
        for (const auto& [cod, val] : {std::pair<const char*, const char*>{"111", t.Salario}, {"112", t.INSS}})
            s.push_back(std::string("insert into KRHF_EMP_TVERBATOMADOR (BDCODEMP, BDCODCOL, BDREFTOMADOR, BDORDEM, "
                                    "BDCODVER, BDVALVFT) values (7, 1, 202404, ") +
                        o + ", " + cod + ", " + val + ")");
        // The complement of April carries its payment month 202405 in both BDREFCOMP and BDREFFC,
        // as in company 6, and its FGTS is 8 % of the share: 24 of 300 and 16 of 200.
        s.push_back(std::string("insert into KRHF_EMP_TFOLTOMCOMP (BDCODEMP, BDCODCOL, BDREFTOMADOR, BDORDEM, "
                                "BDDATAPAGFC, BDREFCOMP, BDREFFC, BDBFGTSFC, BDFGTSFC, BDCODTIPOFC) values (7, 1, "
                                "202404, ") +
                    o + ", '2024-05-10', 202405, 202405, " + t.Comp + ", " + t.FGTSComp + ", 3)");
        for (const auto& [cod, val] : {std::pair<const char*, const char*>{"111", t.Comp}, {"112", t.INSSComp}})
            s.push_back(std::string("insert into KRHF_EMP_TVERBAFCTOMADOR (BDCODEMP, BDCODCOL, BDREFTOMADOR, "
                                    "BDORDEM, BDDATAPAGFC, BDREFCOMP, BDREFFC, BDCODVER, BDVALVFC) values (7, 1, "
                                    "202404, ") +
                        o + ", '2024-05-10', 202405, 202405, " + cod + ", " + val + ")");
    }
    for (const char* e : {"6", "7"}) {
        const std::string emp = e;
        s.push_back("insert into TEMPRESAS (BDCODEMP, BDNOMEMP) values (" + emp + ", 'Empresa " + emp + "')");
        for (const std::string& l : ColContabil(std::stoi(emp), 1, 1, "2023-01-02", "Eva")) s.push_back(l);
    }
    // Both companies are written in one go before the readers below are defined, which only query.
    Script(s);

    // The FGTS bases report by cost centre (none: every centre), the FGTS data of the payroll and of
    // the complements with each row's allocation, the income-tax data with and without it.
    const auto relatorioFGTS = [](const std::string& prEmp, const std::string& prCentro) {
        // The company comes from the global selection and the cost centre from an argument, where
        // an empty text means no filter.
        SetEmpresasSelecionadas({std::stoi(prEmp)});
        std::unique_ptr<TRH_COLCONMGR> m(TRH_COLCONMGR::CreateMgrCons(nullptr));
        m->GetSqlRelBasesFGTS("", 0, 202404, 202404, false, false, false, tcTodosFuncionarios, prCentro, "", "", "");
        return Linhas(m.get(), {"BDBASEFGTSFN", "BDVALORFGTSFN", "BDBASEFGTSFC", "BDVALORFGTSFC", "BDVALORTOTAL"});
    };
    const auto fgts = [](const std::string& prProc, const std::string& prEmp) {
        // Ordering by allocation gives the two taker rows a settled place, as the lists are
        // compared by position.
        return Consulta("select * from " + prProc + "('BDCODEMP = " + prEmp +
                            "', null, 202404, 202404, 0, null) order by BDORDEM",
                        {"BDORDEM", "BDBFGTS", "BDFGTS"});
    };
    const auto ir = [](const std::string& prEmp, const char* prCentro) {
        // prCentro is written into the call as 1 or 0. With 1 the rows come by allocation, with 0
        // the month comes as one row with order 0.
        return Consulta("select * from SP_KRHF_DADOS_IR_FN('BDCODEMP = " + prEmp + "', null, 202404, 202404, 0, null, "
                            "0, 0, " + prCentro + ", false) order by BDORDEM",
                        {"BDORDEM", "BDTIPO", "BDRENDTRIBUTAVEL", "BDINSS", "BDDEP"});
    };
    const auto complementos = [](const std::string& prEmp, const char* prTomador) {
        // prTomador is the same switch that company 5 was read with: 1 lists the complements by
        // service taker, 0 joins them into one row.
        return Consulta("select * from KRHF_SP_TFOLHACOMP('COLCON.BDCODEMP = " + prEmp +
                            "', null, 202401, 202412, 202401, 202412, 1, " + prTomador +
                            ", 0, null, 0, null) order by BDORDEM",
                        {"BDORDEM", "BDBFGTSFC"});
    };
    using L = std::vector<std::string>;
    // Unlike the first test, each reader has two expected lists, since whole and split differ by
    // design when read by allocation. Centre 10 gives nothing for company 6, whose allocation is
    // on centre 20. For company 7 the centres give 144 + 24 = 168 and 96 + 16 = 112, which make
    // the 280 of the reading without a centre.
    const struct {
        const char* Nome;
        std::function<L(const std::string&)> Le;
        L Inteira, PorTomador;
    } kLeitores[] = {
        {"bases do FGTS do centro 10", [&](const std::string& e) { return relatorioFGTS(e, "10"); }, {},
         {"1800|144|300|24|168"}},
        {"bases do FGTS do centro 20", [&](const std::string& e) { return relatorioFGTS(e, "20"); },
         {"3000|240|500|40|280"}, {"1200|96|200|16|112"}},
        {"bases do FGTS de todos os centros", [&](const std::string& e) { return relatorioFGTS(e, ""); },
         {"3000|240|500|40|280"}, {"3000|240|500|40|280"}},
        {"FGTS da folha por alocação", [&](const std::string& e) { return fgts("SP_KRHF_DADOS_FGTS_FN", e); },
         {"1|3000|240"}, {"1|1800|144", "2|1200|96"}},
        {"FGTS dos complementos por alocação", [&](const std::string& e) { return fgts("SP_KRHF_DADOS_FGTS_FC", e); },
         {"1|500|40"}, {"1|300|24", "2|200|16"}},
        {"dados do IR por centro de custo", [&](const std::string& e) { return ir(e, "1"); },
         {"1|1|3000|300|189.59"}, {"1|1|1800|180|113.75", "2|1|1200|120|75.84"}},
        {"dados do IR sem centro de custo", [&](const std::string& e) { return ir(e, "0"); },
         {"0|1|3000|300|189.59"}, {"0|1|3000|300|189.59"}},
        {"complementos gravados", [&](const std::string& e) { return complementos(e, "0"); }, {"0|500"}, {"0|500"}},
        {"complementos gravados por tomador", [&](const std::string& e) { return complementos(e, "1"); }, {"0|500"},
         {"1|300", "2|200"}},
    };
    for (const auto& l : kLeitores) {
        SCOPED_TRACE(l.Nome);
        // Where the reading is by allocation the lists differ but their sums agree, for example
        // 1800 + 1200 = 3000. In the readings without one the two lists are equal, the same rule
        // the twins of the fixture follow.
        EXPECT_EQ(l.Le("6"), l.Inteira) << "inteiro";
        EXPECT_EQ(l.Le("7"), l.PorTomador) << "por tomador";
    }
}
