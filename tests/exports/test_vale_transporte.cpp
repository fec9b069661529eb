// Transport-voucher card files: SIGA's 727-character records and BLUMOB's lines, split by company
// and every 200 records, each file opening with its model line, read back by layout readers made
// only from the operators' layouts.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <unistd.h>

#include "support/BuildPaths.h"
#include "exports/LeituraLayout.h"
#include "exports/partners/uExportacaoVT.h"
#include "framework/SysUtils.h"
#include "framework/uDialogs_QEV.h"
#include "framework/uEdit_Diretorio_Padrao_QEV.h"
#include "framework/uEdits_QEV.h"
#include "framework/uInconsistencias_QEV.h"
#include "support/Roteiro.h"
#include "support/TestDatabase.h"

using namespace ondrel;
using namespace ondrel::test;
namespace fs = std::filesystem;

namespace {

// Splits at CR LF. The final CR LF gives no empty line after it, while text left without one is
// kept as a last line: "0200\r\nabc" gives two lines. Empty content gives none. A file's line
// count is therefore its records plus the model line.
std::vector<std::string> LinhasVT(const std::string& prBytes) {
    std::vector<std::string> r;
    size_t i = 0;
    while (i < prBytes.size()) {
        const size_t f = prBytes.find("\r\n", i);
        r.push_back(prBytes.substr(i, f == std::string::npos ? std::string::npos : f - i));
        if (f == std::string::npos) break;
        i = f + 2;
    }
    return r;
}

// The SIGA file: "0100", then records checked by the layout; at most 200 of them.
std::vector<std::string> VerificaSIGA(const std::string& prBytes) {
    // The model line is checked apart because the layout describes records only; its four digits
    // and CR LF are the 6 bytes skipped below.
    if (prBytes.rfind("0100\r\n", 0) != 0) return {"sem linha de modelo"};
    LayoutReader layout(PastaLayoutsExportacao() + "siga_vt.yml");
    std::vector<std::string> falhas = VerificaArquivoLayout(layout, "registro", prBytes.substr(6), 727);
    // 201 lines are the model line and 200 records.
    if (LinhasVT(prBytes).size() > 201) falhas.push_back("mais de 200 registros");
    return falhas;
}

// The BLUMOB file: "0200", then lines of the layout's fields.
std::vector<std::string> VerificaBLUMOB(const std::string& prBytes) {
    // Type and greatest width of each field, in the order of the layout's lines.
    std::vector<std::pair<char, int>> campos;
    std::ifstream f(PastaLayoutsExportacao() + "blumob_vt.layout");
    // The type is the character after the first bar and the width the number after the second:
    // "X|N|5" has its bars at 1 and 3 and gives 'N' and 5. A layout that can't be opened leaves
    // campos empty, and then every record fails on its count.
    for (std::string l; std::getline(f, l);) {
        if (l.empty() || l[0] == '#') continue;
        const size_t a = l.find('|'), b = l.find('|', a + 1);
        campos.emplace_back(l[a + 1], std::stoi(l.substr(b + 1)));
    }
    std::vector<std::string> falhas;
    // Checked on the bytes because LinhasVT gives the same lines with or without the final CR LF.
    // The size test comes first: under two bytes the subtraction would wrap and substr would
    // throw.
    if (prBytes.size() < 2 || prBytes.substr(prBytes.size() - 2) != "\r\n") falhas.push_back("sem CR LF final");
    const std::vector<std::string> linhas = LinhasVT(prBytes);
    if (linhas.empty() || linhas[0] != "0200") falhas.push_back("sem linha de modelo");
    if (linhas.size() > 201) falhas.push_back("mais de 200 registros");
    // Starts at 1 to pass over the model line. The messages add 1, so they number the lines as an
    // editor shows them.
    for (size_t n = 1; n < linhas.size(); ++n) {
        std::vector<std::string> v;
        size_t i = 0;
        // Takes the values that end in a bar; the push after the loop takes the rest of the line.
        // A bar at the end thus gives one more, empty value, which the count below refuses.
        for (size_t p; (p = linhas[n].find('|', i)) != std::string::npos; i = p + 1) v.push_back(linhas[n].substr(i, p - i));
        v.push_back(linhas[n].substr(i));
        // Fields are matched by position, so with another count the values can't be judged one by
        // one.
        if (v.size() != campos.size()) {
            falhas.push_back("linha " + std::to_string(n + 1) + ": campos");
            continue;
        }
        for (size_t c = 0; c < v.size(); ++c) {
            // An 'N' field needs one digit or more up to its width. Other fields may not be empty
            // nor have blanks at either end: these lines carry values without filling, unlike
            // SIGA's fixed columns.
            const bool ok = campos[c].first == 'N'
                                ? !v[c].empty() && int(v[c].size()) <= campos[c].second &&
                                      v[c].find_first_not_of("0123456789") == std::string::npos
                                : int(v[c].size()) <= campos[c].second && Trim(v[c]) == v[c] && !v[c].empty();
            if (!ok) falhas.push_back("linha " + std::to_string(n + 1) + ", campo " + std::to_string(c + 1));
        }
    }
    return falhas;
}

// Companies 51 and 52 are there for the split into files and 53 for the vouchers. Their rows are
// loaded once for the suite, while the folder, the filters and the list of faults are new in each
// test.
class ValeTransporteTest : public DbTest {
protected:
    static void SetUpTestSuite() {
        DbTest::SetUpTestSuite();
        std::vector<std::string> s = {
            "insert into TUF (BDCODUF, BDSIGLAUF) values (61, 'SC')",
            "insert into TCIDADE (BDCODCID, BDNOMCID, BDCODUF) values (61, 'Blumenau', 61)",
        };
        // nasc goes into the statement as it comes, so a date brings its own quotes and null stays
        // the SQL null.
        auto colaborador = [&s](int emp, int col, const std::string& nasc, const std::string& cep) {
            const std::string k = std::to_string(emp) + ", " + std::to_string(col);
            // The leading 1 holds the zeros in place and is then cut off: company 51, employee 1
            // gives 100000051001, then 00000051001, stored as 000.000.510-01. Employee numbers
            // must stay below 1000 or two companies could share a CPF.
            const std::string cpf = std::to_string(100000000000LL + emp * 1000 + col).substr(1);
            s.push_back("insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDCPFCOL, BDDATANASCCOL, BDDATAADMCOL) values (" +
                        k + ", '" + cpf.substr(0, 3) + "." + cpf.substr(3, 3) + "." + cpf.substr(6, 3) + "-" +
                        cpf.substr(9) + "', " + nasc + ", '2020-01-01')");
            s.push_back("insert into KRH_EMP_TCOLCON_CAD (BDCODEMP, BDCODCOL, BDREFCOL, BDNOMCOL, BDCODCID, BDENDCOL, "
                        "BDNUMCOL, BDCOMPLCOL, BDBAICOL, BDCEPCOL) values (" + k + ", 202001, 'Colaborador " +
                        std::to_string(col) + "', 61, 'Rua XV de Novembro', '" + std::to_string(col) +
                        "', 'Sala 2', 'Centro', '" + cep + "')");
            s.push_back("insert into KRH_EMP_TCOL_PARENT (BDCODEMP, BDCODCOL, BDNOMMAECOL) values (" + k + ", 'Mae " +
                        std::to_string(col) + "')");
            s.push_back("insert into KRH_EMP_TCOLCON_DOCREF (BDCODEMP, BDCODCOL, BDREFCOL, BDRGCOL) values (" + k +
                        ", 202001, '12.345.678-9')");
        };
        for (int emp : {51, 52, 53}) {
            s.push_back("insert into TEMPRESAS (BDCODEMP, BDNOMEMP) values (" + std::to_string(emp) + ", 'E')");
            s.push_back("insert into TEMPRESAS_REF (BDCODEMP, BDREFEMP, BDNOMEMP) values (" + std::to_string(emp) +
                        ", 202001, 'E')");
        }
        // The first two employees carry the odd data: a CEP with a hyphen, then no birth date and
        // a CEP of seven digits.
        colaborador(51, 1, "'1990-05-17'", "89010-100");
        colaborador(51, 2, "null", "1310100");
        // Brings company 51 to 450 employees, which is two full files of 200 and one of 50;
        // company 52's 10 fit in one file.
        for (int c = 3; c <= 450; ++c) colaborador(51, c, "'1985-01-02'", "89010100");
        for (int c = 1; c <= 10; ++c) colaborador(52, c, "'1985-01-02'", "89010100");
        // BLUMOB in March 2024: 1 on two itineraries and 4 on one, their vouchers computed; 2 set to
        // receive the voucher but not counted in the month; 8 counted on two itineraries but not
        // set to receive it. Not expected in the file: 5 (terminated before March), 6 (neither
        // set nor counted), 7 (admitted after March).
        for (int c : {1, 2, 4, 5, 6, 7, 8}) colaborador(53, c, "'1990-05-17'", "89010100");
        // Employees 5 and 7 are set to receive the voucher, so only these two dates, the end on 29
        // February and the admission on 1 April, keep them out of March.
        s.push_back("update KRH_EMP_TCOLCON set BDDATAADMCOL = '2024-04-01' where BDCODEMP = 53 and BDCODCOL = 7");
        s.push_back("insert into KRH_EMP_TRESCISAO (BDCODEMP, BDCODCOL, BDDATARESCISAO) values (53, 5, '2024-02-29')");
        // The file shows the fares in cents: 12.5 as 1250 and 4.05 as 405.
        s.push_back("insert into KRHF_BASE_TITINERARIOS (BDCODITI, BDDESCITI, BDVALITI) values (61, 'Linha 1', 12.5)");
        s.push_back("insert into KRHF_BASE_TITINERARIOS (BDCODITI, BDDESCITI, BDVALITI) values (62, 'Linha 2', 4.05)");
        // Each text is an employee and whether the voucher is set.
        for (const char* calc : {"1, 'TRUE'", "2, 'TRUE'", "4, 'TRUE'", "5, 'TRUE'", "6, 'FALSE'", "7, 'TRUE'",
                                 "8, 'FALSE'"})
            s.push_back(std::string("insert into KRHF_EMP_TCOL_CALC (BDCODEMP, BDREFCOL, BDCODCOL, BDCALCVALTRANSCOL) "
                                    "values (53, 202001, ") + calc + ")");
        // Each text is an employee, an itinerary and a quantity. 2 has no row here, which is what
        // leaves that employee out although the voucher is set.
        for (const char* ap : {"1, 61, 22", "1, 62, 44", "4, 62, 10", "8, 61, 22", "8, 62, 4"})
            s.push_back(std::string("insert into KRHF_EMP_TAPVALTRANS (BDCODEMP, BDCOMPETENCIA, BDTPAPURACAO, BDCODCOL, "
                                    "BDCODITI, BDQUANTIDADE) values (53, 202403, 1, ") + ap + ")");
        Script(s);
    }
    void SetUp() override {
        Pasta = fs::temp_directory_path() / ("ondrel_vt_" + std::to_string(::getpid()));
        fs::remove_all(Pasta);
        // Created here because fs::is_empty, used by the tests that expect no file, throws on a
        // folder that doesn't exist.
        fs::create_directories(Pasta);
        // The recorded dialogs outlive a test; without this, back() could return the message of an
        // earlier one.
        LimpaDialogosRegistrados();
    }
    void TearDown() override { fs::remove_all(Pasta); }
    // A template because both exporters have these same fields. It hands over addresses of the
    // fixture's controls, so a test may still change the selection between this call and Exporta.
    // Col is not touched: unless a test fills it, no employee is singled out.
    template <class W>
    void Liga(W& w, std::initializer_list<int> prEmpresas, const std::string& prRef = "202403") {
        Emp.LimpaMultiSelect();
        for (int e : prEmpresas) Emp.AddMultiSelect(e);
        Ref.SetText(prRef);
        Dir.SetText(Pasta.string());
        w.FedEmpresa = &Emp;
        w.FedColcon = &Col;
        w.FedReferencia = &Ref;
        w.FedArquivo = &Dir;
        w.FInconsistencia = &Inc;
    }
    std::string Arquivo(const std::string& prNome) { return LeArquivoBytes((Pasta / prNome).string()); }
    fs::path Pasta;
    TEdit_Codigo_Search Emp, Col;
    TEdit Ref;
    TEdit_Diretorio_Padrao_QEV Dir;
    TInconsistencias_QEV Inc;
};

}  // namespace

