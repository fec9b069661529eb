// The BlueSoft export of 12/2024: events by classification level, sign netting, hour references,
// FGTS lines summing every calculation, the employer INSS by payroll kind, provisions, the
// autonomous worker under a situation filter, key order as text and the file names per kind.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <unistd.h>

#include "support/BuildPaths.h"
#include "exports/LeituraCSVLayout.h"
#include "exports/accounting/uExportacaoBlueSoftDBMGR.h"
#include "framework/SysUtils.h"
#include "framework/uInconsistencias_QEV.h"
#include "support/GravacaoInteira.h"
#include "support/Roteiro.h"
#include "support/TestDatabase.h"

using namespace ondrel;
using namespace ondrel::test;
namespace fs = std::filesystem;

namespace {

// The faults of a BlueSoft file against its layout: no byte-order mark and no header, every line
// ending CR LF, values joined by ";" (none after the last), each of its kind within its width.
std::vector<std::string> VerificaArquivoBlueSoft(const std::vector<TColunaCSVLida>& prLayout, const std::string& b) {
    // Faults are gathered line by line so that one run shows them all; only a byte-order mark or a
    // missing line end stops the check early. Empty content never enters the loop and yields no
    // fault.
    std::vector<std::string> falhas;
    if (b.rfind("\xEF\xBB\xBF", 0) == 0) return {"marca de ordem de bytes"};
    size_t ini = 0;
    for (int n = 1; ini < b.size(); ++n) {
        const size_t fim = b.find("\r\n", ini);
        // The comma expression adds the fault and then yields the list. Without another CR LF
        // there is no further line to cut, so the check ends here.
        if (fim == std::string::npos) return falhas.push_back("linha " + std::to_string(n) + " sem CR LF"), falhas;
        std::string linha = b.substr(ini, fim - ini);
        ini = fim + 2;
        // The line was cut at the first CR LF, so a CR or LF still inside it stands alone.
        if (linha.find_first_of("\r\n") != std::string::npos) {
            falhas.push_back("linha " + std::to_string(n) + " com quebra solta");
            continue;
        }
        // The added ";" closes the last value, which the file leaves unclosed.
        std::vector<std::string> v = ValoresCSV(linha + ";");
        // A line that itself ends in ";" gets one more empty value, which pushes its count past
        // the layout: "1;7;100;1;2;" can no longer pass as five values.
        if (!linha.empty() && linha.back() == ';') v.push_back("");
        // The count must match before the loop below, which uses the same index for the values and
        // the layout columns.
        if (v.size() != prLayout.size()) {
            falhas.push_back("linha " + std::to_string(n) + " com " + std::to_string(v.size()) + " valores");
            continue;
        }
        for (size_t i = 0; i < v.size(); ++i) {
            const TColunaCSVLida& c = prLayout[i];
            std::string f;
            // Kind W is a number with an optional leading "-" and an optional decimal comma. The
            // sign is dropped for the digit test but counts towards the width. "9,15" splits into
            // "9" and "15" and passes; "1.5" has no comma, so the point fails the digit test.
            if (c.Tipo == 'W') {
                const std::string x = v[i].rfind("-", 0) == 0 ? v[i].substr(1) : v[i];
                const size_t p = x.find(',');
                if (int(v[i].size()) > c.Tamanho || !SoDigitosCSV(x.substr(0, p)) ||
                    (p != std::string::npos && !SoDigitosCSV(x.substr(p + 1))))
                    f = c.Nome + ": [" + v[i] + "]";
            } else {
                // Other kinds go to the shared CSV check, which answers with a fault text, empty
                // when the value is good.
                f = VerificaValorCSV(c, v[i]);
            }
            if (!f.empty()) falhas.push_back("linha " + std::to_string(n) + ", " + f);
        }
    }
    return falhas;
}

// The payroll data is inserted once for the suite, while each test gets a fresh folder, manager
// and inconsistency list. Tests only read the seeded tables, so their expected sums can all be
// traced to the rows below.
class BlueSoftExportTest : public DbTest {
protected:
    // Builds one long script: companies, plan, targets, guides, employees and their payrolls
    // first, then employee 1's pay items from a small table. The catalogue those items refer to is
    // gathered apart and put in front before anything runs.
    static void SetUpTestSuite() {
        DbTest::SetUpTestSuite();
        std::vector<std::string> s = {
            "insert into TEMPRESAS (BDCODEMP) values (1)",
            "insert into TEMPRESAS (BDCODEMP) values (2)",
            "insert into KRHF_BASE_TEMPCALC (BDCODEMP, BDREFEMP, BDREFHOREMP) values (1, 200001, 'TRUE')",
            "insert into KRHF_BASE_TEMPCALC (BDCODEMP, BDREFEMP, BDREFHOREMP) values (2, 200001, 'TRUE')",
            "insert into KRH_BASE_TPLANOBLUESOFT (BDCODPLABS, BDDESCPLABS) values (1, 'Plano')",
            // pay-item targets: whole classification, 9, 7, 5 and 1 characters
            "insert into KRH_BASE_TVERBASBLUESOFT (BDCODPLABS, BDCODVERBS, BDTIPOVERBS, BDCODIGOBS) values (1, 1, 0, 100)",
            "insert into KRH_BASE_TVERBASBLUESOFT (BDCODPLABS, BDCODVERBS, BDTIPOVERBS, BDCODIGOBS) values (1, 2, 0, 40)",
            "insert into KRH_BASE_TVERBASBLUESOFT (BDCODPLABS, BDCODVERBS, BDTIPOVERBS, BDCODIGOBS) values (1, 3, 0, 30)",
            "insert into KRH_BASE_TVERBASBLUESOFT (BDCODPLABS, BDCODVERBS, BDTIPOVERBS, BDCODIGOBS) values (1, 4, 0, 20)",
            "insert into KRH_BASE_TVERBASBLUESOFT (BDCODPLABS, BDCODVERBS, BDTIPOVERBS, BDCODIGOBS) values (1, 5, 0, 50)",
            "insert into KRH_BASE_TVERBASBLUESOFT (BDCODPLABS, BDCODVERBS, BDTIPOVERBS, BDCODIGOBS, BDFGTSFNBS, "
            "BDFGTSFEBD, BDFGTS13BS) values (1, 6, 1, 8, 'TRUE', 'FALSE', 'TRUE')",
            "insert into KRH_BASE_TVERBASBLUESOFT (BDCODPLABS, BDCODVERBS, BDTIPOVERBS, BDCODIGOBS, BDFGTSFNBS, "
            "BDFGTSFEBD, BDFGTS13BS) values (1, 7, 2, 9, 'TRUE', 'FALSE', 'FALSE')",
            "insert into KRH_BASE_TVERBASBLUESOFT (BDCODPLABS, BDCODVERBS, BDTIPOVERBS, BDCODIGOBS, BDFGTSFNBS, "
            "BDFGTSFEBD, BDFGTS13BS) values (1, 8, 2, 11, 'FALSE', 'FALSE', 'TRUE')",
            "insert into KRH_BASE_TVERBAS (BDCODVER, BDCLAVER) values (1, '0.001.0.001')",
            "insert into KRH_BASE_TVERBAS (BDCODVER, BDCLAVER) values (2, '0.004.0.0')",
            "insert into KRH_BASE_TVERBAS (BDCODVER, BDCLAVER) values (3, '0.003.0')",
            "insert into KRH_BASE_TVERBAS (BDCODVER, BDCLAVER) values (4, '0.002')",
            "insert into KRH_BASE_TVERBAS (BDCODVER, BDCLAVER) values (5, '3')",
            "insert into KRH_BASE_TITENSBLUESOFT (BDCODPLABS, BDCODVERBS, BDCODVER) values (1, 1, 1)",
            "insert into KRH_BASE_TITENSBLUESOFT (BDCODPLABS, BDCODVERBS, BDCODVER) values (1, 2, 2)",
            "insert into KRH_BASE_TITENSBLUESOFT (BDCODPLABS, BDCODVERBS, BDCODVER) values (1, 3, 3)",
            "insert into KRH_BASE_TITENSBLUESOFT (BDCODPLABS, BDCODVERBS, BDCODVER) values (1, 4, 4)",
            "insert into KRH_BASE_TITENSBLUESOFT (BDCODPLABS, BDCODVERBS, BDCODVER) values (1, 5, 5)",
            // the employer INSS of the normal payroll: 1000 less the insured's 300; the 13th's: 400 less 100;
            // a guide without individual rows does not count
            "insert into TDARFPADRAO (BDCODEMP, BDCHAVEDARF, BDREFERENCIA, BDTOTAL, BDTIPOIMPOSTO) values (1, 1, 202412, "
            "1000, 0)",
            "insert into KRHF_EMP_GPS_IND (BDCODEMP, BDCHAVEDARF, BDCODCOL, BDVALTOTSEG) values (1, 1, 1, 300)",
            "insert into TDARFPADRAO (BDCODEMP, BDCHAVEDARF, BDREFERENCIA, BDTOTAL, BDTIPOIMPOSTO) values (1, 2, 202412, "
            "400, 2)",
            "insert into KRHF_EMP_GPS_IND (BDCODEMP, BDCHAVEDARF, BDCODCOL, BDVALTOTSEG) values (1, 2, 1, 100)",
            "insert into TDARFPADRAO (BDCODEMP, BDCHAVEDARF, BDREFERENCIA, BDTOTAL, BDTIPOIMPOSTO) values (1, 3, 202412, "
            "5000, 0)",
            // employees: 1 with CPF, 2 without, admitted after the month; company 2's employee 1; 3, the
            // same person as 1 (his CPF), his month split by service taker
            "insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDDATAADMCOL) values (1, 1, '2020-01-01')",
            "insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDDATAADMCOL) values (1, 2, '2025-01-01')",
            "insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDDATAADMCOL) values (2, 1, '2020-01-01')",
            "insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDDATAADMCOL) values (1, 3, '2020-01-01')",
            "insert into KRH_EMP_TCOLCON_DOC (BDCODEMP, BDCODCOL, BDCPFCOL) values (1, 1, '111.222.333-41')",
            "insert into KRH_EMP_TCOLCON_DOC (BDCODEMP, BDCODCOL, BDCPFCOL) values (1, 3, '111.222.333-41')",
            "insert into KRH_EMP_TCOLCON_DOC (BDCODEMP, BDCODCOL, BDCPFCOL) values (1, 2, '000.000.000-00')",
            "insert into KRH_EMP_TCOLCON_DOC (BDCODEMP, BDCODCOL, BDCPFCOL) values (2, 1, '999.999.999-99')",
            "insert into KRHF_EMP_TFOLHANORMAL (BDCODEMP, BDCODCOL, BDREFFN, BDBFGTSFN, BDFGTSFN, BDBFGTSFEFN, "
            "BDFGTSFEFN) values (1, 1, 202412, 1000, 80, 500, 40)",
            "insert into KRHF_EMP_TFOLHATOMADOR (BDCODEMP, BDCODCOL, BDREFTOMADOR, BDORDEM, BDBFGTSFT, BDFGTSFT) "
            "values (1, 3, 202412, 1, 100, 8)",
            "insert into KRHF_EMP_TFOLHANORMAL (BDCODEMP, BDCODCOL, BDREFFN, BDBFGTSFN, BDFGTSFN) values (1, 2, 202412, "
            "500, 40)",
            "insert into KRHF_EMP_TFOLHANORMAL (BDCODEMP, BDCODCOL, BDREFFN) values (2, 1, 202412)",
            "insert into KRHF_EMP_TVERBATOMADOR (BDCODEMP, BDCODCOL, BDREFTOMADOR, BDORDEM, BDCODVER, BDREFVFT, "
            "BDVALVFT) values (1, 3, 202412, 1, 901, 0.45, 100)",
            "insert into KRHF_EMP_TVERBAFN (BDCODEMP, BDCODCOL, BDREFFN, BDCODVER, BDREFVFN, BDVALVFN) values (1, 2, "
            "202412, 901, 4, 500)",
            "insert into KRHF_EMP_TVERBAFN (BDCODEMP, BDCODCOL, BDREFFN, BDCODVER, BDREFVFN, BDVALVFN) values (2, 1, "
            "202412, 901, 2, 300)",
            // an autonomous worker's service of the month
            "insert into TTERCEIRO (BDCODTER, BDCGCTER) values (5, '555.666.777-88')",
            "insert into KRHF_BASE_CALC_TERC (BDCODEMP, BDCODTER, BDCODSERV, BDREFINSSSERV) values (1, 5, 1, 202412)",
            "insert into KRHF_BASE_ITEMS_CALCTERC (BDCODEMP, BDCODTER, BDCODSERV, BDCODVER, BDREFERENCIA, BDVALOR) "
            "values (1, 5, 1, 901, 1, 10)",
            // a 13th salary
            "insert into KRHF_EMP_T13SAL (BDCODEMP, BDCODCOL, BDREF13, BDBASEFGTS13, BDFGTS13) values (1, 1, 202412, "
            "1000, 80)",
            "insert into KRHF_EMP_TVERBA13 (BDCODEMP, BDCODCOL, BDREF13, BDCODVER, BDREFV13, BDVALV13) values (1, 1, "
            "202412, 901, 0, 1000)",
            // provisions: 13th lines 6 and 10, vacation lines 4 and 8
            "insert into KRHF_EMP_TPROVISAO13 (BDCODEMP, BDCODCOL, BDREFP13, BDLINHAP13, BDCODTPCC, BDCODCENTRO, "
            "BDVLR13SALP13, BDFGTSP13, BDINSSP13, BDTERCFPASP13) values (1, 1, 202412, 6, 0, 0, 100, 8, 20, 5)",
            "insert into KRHF_EMP_TPROVISAO13 (BDCODEMP, BDCODCOL, BDREFP13, BDLINHAP13, BDCODTPCC, BDCODCENTRO, "
            "BDVLR13SALP13, BDFGTSP13, BDINSSP13) values (1, 1, 202412, 10, 0, 0, 30, 2, 6)",
            "insert into KRHF_EMP_TPROVISAOFERIAS (BDCODEMP, BDCODCOL, BDREFPFER, BDINIPERAQUISPFER, BDLINHAPFER, "
            "BDFERIASPFER, BDUMTERCOPFER, BDFGTSPFER, BDINSSPFER) values (1, 1, 202412, '2024-03-01', 4, 200, 66.67, 16, "
            "40)",
            "insert into KRHF_EMP_TPROVISAOFERIAS (BDCODEMP, BDCODCOL, BDREFPFER, BDINIPERAQUISPFER, BDLINHAPFER, "
            "BDFERIASPFER, BDUMTERCOPFER, BDFGTSPFER, BDINSSPFER) values (1, 1, 202412, '2024-03-01', 8, 50, 16.67, 4, "
            "10)",
        };
        // pay items: code, classification, kind (0 earning, 1 deduction, 2 other earning), hour reference,
        // and employee 1's normal-payroll reference and value
        struct V {
            int Cod;
            const char* Cla;
            int Tipo;
            int TipoRef;
            // Reference and value stay text because they are pasted into the statement as they
            // stand, with a decimal point.
            const char* Ref;
            const char* Valor;
        };
        // The catalogue first: every stored pay item names one of it.
        std::vector<std::string> catalogo;
        for (const V& v : {V{901, "0.001.0.001", 0, 1, "8.30", "1000"}, V{910, "0.001.0.009", 2, 0, "0", "99"},
                           V{903, "0.002.0.001", 0, 0, "0", "200"}, V{904, "0.002.0.002", 1, 0, "0", "50"},
                           V{906, "0.003.0.001", 0, 0, "0", "30"}, V{907, "0.004.0.001", 0, 0, "0", "40"},
                           V{908, "3.001.0.001", 0, 0, "0", "5"}, V{909, "4.001.0.001", 1, 0, "0", "9"}}) {
            const std::string c = IntToStr(v.Cod);
            catalogo.push_back("insert into KRH_BASE_TVERBAS (BDCODVER, BDCLAVER) values (" + c + ", '" + v.Cla + "')");
            catalogo.push_back("insert into KRH_BASE_TVERBAS_REF (BDCODVER, BDREFVER, BDTIPOCODVER, BDTIPOREFVER) values (" +
                               c + ", 200001, " + IntToStr(v.Tipo) + ", " + IntToStr(v.TipoRef) + ")");
            s.push_back("insert into KRHF_EMP_TVERBAFN (BDCODEMP, BDCODCOL, BDREFFN, BDCODVER, BDREFVFN, BDVALVFN) "
                        "values (1, 1, 202412, " + c + ", " + v.Ref + ", " + v.Valor + ")");
        }
        // Earlier statements in the script already name pay item 901, so the catalogue rows have
        // to go before all of them.
        s.insert(s.begin(), catalogo.begin(), catalogo.end());
        Script(s);
    }
    void SetUp() override {
        // The process id keeps test processes running side by side out of each other's folder.
        // Clearing it first removes what an aborted run with the same id may have left.
        Pasta = fs::temp_directory_path() / ("bluesoft_" + std::to_string(::getpid()));
        fs::remove_all(Pasta);
        fs::create_directories(Pasta);
        M.reset(TExportacaoBlueSoftMGR::CreateMgr(nullptr));
    }
    void TearDown() override { fs::remove_all(Pasta); }
    // Runs the export as the host does and returns company 1's file.
    std::string Exporta(int prTipoFolha, int prTipoExp, TSituacaoFuncionario prSit = tcTodosFuncionarios,
                        const std::string& prEmp = "BDCODEMP in (1, 2)") {
        // The month is 202412. The two true flags ask for employees and autonomous workers; the
        // pay items and the autonomous worker's service are found through the same call.
        M->Select_Processo(prEmp, "", "", 202412, 0, 1, 0, prTipoFolha, true, true, &Inc, prSit);
        // Each row goes through Processo, and FimProcesso must follow the loop before the file is
        // read. The 7 is the second value of every payroll line; prTipoExp is 0 for a file per
        // employee and 1 for one per company.
        for (M->First(); !M->Eof(); M->Next()) M->Processo(7, prTipoExp, Pasta.string());
        M->FimProcesso(Pasta.string());
        // Only the names of kinds 13 and 4 are told apart here; any other kind is read under the
        // FN name, which fits kind 1.
        return Le(Pasta / ("E1_" + std::string(prTipoFolha == 13 ? "PROV" : prTipoFolha == 4 ? "S13" : "FN") +
                           "_202412.txt"));
    }
    static std::string Le(const fs::path& p) {
        // Binary mode keeps CR LF as written, which the byte-exact comparisons need. A file that
        // cannot be opened reads as empty text.
        std::ifstream f(p, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
    }
    fs::path Pasta;
    // The manager receives a pointer to this list. It is declared before M, so M is destroyed
    // first and the list outlives it.
    TInconsistencias_QEV Inc;
    std::unique_ptr<TExportacaoBlueSoftMGR> M;
};

}  // namespace

// Employees 1 and 3 share a CPF and so share lines: event 100 is 1000 + 100 and FGTS is base 1000
// + 100, value 80 + 8. The 500 and 40 in the BDBFGTSFEFN and BDFGTSFEFN columns stay out, as item
// 6 has BDFGTSFEBD set to FALSE. Employee 2 has only the zero CPF. Event 9 carries no CPF, being
// the company's own INSS: 1000 - 300 = 700, with the 5000 guide left out because it has no
// individual rows.
TEST_F(BlueSoftExportTest, PerEmployeeFile) {
    // Keys sort as text: event 100 before 20; the zero CPF is reported and its lines still made.
    EXPECT_EQ(Exporta(1, 0),
              "00000000000;7;100;4;500\r\n"
              "00000000000;7;8;500;40\r\n"
              "11122233341;7;100;9,15;1100\r\n"  // 8.30 + 0.45 hours
              "11122233341;7;20;0;150\r\n"       // 200 earning less 50 deduction under a 5-character title
              "11122233341;7;30;0;30\r\n"        // 7-character title
              "11122233341;7;40;0;40\r\n"        // 9-character title
              "11122233341;7;50;0;5\r\n"         // 1-character title
              "11122233341;7;8;1100;88\r\n"      // FGTS of the normal and the service-taker payroll
              "11122233341;7;909;0;9\r\n"        // unmapped: its own code
              "55566677788;7;100;1;10\r\n"
              ";7;9;0;700\r\n");
    // Company 2 gets a file of its own from the same run. It has one pay item, no FGTS amounts and
    // no guide, hence a single line.
    EXPECT_EQ(Le(Pasta / "E2_FN_202412.txt"), "99999999999;7;100;2;300\r\n");
    // Read back against the layout; corrupted copies fail.
    const auto layout = LeLayoutCSV("bluesoft_folha.csvlayout");
    const std::string b = Le(Pasta / "E1_FN_202412.txt");
    EXPECT_EQ(VerificaArquivoBlueSoft(layout, b), std::vector<std::string>{});
    // Five damaged copies, each breaking one rule: the last CR LF cut off, a byte-order mark in
    // front, a decimal point instead of a comma, a ";" after the last value, and a first value of
    // twelve digits.
    for (const std::string& errado : {b.substr(0, b.size() - 2), "\xEF\xBB\xBF" + b, b + "1;7;100;1.5;2\r\n",
                                      b + "1;7;100;1;2;\r\n", b + "111222333444;7;1;0;0\r\n"}) {
        // Shows only the last 30 bytes, where the appended faults are; the size test keeps the
        // subtraction from wrapping on a shorter text.
        SCOPED_TRACE(errado.substr(errado.size() > 30 ? errado.size() - 30 : 0));
        EXPECT_FALSE(VerificaArquivoBlueSoft(layout, errado).empty());
    }
    // The messages are compared as a list, so their order counts as well as their text.
    std::vector<std::string> m;
    for (int i = 0; i < Inc.Count(); ++i) m.push_back(Inc.Item(i).Mensagem);
    // Other earnings (910) never reach the normal payroll's rows, so they raise nothing.
    EXPECT_EQ(m, (std::vector<std::string>{"Empresa 1, Colaborador 1. Verba 909 não possui configuração de troca",
                                 "Empresa 1, Colaborador 2. CPF não informado"}));
    // With inconsistencies recorded the closing message is expected to be empty; the success text
    // belongs to a run such as the 13th salary, whose one pay item is mapped.
    EXPECT_EQ(M->MensagemExportacao(), "");
}

// On a full disk the file is whole or absent, the earlier one kept, the failure named.
TEST_F(BlueSoftExportTest, FileWholeOrAbsent) {
    std::string pulado;
    // The helper gets a label, the file name and a callback that exports into the folder it is
    // handed. It returns the content of the file and fills pulado when the check cannot be made on
    // this machine.
    const std::string inteiro = ConfereArquivoInteiro(
        {"BlueSoft", "E1_FN_202412.txt",
         [&](const std::string& prPasta) {
             try {
                 // Restricted to company 1, so that the run concerns the one file named above.
                 M->Select_Processo("BDCODEMP = 1", "", "", 202412, 0, 1, 0, 1, true, true, &Inc, tcTodosFuncionarios);
                 for (M->First(); !M->Eof(); M->Next()) M->Processo(7, 0, prPasta);
                 M->FimProcesso(prPasta);
             } catch (const Exception& e) {
                 // The callback reports failure as text, as the helper expects, so the exception
                 // must not leave it. An empty text means the export went through.
                 return e.Message;
             }
             return std::string();
         }},
        &pulado);
    // The skip has to come before the content check, since a skipped run has no file to compare.
    if (!pulado.empty()) GTEST_SKIP() << pulado;
    // rfind from position 0 is a starts-with test: only the first line is compared, and the whole
    // content is printed on failure.
    EXPECT_EQ(inteiro.rfind("00000000000;7;100;4;500\r\n", 0), 0u) << inteiro;
}

// Event 100 adds the hours 9,15 of employees 1 and 3, 4 of employee 2 and 1 of the autonomous
// worker to 14,15, and the values 1100 + 500 + 10 to 1610. FGTS is 1100 + 500 = 1600 and 88 + 40 =
// 128. Taking only active employees removes employee 2's 4 hours, 500 and FGTS 500/40. The CPF
// column is empty, so lines start with ";", and events again sort as text, 8 and 9 before 909.
TEST_F(BlueSoftExportTest, PerCompanyFileSumsEveryCalculation) {
    // Every employee's FGTS and the autonomous worker's reference in the one line of each event.
    EXPECT_EQ(Exporta(1, 1),
              ";7;100;14,15;1610\r\n"
              ";7;20;0;150\r\n"
              ";7;30;0;30\r\n"
              ";7;40;0;40\r\n"
              ";7;50;0;5\r\n"
              ";7;8;1600;128\r\n"
              ";7;9;0;700\r\n"
              ";7;909;0;9\r\n");
    // Active employees only: employee 2 (admitted later) leaves; the autonomous worker stays.
    EXPECT_EQ(Exporta(1, 1, tcSomenteAtivos),
              ";7;100;10,15;1110\r\n"
              ";7;20;0;150\r\n"
              ";7;30;0;30\r\n"
              ";7;40;0;40\r\n"
              ";7;50;0;5\r\n"
              ";7;8;1100;88\r\n"
              ";7;9;0;700\r\n"
              ";7;909;0;9\r\n");
    EXPECT_EQ(M->MensagemExportacao(), "");
    // Both exports write the same name, so this reads the file of the second run. It also shows
    // that the layout accepts an empty first value.
    EXPECT_EQ(VerificaArquivoBlueSoft(LeLayoutCSV("bluesoft_folha.csvlayout"), Le(Pasta / "E1_FN_202412.txt")),
              std::vector<std::string>{});
}

// The INSS is the guide of 400 less the insured's 100, which lands on event 11 because item 8
// alone has BDFGTS13BS set among the INSS items. Event 8 takes base 1000 and value 80 from
// KRHF_EMP_T13SAL, not from the normal payroll's 1000 + 100.
TEST_F(BlueSoftExportTest, ThirteenthSalaryAndProvisions) {
    // The 13th salary's INSS goes only to the item flagged for it; its FGTS from the 13th columns.
    EXPECT_EQ(Exporta(4, 1, tcTodosFuncionarios, "BDCODEMP = 1"),
              ";7;100;0;1000\r\n"
              ";7;11;0;300\r\n"
              ";7;8;1000;80\r\n");
    EXPECT_EQ(M->MensagemExportacao(), "Exportação realizada com sucesso!");
    // Lines 8 (vacation) and 10 (13th salary) lower the provisions.
    const std::string p = Exporta(13, 0);
    EXPECT_EQ(p, "11122233341;150;50;30;12;70;19;6;202412;202412\r\n");
    const auto layout = LeLayoutCSV("bluesoft_provisoes.csvlayout");
    EXPECT_EQ(VerificaArquivoBlueSoft(layout, p), std::vector<std::string>{});
    // The same line with one of its two closing months dropped has nine values instead of ten and
    // must fail.
    EXPECT_FALSE(VerificaArquivoBlueSoft(layout, "11122233341;150;50;30;12;70;19;6;202412\r\n").empty());
}

// No seeded row belongs to 209901, so there is no company to take from the result and the names
// carry E0. All kinds are called with the same arguments, which shows what each name uses: only FC
// adds the second month, and only FA adds the number 3.
TEST_F(BlueSoftExportTest, FileNamesAndEmptyRuns) {
    struct Caso {
        int Tipo;
        const char* Nome;
    };
    for (const Caso& c : {Caso{1, "E0_FN_209901.txt"}, Caso{2, "E0_FE_209901.txt"}, Caso{3, "E0_A13_209901.txt"},
                          Caso{4, "E0_S13_209901.txt"}, Caso{5, "E0_C13_209901.txt"}, Caso{6, "E0_ADSAL_209901.txt"},
                          Caso{7, "E0_FC_209901_209902.txt"}, Caso{8, "E0_FA_3_209901.txt"},
                          Caso{13, "E0_PROV_209901.txt"}}) {
        SCOPED_TRACE(c.Nome);
        // Each kind's statement runs on the schema and finds nothing.
        M->Select_Processo("BDCODEMP = 1", "BDCODCOL = 1", "BDCODTER = 5", 209901, 209902, 1, 3, c.Tipo, true, true,
                           &Inc, tcSomenteAtivos);
        EXPECT_TRUE(M->Eof());
        // The folder is accepted with or without its closing slash and gives the same path.
        EXPECT_EQ(M->NomeArquivo("/saida"), std::string("/saida/") + c.Nome);
        EXPECT_EQ(M->NomeArquivo("/saida/"), std::string("/saida/") + c.Nome);
        // Ends the run without a single Processo call, as the host's loop would on an empty
        // result; the message must then say that there was nothing to export.
        M->FimProcesso(Pasta.string());
        EXPECT_EQ(M->MensagemExportacao(), "Não existem dados a serem exportados!");
        EXPECT_EQ(Le(Pasta / c.Nome), "");
    }
    // Neither employees nor workers: an empty result with the row's columns.
    M->Select_Processo("BDCODEMP = 1", "", "", 202412, 0, 1, 0, 1, false, false, &Inc, tcTodosFuncionarios);
    EXPECT_TRUE(M->Eof());
    // "first 0" returns no rows while the select list still defines the columns, so code that
    // looks fields up by name works on the empty result too.
    EXPECT_EQ(M->SQLExportacao(), "select first 0 BDCODEMP, BDCODCOL, 0 BDVALOR, 0 BDCODVER, 0 BDCODTER, ''BDCPFCOL, "
                                  "''BDCLAVER, 0 BDTIPOCODVER from KRH_EMP_TCOLCON ");
}
