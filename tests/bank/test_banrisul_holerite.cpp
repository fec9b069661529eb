// The Banrisul payslip file on the fixture company: byte for byte with its expected copy, the
// header lines, an employee without deductions (the blank record 40), informative items left
// out, the totals, the optional footer, the trailer's two counts, the strict read-back and the
// documented layout.
#include <gtest/gtest.h>

#include "bank/BancoRun.h"
#include "bank/LayoutDocumentado.h"
#include "bank/leitor/LeituraEstrita.h"
#include "bank/payslip/uExportacaoBancoBanrisulHolerite.h"
#include "support/LayoutReader.h"

using namespace ondrel;
using namespace ondrel::test;

// Loads the shared company once for the suite and hands each test its own exporter from
// Banrisul(). A test exports, reads the saved bytes back and checks them by column; the substr
// offsets count from 0, so column 72 is the 73rd position.
class BanrisulTest : public DbTest {
protected:
    // gtest calls this once, before the suite's first test. It hides the base version, so DbTest's
    // own setup must be called by hand, and before the script that needs its database.
    static void SetUpTestSuite() {
        DbTest::SetUpTestSuite();
        ScriptBanco(DadosBanco());
    }
    // Values set here resurface in the expected lines: sequence 7 as "0007" and payroll type "01"
    // in the file header. The employee list is a default that a test may replace before calling
    // Exporta().
    std::unique_ptr<TExportacaoBancoBanrisulHolerite> Banrisul() {
        auto e = NovoExportadorBanco<TExportacaoBancoBanrisulHolerite>(Pasta);
        e->FOutrosBancos = true;
        e->FCalculosZerados = true;
        e->FColaboradores = {1, 2, 6};
        e->SetSequencia(7);
        e->SetTipoFolha("01");
        return e;
    }
    std::string Pasta = PastaBanco("banrisul");
};

TEST_F(BanrisulTest, ArquivoDeHolerites) {
    auto e = Banrisul();
    ASSERT_TRUE(e->Exporta()) << e->MensagemFinal();
    const std::string conteudo = LeArquivoBytes(e->CaminhoSalvo());
    ComparaComEsperadoBanco(conteudo, "banrisul_holerite.txt");
    const auto linhas = LinhasBanco(conteudo);
    // Takes an index from 0 and gives the line number from 1 in eight digits: nsr(9) is
    // "00000010". Called with the last index, it therefore also gives the file's line count.
    auto nsr = [](size_t i) { return TString_QEV::GetStrZero(int64_t(i + 1), 8); };
    for (size_t i = 0; i < linhas.size(); ++i) {
        // The assert stops the test on a line of the wrong length; on one shorter than 72
        // characters the substr below would throw instead of reporting the line.
        ASSERT_EQ(linhas[i].size(), 80u) << i;
        EXPECT_EQ(linhas[i].substr(72), nsr(i));
    }
    // The pieces add up to the 72 positions before the line number. The accented letter is written
    // as its single Windows-1252 byte, because a literal in the source's own encoding would not
    // match the file's bytes.
    EXPECT_EQ(linhas[0].substr(0, 72), "00" "041" "20240405" + TString_QEV::GetPreencheDireitaCortando("Folha Ita\xfa", 18, ' ') +
                                           "20210101" "0007" "COMERCIO EXE" " " "0EMP01" "567" " " "01" "  " "00");
    // A blank printed header: the company's CNPJ and name.
    EXPECT_EQ(linhas[1].substr(0, 50), "05" + TString_QEV::GetPreencheDireitaCortando(
                                                  "CNPJ: 12.345.678/0001-95 COMERCIO EXEMPLO LTDA", 48, ' '));
    // Ana: five earnings, no deduction (a blank record 40), her informative items left out.
    EXPECT_EQ(linhas[2].substr(0, 72), "10" "0350" "000054321" "0" "0000000000000001" +
                                           TString_QEV::GetPreencheDireitaCortando("ANA PAULA SOUZA", 35, ' ') +
                                           std::string(5, ' '));
    EXPECT_EQ(linhas[3].substr(0, 50), "20 03/2024 - " + TString_QEV::GetPreencheDireitaCortando("ANA PAULA SOUZA", 37, ' '));
    EXPECT_EQ(linhas[5].substr(0, 50), "30" "000101" + TString_QEV::GetPreencheDireitaCortando("Horas extras 50%", 25, ' ') +
                                           " 08:50" "     250,55");
    // Offset 33 skips the record number, code and description (2 + 6 + 25). A whole amount is
    // printed without decimals: 3000, not 3000,00.
    EXPECT_EQ(linhas[4].substr(33, 17), "    30       3000");
    // The record is kept although there is nothing to deduct; if it were dropped, the totals
    // expected at index 10 and the employees after Ana would move up by one line.
    EXPECT_EQ(linhas[9], "40" + std::string(70, ' ') + nsr(9));
    EXPECT_EQ(linhas[10].substr(0, 72), "50" "Prov: 3750,65   " "Desc: 0         " "Liq: 3750,65    " + std::string(22, ' '));
    // José: earnings, then the deduction.
    EXPECT_EQ(linhas[15].substr(0, 50), "40" "000200" + TString_QEV::GetPreencheDireitaCortando("INSS", 25, ' ') +
                                            "     0" "        150");
    // Eva: the net negative.
    EXPECT_EQ(linhas[21].substr(0, 50), "50" "Prov: 100       " "Desc: 300       " "Liq: -200       ");
    // No footer: the trailer follows the last totals, with three employees and every line counted.
    EXPECT_EQ(linhas.back(), "99" "000003" + nsr(linhas.size() - 1) + std::string(56, ' ') + nsr(linhas.size() - 1));

    // The trailer's count equals its own line number, 23 here. The helper rewrites it as 24 and,
    // in a second copy, shortens the middle line; the reader has to report a fault in both copies.
    LeituraEstritaBanco(conteudo, "banrisul_holerite.yml", linhas.size() - 1, "trailer", "quantidade_registros");
}