TEST_F(ValeTransporteTest, SigaFilesByCompanyAndEvery200Records) {
    TExportacaoSIGA siga(nullptr);
    Liga(siga, {51, 52});
    ASSERT_TRUE(siga.Exporta());
    struct Caso {
        const char* Nome;
        size_t Registros;
    };
    // The name holds the company in six digits and the file's number in two, which starts again at
    // 01 for each company: 450 employees of 51 give 01 to 03, and 52 has its own 01.
    for (const Caso& c : {Caso{"SIGA00005101.txt", 200}, Caso{"SIGA00005102.txt", 200}, Caso{"SIGA00005103.txt", 50},
                          Caso{"SIGA00005201.txt", 10}}) {
        SCOPED_TRACE(c.Nome);
        const std::string bytes = Arquivo(c.Nome);
        EXPECT_EQ(LinhasVT(bytes).size(), c.Registros + 1);
        EXPECT_EQ(VerificaSIGA(bytes), std::vector<std::string>{});
    }
    // The last file isn't followed by one with the model line alone.
    EXPECT_FALSE(fs::exists(Pasta / "SIGA00005202.txt"));
    ASSERT_FALSE(DialogosRegistrados().empty());
    EXPECT_EQ(DialogosRegistrados().back().Texto, "Exportação finalizada com sucesso!");
    // A corrupted copy fails the reader: a record one character short, and a letter in the CEP.
    std::string bytes = Arquivo("SIGA00005201.txt");
    std::string curto = bytes;
    // Position 10 is past the 6 bytes of the model line, so the character goes from the first
    // record, leaving it 726 long.
    curto.erase(10, 1);
    EXPECT_FALSE(VerificaSIGA(curto).empty());
    std::string cep = bytes;
    // 6 bytes of model line plus the CEP's position 704 in the record. The length is unchanged, so
    // the fault has to come from the field's content.
    cep[6 + 704] = 'X';
    EXPECT_FALSE(VerificaSIGA(cep).empty());
}

