// The SSW financial file of 12/2024: net pay less overtime and the overtime line, a vacation line,
// an employee without an SSW code, the cost-centre filter and the file's exact lines.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <unistd.h>

#include "support/BuildPaths.h"
#include "exports/LeituraCSVLayout.h"
#include "exports/partners/uUtil_SSW.h"
#include "framework/SysUtils.h"
#include "framework/uInconsistencias_QEV.h"
#include "support/DuasFormas.h"
#include "support/GravacaoInteira.h"
#include "support/Roteiro.h"
#include "support/TestDatabase.h"

using namespace ondrel;
using namespace ondrel::test;
namespace fs = std::filesystem;

namespace {

// Reads an SSW file back through its layout transcription alone; the faults found (none: valid).
std::vector<std::string> VerificaArquivoSSW(const std::vector<TColunaCSVLida>& prLayout, const std::string& b) {
    // The mark is tested first and ends the check at once: its three bytes would otherwise stick
    // to the first value and show up as a misleading fault of the first column.
    if (b.rfind("\xEF\xBB\xBF", 0) == 0) return {"marca de ordem de bytes"};
    std::vector<std::string> falhas;
    size_t ini = 0;
    // n only numbers the lines for the messages, while ini moves the loop on. Empty content never
    // enters it and comes back without faults, so a caller has to check by other means that there
    // is something in the file.
    for (int n = 1; ini < b.size(); ++n) {
        const std::string ln = "linha " + std::to_string(n);
        const size_t fim = b.find("\r\n", ini);
        // Without another CR LF there is no end to cut the line at, so the check stops here with
        // the faults found so far and this one.
        if (fim == std::string::npos) return falhas.push_back(ln + " sem CR LF"), falhas;
        const std::string linha = b.substr(ini, fim - ini);
        // Moved past the CR LF before the checks below, since their continue would otherwise read
        // the same line for ever.
        ini = fim + 2;
        if (linha.find_first_of("\r\n") != std::string::npos) {
            falhas.push_back(ln + " com quebra solta");
            continue;
        }
        // ANSI, not UTF-8: a Latin letter never comes as its two UTF-8 bytes.
        for (size_t i = 0; i + 1 < linha.size(); ++i)
            if ((linha[i] == '\xC2' || linha[i] == '\xC3') && (static_cast<unsigned char>(linha[i + 1]) & 0xC0) == 0x80)
                falhas.push_back(ln + " em UTF-8");
        // No separator after the last value: the line read as ";"-terminated has the layout's count.
        const std::vector<std::string> v = ValoresCSV(linha + ";");
        // Values are paired with columns by position, so a line with another count is reported
        // once and not compared: "11122233341;1500,00;L01" gives 3 values against 4 and would put
        // the code under the company's column.
        if (v.size() != prLayout.size()) {
            falhas.push_back(ln + " com " + std::to_string(v.size()) + " valores");
            continue;
        }
        for (size_t i = 0; i < v.size(); ++i) {
            const TColunaCSVLida& c = prLayout[i];
            const std::string& x = v[i];
            // The column's size is an upper limit here; a type with no branch below has this check
            // alone.
            bool ok = int(x.size()) <= c.Tamanho;
            // A 'Z' value must fill its column exactly and hold digits only, so neither a short
            // number nor one with dots and a hyphen passes.
            if (c.Tipo == 'Z') {
                ok = int(x.size()) == c.Tamanho && SoDigitosCSV(x);
            } else if (c.Tipo == 'V') {
                // The sign is taken off only for the digit checks; the length above counts it. In
                // "-3,25", d is "3,25", p is 1 and d.size() - p is 3: the comma and two decimals.
                // "1500,0" gives 2 there, "1500.00" has no comma, and "1.500,00" leaves a dot in
                // the part before it.
                const std::string d = x.rfind("-", 0) == 0 ? x.substr(1) : x;
                const size_t p = d.find(',');
                ok = ok && p != std::string::npos && SoDigitosCSV(d.substr(0, p)) && d.size() - p == 3 &&
                     SoDigitosCSV(d.substr(p + 1));
            } else if (c.Tipo == 'K') {
                // Needs at least one character other than a blank, so both an empty code and " "
                // are faults.
                ok = ok && x.find_first_not_of(' ') != std::string::npos;
            }
            // The brackets let blanks at either end of the value be seen in the message.
            if (!ok) falhas.push_back(ln + ", " + c.Nome + ": [" + x + "]");
        }
    }
    return falhas;
}

// The rows are loaded once for the suite, but each test gets its own filters, fault list and
// manager. A test that adds payroll rows should put them under another company, as the last one
// does with company 3, or the exact lines expected of company 1 change.
class SSWTest : public DbTest {
protected:
    // A static method hides the base's instead of overriding it, so the base's has to be called by
    // name, before the inserts.
    static void SetUpTestSuite() {
        DbTest::SetUpTestSuite();
        // Employee 1's lines come from these amounts: 901 gives the net 2000, 906 and 907 the
        // overtime 200 + 100 = 300, and the net line is 2000 - 300 = 1700. The 300 of 902 must not
        // be taken off as well, which would give 1400. Employee 2's code is two blanks, which
        // counts as having none.
        std::vector<std::string> s = {
            "insert into TEMPRESAS (BDCODEMP) values (1)",
            "insert into TEMPRESAS_REF (BDCODEMP, BDREFEMP, BDNOMEMP, BDAPEEMP) values (1, 200001, 'Empresa Um', "
            "'EMP UM')",
            "insert into KRH_BASE_TVERBAS (BDCODVER, BDCLAVER) values (901, '0.001.0.001')",
            "insert into KRH_BASE_TVERBAS (BDCODVER, BDCLAVER) values (902, '5.001.0.001')",
            "insert into KRH_BASE_TVERBAS (BDCODVER, BDCLAVER) values (906, '0.006.0.001')",
            "insert into KRH_BASE_TVERBAS (BDCODVER, BDCLAVER) values (907, '0.005.0.2.01')",
            "insert into KRH_BASE_TVERBAS_REF (BDCODVER, BDREFVER, BDTIPOCODVER) values (901, 200001, 0)",
            "insert into KRH_BASE_TVERBAS_REF (BDCODVER, BDREFVER, BDTIPOCODVER) values (902, 200001, 1)",
            "insert into KRH_BASE_TVERBAS_REF (BDCODVER, BDREFVER, BDTIPOCODVER) values (906, 200001, 0)",
            "insert into KRH_BASE_TVERBAS_REF (BDCODVER, BDREFVER, BDTIPOCODVER) values (907, 200001, 0)",
            "insert into CENTROS_TPCC (BDCODCENTRO, BDCODTPCC, BDNOMCTA) values (1, 7, 'Escritório')",
            // employee 1: net 2000 of which 300 overtime (two classifications), and a vacation
            "insert into KRHF_EMP_TFOLHANORMAL (BDCODEMP, BDCODCOL, BDREFFN) values (1, 1, 202412)",
            "insert into KRHF_EMP_TVERBAFN (BDCODEMP, BDCODCOL, BDREFFN, BDCODVER, BDVALVFN) values (1, 1, 202412, 901, "
            "2000)",
            "insert into KRHF_EMP_TVERBAFN (BDCODEMP, BDCODCOL, BDREFFN, BDCODVER, BDVALVFN) values (1, 1, 202412, 906, "
            "200)",
            "insert into KRHF_EMP_TVERBAFN (BDCODEMP, BDCODCOL, BDREFFN, BDCODVER, BDVALVFN) values (1, 1, 202412, 907, "
            "100)",
            "insert into KRHF_EMP_TVERBAFN (BDCODEMP, BDCODCOL, BDREFFN, BDCODVER, BDVALVFN) values (1, 1, 202412, 902, "
            "300)",
            "insert into KRH_EMP_TFERIAS (BDCODEMP, BDCODCOL, BDINIPERAQUISFE, BDCODFE, BDREFINIFE, BDLIQUIDO, BDORDEM) "
            "values (1, 1, '2023-03-02', 1, 202412, 1500, 1)",
            "insert into KRHF_EMP_TPREPFN (BDCODEMP, BDCODCOL, BDORDEM, BDCODCENTRO, BDCODTPCC, BDDATAENTRADA) values "
            "(1, 1, 1, 1, 7, '2024-01-01')",
            // employee 2 without an SSW code; employee 3 without overtime
            "insert into KRHF_EMP_TFOLHANORMAL (BDCODEMP, BDCODCOL, BDREFFN) values (1, 2, 202412)",
            "insert into KRHF_EMP_TVERBAFN (BDCODEMP, BDCODCOL, BDREFFN, BDCODVER, BDVALVFN) values (1, 2, 202412, 901, "
            "900)",
            "insert into KRHF_EMP_TFOLHANORMAL (BDCODEMP, BDCODCOL, BDREFFN) values (1, 3, 202412)",
            "insert into KRHF_EMP_TVERBAFN (BDCODEMP, BDCODCOL, BDREFFN, BDCODVER, BDVALVFN) values (1, 3, 202412, 901, "
            "1000)",
            "insert into KRHF_EMP_TCOLCON_INTEGRACOES (BDCODEMP, BDCODCOL, BDFINANCEIROSSW) values (1, 1, 'L01')",
            "insert into KRHF_EMP_TCOLCON_INTEGRACOES (BDCODEMP, BDCODCOL, BDFINANCEIROSSW) values (1, 2, '  ')",
            "insert into KRHF_EMP_TCOLCON_INTEGRACOES (BDCODEMP, BDCODCOL, BDFINANCEIROSSW) values (1, 3, 'L03')",
        };
        // The CPF is built from c, so 1 gives 111.222.333-41, written to the file as 11122233341.
        // c must stay a single digit: 10 would give a CPF of the wrong length.
        for (int c = 1; c <= 3; ++c) {
            const std::string cs = IntToStr(c);
            s.push_back("insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDDATAADMCOL, BDCPFCOL) values (1, " + cs +
                        ", '2020-01-01', '" + cs + cs + cs + ".222.333-4" + cs + "')");
            s.push_back("insert into KRH_EMP_TCOLCON_CAD (BDCODEMP, BDCODCOL, BDREFCOL, BDNOMCOL) values (1, " + cs +
                        ", 200001, 'Pessoa " + cs + "')");
        }
        Script(s);
    }
    void SetUp() override {
        // The process number keeps test programs running at the same time out of each other's
        // folder. The folder is only removed here, not created, so the run has to make it.
        Pasta = fs::temp_directory_path() / ("ssw_" + std::to_string(::getpid()));
        fs::remove_all(Pasta);
        // Typed as month and year; the statement gets it as 202412, the form the payroll rows are
        // stored in.
        Ref.SetText("12/2024");
        Emp.Vale(1);
        S.reset(TSSW::CreateMgr(nullptr));
        // The manager holds addresses of the fixture's fields, so a test changes a filter on Emp,
        // Col or CC and the next GeraArquivo sees it without being linked again.
        S->CodEmpresa = &Emp;
        S->CodCol = &Col;
        S->CodTPCC = &CC;
        S->Ref = &Ref;
        S->DestinoArq = Pasta.string();
        S->Inconsistencias_QEV = &Inc;
    }
    void TearDown() override { fs::remove_all(Pasta); }
    // Read in binary so that CR LF arrives as the two bytes written. A file that doesn't exist
    // reads as an empty string, so absence has to be tested with fs::exists.
    std::string Arquivo() {
        std::ifstream f(Pasta / "FinanceiroSSW.txt", std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
    }
    fs::path Pasta;
    TEdit_Codigo_Search_QEV Emp, CC;
    TEdit_Codigo_Search Col;
    TEdit_Date_Padrao_QEV Ref{nullptr, tedReferencia};
    TInconsistencias_QEV Inc;
    // Declared last and so destroyed first, while the filters and the list it points to still
    // exist.
    std::unique_ptr<TSSW> S;
};

}  // namespace

TEST_F(SSWTest, LinesOfTheMonth) {
    ASSERT_TRUE(S->GeraArquivo());
    // An employee's calculations come in no fixed order; the overtime line follows its net line.
    const std::string a = Arquivo();
    // Employee 1's payroll gives two lines, the net under the employee's own code and the overtime
    // under 5714; the vacation keeps its 1500 whole. Employee 3 has no overtime, hence a single
    // line and no zero one.
    const std::string rede = "11122233341;1700,00;EMP UM;L01\r\n11122233341;300,00;EMP UM;5714\r\n",
                      ferias = "11122233341;1500,00;EMP UM;L01\r\n", outro = "33322233343;1000,00;EMP UM;L03\r\n";
    EXPECT_TRUE(a == rede + ferias + outro || a == ferias + rede + outro) << a;
    // Employee 2 is left out and listed, yet the run above still returns true because other lines
    // were written.
    ASSERT_EQ(Inc.Count(), 1);
    EXPECT_EQ(Inc.Item(0).Mensagem,
              "Empresa: 1 - Colaborador: 2 - Pessoa 2. Necessário cadastrar o código \"Local financeiro\".");
    struct Caso {
        Currency Valor;
        const char* Texto;
    };
    // The amounts have a decimal comma, two decimals, no thousands separator and the minus in
    // front. 0.004 must come out as "0,00", neither empty nor with a third decimal.
    for (const Caso& c : {Caso{Currency(1500), "1500,00"}, Caso{Currency(12.5), "12,50"}, Caso{Currency(0.004), "0,00"},
                          Caso{Currency(-3.25), "-3,25"}}) {
        SCOPED_TRACE(c.Texto);
        EXPECT_EQ(TSSW::ValorSSW(c.Valor), c.Texto);
    }
}

// On a full disk the file is whole or absent, the earlier one kept, and the run lists the full
// disk.
TEST_F(SSWTest, FileWholeOrAbsent) {
    std::string pulado;
    // The helper gets the export as a function from a folder to an error text, empty meaning
    // success.
    const std::string inteiro = ConfereArquivoInteiro(
        {"SSW", "FinanceiroSSW.txt",
         [&](const std::string& prPasta) {
             S->DestinoArq = prPasta;
             // Cleared so that the last item belongs to this run. The last is the one returned
             // because employee 2's missing code is listed too. A false result with an empty list
             // would index -1.
             Inc.Clear();
             if (S->GeraArquivo()) return std::string();
             return Inc.Item(Inc.Count() - 1).Mensagem;
         }},
        &pulado);
    // Skipping returns from the test, so it must come before the count below, which needs the
    // helper's file.
    if (!pulado.empty()) GTEST_SKIP() << pulado;
    // Four lines: employee 1's net, overtime and vacation, and employee 3's net.
    EXPECT_EQ(std::count(inteiro.begin(), inteiro.end(), '\n'), 4);
}

// The file read back through the layout transcription; a corrupted copy of each kind fails.
TEST_F(SSWTest, FileReadBackByItsLayout) {
    ASSERT_TRUE(S->GeraArquivo());
    const std::string a = Arquivo();
    const auto layout = LeLayoutCSV("ssw_financeiro.csvlayout");
    // Asserted first because with an empty layout each line would fail on its count, and the
    // corrupted copies below would be refused without proving anything.
    ASSERT_EQ(layout.size(), 4u);
    // The intact file has to pass before the copies are tried: they are built on it, so a fault
    // found in one comes from the bytes changed or added.
    EXPECT_EQ(VerificaArquivoSSW(layout, a), std::vector<std::string>{});
    const std::string linha = "11122233341;1500,00;EMP UM;L01\r\n";
    struct Caso {
        const char* Falha;
        std::string Bytes;
    };
    // "LF só" fails at the same check as the cut end, since no CR LF follows its line. The UTF-8
    // case relies on this source being stored in UTF-8, where É is C3 89. The heading fails
    // because "CPF" is not made of digits.
    for (const Caso& c : {Caso{"sem CR LF no fim", a.substr(0, a.size() - 2)},
                          Caso{"marca de ordem de bytes", "\xEF\xBB\xBF" + a},
                          Caso{"; depois do último valor", a + "11122233341;1500,00;EMP UM;L01;\r\n"},
                          Caso{"ponto decimal", a + "11122233341;1500.00;EMP UM;L01\r\n"},
                          Caso{"uma casa decimal", a + "11122233341;1500,0;EMP UM;L01\r\n"},
                          Caso{"milhar agrupado", a + "11122233341;1.500,00;EMP UM;L01\r\n"},
                          Caso{"CPF pontuado", a + "111.222.333-41;1500,00;EMP UM;L01\r\n"},
                          Caso{"código em branco", a + "11122233341;1500,00;EMP UM; \r\n"},
                          Caso{"valor a menos", a + "11122233341;1500,00;L01\r\n"},
                          Caso{"LF só", a + "11122233341;1500,00;EMP UM;L01\n"},
                          Caso{"UTF-8", a + "11122233341;1500,00;EMPRÉSTIMO;L01\r\n"},
                          Caso{"cabeçalho", "CPF;VALOR;EMPRESA;CODIGO\r\n" + a}}) {
        SCOPED_TRACE(c.Falha);
        EXPECT_FALSE(VerificaArquivoSSW(layout, c.Bytes).empty());
    }
    // Sound lines the layout allows: a negative amount, an ANSI accented name.
    EXPECT_EQ(VerificaArquivoSSW(layout, linha + "11122233341;-3,25;EMPR\xC9STIMO;5714\r\n"),
              std::vector<std::string>{});
}

TEST_F(SSWTest, FiltersAndNothingToWrite) {
    // Cost centre 7: only the vacation, whose allocation 1 is there; the payrolls have none.
    CC.Vale(7);
    // The 7 matches BDCODTPCC of the allocation, not its BDCODCENTRO, which is 1.
    ASSERT_TRUE(S->GeraArquivo());
    EXPECT_EQ(Arquivo(), "11122233341;1500,00;EMP UM;L01\r\n");
    // Left set, this filter could keep employee 2 out by itself and the missing code would not be
    // what is tested.
    CC.Clear();
    // Only the employee without a code: no line, no file, false.
    fs::remove_all(Pasta);
    Col.Vale(2);
    Inc.Clear();
    EXPECT_FALSE(S->GeraArquivo());
    // The earlier run's file was removed above, so this shows that the refused run wrote none.
    EXPECT_FALSE(fs::exists(Pasta / "FinanceiroSSW.txt"));
    EXPECT_EQ(Inc.CountErros(), 1);
    // The statement runs on the schema for every member.
    Col.Clear();
    // Has to exist before the run whose statements it keeps. The last one is the selection, where
    // 12/2024 has become 202412.
    SQLGravado g;
    S->GeraArquivo();
    EXPECT_NE(g.Textos().back().find("FROM VW_FOLHA_COMPINT_ALOC FCI WHERE FCI.BDCODEMP = 1 AND "
                                     "FCI.BDREFFN = 202412"),
              std::string::npos);
}

// A month stored in both forms (whole, and split between two service takers), as a database written
// before the form check may hold it, is paid once, in its whole form: company 3's employee.
TEST_F(SSWTest, AMonthStoredInBothFormsIsPaidOnce) {
    std::vector<std::string> s = {
        "insert into TEMPRESAS (BDCODEMP) values (3)",
        "insert into TEMPRESAS_REF (BDCODEMP, BDREFEMP, BDNOMEMP, BDAPEEMP) values (3, 200001, 'Empresa Tres', "
        "'EMP TRES')",
        "insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDDATAADMCOL, BDCPFCOL) values (3, 4, '2020-01-01', "
        "'444.222.333-44')",
        "insert into KRH_EMP_TCOLCON_CAD (BDCODEMP, BDCODCOL, BDREFCOL, BDNOMCOL) values (3, 4, 200001, 'Pessoa 4')",
        "insert into KRHF_EMP_TCOLCON_INTEGRACOES (BDCODEMP, BDCODCOL, BDFINANCEIROSSW) values (3, 4, 'L04')",
        "insert into KRHF_EMP_TFOLHANORMAL (BDCODEMP, BDCODCOL, BDREFFN) values (3, 4, 202412)",
        "insert into KRHF_EMP_TVERBAFN (BDCODEMP, BDCODCOL, BDREFFN, BDCODVER, BDVALVFN) values (3, 4, 202412, 901, "
        "2000)",
        "insert into KRHF_EMP_TVERBAFN (BDCODEMP, BDCODCOL, BDREFFN, BDCODVER, BDVALVFN) values (3, 4, 202412, 906, "
        "200)",
    };
    // The two parts add up to the whole form: 1500 + 500 = 2000 for 901 and 150 + 50 = 200 for
    // 906. Adding both forms would double each amount.
    for (const char* o : {"1", "2"}) {
        const std::string ordem = o;
        const bool um = ordem == "1";
        s.push_back("insert into KRHF_EMP_TFOLHATOMADOR (BDCODEMP, BDCODCOL, BDREFTOMADOR, BDORDEM) values (3, 4, "
                    "202412, " + ordem + ")");
        s.push_back("insert into KRHF_EMP_TVERBATOMADOR (BDCODEMP, BDCODCOL, BDREFTOMADOR, BDORDEM, BDCODVER, "
                    "BDVALVFT) values (3, 4, 202412, " + ordem + ", 901, " + (um ? "1500" : "500") + ")");
        s.push_back("insert into KRHF_EMP_TVERBATOMADOR (BDCODEMP, BDCODCOL, BDREFTOMADOR, BDORDEM, BDCODVER, "
                    "BDVALVFT) values (3, 4, 202412, " + ordem + ", 906, " + (um ? "150" : "50") + ")");
    }
    ScriptDuasFormas(s);
    Emp.Vale(3);
    ASSERT_TRUE(S->GeraArquivo());
    EXPECT_EQ(Arquivo(), "44422233344;2000,00;EMP TRES;L04\r\n44422233344;200,00;EMP TRES;5714\r\n");
}