TEST_F(BanrisulTest, CabecalhoERodapeInformados) {
    auto e = Banrisul();
    // Replaces the three employees of Banrisul() by José alone, whose block is six lines: records
    // 10 and 20, two earnings, one deduction and the totals.
    e->FColaboradores = {2};
    e->SetInfoCabecalho("Folha de março");
    e->SetInfoRodape("Dúvidas: RH");
    ASSERT_TRUE(e->Exporta());
    const auto linhas = LinhasBanco(LeArquivoBytes(e->CaminhoSalvo()));
    // Two opening lines, José's six, then footer and trailer. That puts the footer at index 8 and
    // the trailer at index 9, with a line count of 10.
    ASSERT_EQ(linhas.size(), 2u + 6 + 2);
    EXPECT_EQ(linhas[1].substr(0, 50), "05" + TString_QEV::GetPreencheDireitaCortando("Folha de mar\xe7o", 48, ' '));
    EXPECT_EQ(linhas[8].substr(0, 50), "90" + TString_QEV::GetPreencheDireitaCortando("D\xfavidas: RH", 48, ' '));
    EXPECT_EQ(linhas[9].substr(0, 16), "99" "000001" "00000010");
}

// Plain TEST, so the fixture's setup does not run: the exporter is built directly and asked for
// its description without exporting.
TEST(Banrisul, Layout) {
    TExportacaoBancoBanrisulHolerite e;
    EXPECT_EQ(e.GetNomeFormComplementar(), "TfrDadosCompExportaBancoBanrisulHolerite");
    e.SetSequencia(123456);
    // The header field holds four digits, and a longer sequence keeps its last ones: 123456
    // becomes 3456.
    EXPECT_EQ(e.GetNewSequencialHeader(), "3456");
    const auto r = RegistrosDocumentados(e);
    // The comparison covers the last nine entries; whatever the list holds before them is not
    // checked.
    EXPECT_EQ(std::vector<std::string>(r.end() - 9, r.end()),
              (std::vector<std::string>{"0 00 - Header de arquivo", "5 05 - Informações de Cabeçalho",
                                        "10 10 - Informações do Funcionário", "20 20 - Linha do Documento",
                                        "30 30 - Linha do Documento Proventos", "40 40 - Linha do Documento Descontos",
                                        "50 50 - Linha do Documento Totais", "90 90 - Informações de Rodapé",
                                        "99 99 - Trailler de Arquivo"}));
    auto campos = CamposDocumentados(e);
    EXPECT_EQ(campos[0], NomesLayoutComparaveis({"Identificador", "Banco", "Ano Competência", "Mês Competência",
                                                 "Dia Competência", "Convênio", "Data Gravação", "NSA", "Orgão Pagador",
                                                 "Branco", "Código da empresa", "Código do convênio", "Branco",
                                                 "Tipo de folha", "Branco", "Layout", "NSR"}));
    EXPECT_EQ(campos[5], NomesLayoutComparaveis({"Linha impressa", "Identificador", "Branco", "NSR"}));
    EXPECT_EQ(campos[10], NomesLayoutComparaveis({"Identificador", "Agência", "Conta corrente", "Mátricula",
                                                  "Nome do funcionário", "Branco", "NSR"}));
    // The five kinds of printed line share one set of fields, so one expectation serves them, and
    // the record number in the message tells which kind failed.
    for (int reg : {20, 30, 40, 50, 90})
        EXPECT_EQ(campos[reg], NomesLayoutComparaveis({"Identificador", "Linha impressa", "Complemento", "NSR"})) << reg;
    EXPECT_EQ(campos[99], NomesLayoutComparaveis({"Identificador", "Qtdade", "Qtdade", "Branco", "NSR"}));
}