TEST_F(ValeTransporteTest, SigaRecordFieldsKeepTheirWidths) {
    TExportacaoSIGA siga(nullptr);
    Liga(siga, {51});
    // Liga's multiple selection is replaced by a single company, with employees 1 and 2 selected
    // within it.
    Emp.LimpaMultiSelect();
    Emp.Vale(51);
    Col.AddMultiSelect(1);
    Col.AddMultiSelect(2);
    ASSERT_TRUE(siga.Exporta());
    const std::vector<std::string> l = LinhasVT(Arquivo("SIGA00005101.txt"));
    ASSERT_EQ(l.size(), 3u);
    EXPECT_EQ(l[0], "0100");
    const std::string& a = l[1];
    const std::string& b = l[2];
    // The widths are asserted before the fields are cut, since substr throws when its start lies
    // past the end.
    ASSERT_EQ(a.size(), 727u);
    ASSERT_EQ(b.size(), 727u);
    // The 11 digits of the CPF and 14 blanks make 25. Texts are filled with blanks on the right,
    // as the name is with 13 + 87 = 100.
    EXPECT_EQ(a.substr(0, 25), "00000051001              ");
    EXPECT_EQ(a.substr(25, 100), std::string("Colaborador 1") + std::string(87, ' '));
    EXPECT_EQ(a.substr(125, 10), "17/05/1990");
    EXPECT_EQ(a.substr(214, 10), "0000000000");
    EXPECT_EQ(a.substr(237, 2), "SC");
    EXPECT_EQ(a.substr(439, 15), "000000000000001");
    EXPECT_EQ(a.substr(704, 8), "89010100");   // the hyphen removed
    // The dots and the hyphen of 12.345.678-9 are removed, leaving 9 digits and 6 blanks; 712 + 15
    // = 727 closes the record.
    EXPECT_EQ(a.substr(712, 15), "123456789      ");
    // No birth date and a CEP that lost its leading zero: the rest stays in place.
    EXPECT_EQ(b.substr(125, 10), std::string(10, ' '));
    // The stored 1310100 gets its zero back on the left; filled on the right it would be another
    // CEP.
    EXPECT_EQ(b.substr(704, 8), "01310100");
    EXPECT_EQ(b.substr(712, 15), "123456789      ");
}

// The file holds the computed vouchers only; every employee expected in it and left out is listed,
// once per row of the month (8's two itineraries give two errors), and the run ends in error.
TEST_F(ValeTransporteTest, BlumobLinesOnlyForComputedVouchers) {
    TExportacaoBLUMOB blumob(nullptr);
    Liga(blumob, {53});
    // True because a file was written, even though the run also lists errors and ends with the
    // error dialog.
    ASSERT_TRUE(blumob.Exporta());
    const std::string bytes = Arquivo("BLUMOB00005301.txt");
    EXPECT_EQ(VerificaBLUMOB(bytes), std::vector<std::string>{});
    // One line per employee and itinerary: CPF, quantity, fare in cents and name. Employee 1 has
    // two lines because the itineraries are not added together.
    EXPECT_EQ(bytes, "0200\r\n"
                     "00000053001|22|1250|Colaborador 1\r\n"
                     "00000053001|44|405|Colaborador 1\r\n"
                     "00000053004|10|405|Colaborador 4\r\n");
    EXPECT_FALSE(fs::exists(Pasta / "BLUMOB00005302.txt"));
    std::string corrompido = bytes;
    // The bars are part of the search so that a whole value is matched. The field count and the
    // length stay the same, which leaves the letter as the only fault.
    corrompido.replace(corrompido.find("|22|"), 4, "|2x|");
    EXPECT_FALSE(VerificaBLUMOB(corrompido).empty());

    const std::string semApuracao = "Empresa 53, Colaborador 2. Não foi possível exportar pois não foi encontrada "
                                    "apuração de vale transporte nessa competência!";
    const std::string semVale = "Empresa 53, Colaborador 8. Não foi possível exportar pois o colaborador não está "
                                "configurado para receber vale transporte nessa competência!";
    std::vector<std::string> erros;
    for (const TInconsistenciaItem& i : Inc.Itens()) erros.push_back(i.Mensagem);
    // Compared as a whole, so the order counts and 5, 6 and 7 must not be listed at all.
    EXPECT_EQ(erros, (std::vector<std::string>{semApuracao, semVale, semVale}));
    EXPECT_EQ(Inc.CountErros(), 3);
    ASSERT_FALSE(DialogosRegistrados().empty());
    EXPECT_EQ(DialogosRegistrados().back().Texto, "Foram encontrados erros na exportação!");
}

// Only employees left out: no file, and the run still names them and ends in error.
TEST_F(ValeTransporteTest, BlumobOnlyEmployeesLeftOut) {
    TExportacaoBLUMOB blumob(nullptr);
    Liga(blumob, {53});
    // The selection is narrowed to employee 2, set to receive the voucher but without a quantity
    // in March.
    Emp.LimpaMultiSelect();
    Emp.Vale(53);
    Col.AddMultiSelect(2);
    EXPECT_FALSE(blumob.Exporta());
    // Not even a file with the model line alone may be left behind.
    EXPECT_TRUE(fs::is_empty(Pasta));
    ASSERT_EQ(Inc.Count(), 1);
    EXPECT_EQ(Inc.Itens()[0].Mensagem, "Empresa 53, Colaborador 2. Não foi possível exportar pois não foi encontrada "
                                       "apuração de vale transporte nessa competência!");
    ASSERT_FALSE(DialogosRegistrados().empty());
    EXPECT_EQ(DialogosRegistrados().back().Texto, "Foram encontrados erros na exportação!");
}

TEST_F(ValeTransporteTest, NothingToExport) {
    TExportacaoSIGA siga(nullptr);
    // Company 51 has employees to export, so the empty month is what leaves the run with nothing.
    Liga(siga, {51}, "");
    EXPECT_FALSE(siga.Exporta());
    // The exporter's own message differs from the dialog's text, so each is checked.
    EXPECT_EQ(siga.FMsgErros, "Nenhum arquivo exportado!");
    ASSERT_FALSE(DialogosRegistrados().empty());
    EXPECT_EQ(DialogosRegistrados().back().Texto, "Nenhuma informação para exportar!");
    EXPECT_TRUE(fs::is_empty(Pasta));
}
