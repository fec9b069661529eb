// Bradesco's payslip receipts (250 positions) and 200-position salary credit on the fixture
// company, compared byte for byte with their expected files, and their rules case by case.
#include <gtest/gtest.h>

#include "bank/BancoRun.h"
#include "bank/credit/uExportacaoBradesco200.h"
#include "bank/payslip/uExportacaoCnab250Bradesco.h"
#include "framework/uString_QEV.h"
#include "support/LayoutReader.h"

using namespace ondrel;
using namespace ondrel::test;

namespace {

// "description|value|identifier" of the record-2 lines, and "5:count" of each receipt trailer.
std::vector<std::string> ReciboBradesco(const std::vector<std::string>& prLinhas) {
    // Reduces the file to the lines that carry amounts, in file order. Employees follow one
    // another in one list, and the "5:" entry marks where a receipt ends. Descriptions lose their
    // padding, while amounts keep their twelve digits so that the zero fill is checked too.
    std::vector<std::string> r;
    for (const std::string& l : prLinhas) {
        if (l[0] == '2') r.push_back(TrimRight(l.substr(5, 20)) + "|" + l.substr(25, 12) + "|" + l.substr(37, 1));
        if (l[0] == '5') r.push_back("5:" + l.substr(1, 5));
    }
    return r;
}

}  // namespace

// Serves both Bradesco exporters, which run on the same data and folder. The receipt tests take
// theirs from Recibos() and compare through ReciboBradesco(); the 200-position tests build their
// own, because they need other options.
class BradescoTest : public DbTest {
protected:
    static void SetUpTestSuite() {
        DbTest::SetUpTestSuite();
        ScriptBanco(DadosBanco());
    }
    // Gives the receipt exporter with the options its two file tests share; the caller chooses the
    // employees.
    std::unique_ptr<TExportacaoCnab250Bradesco> Recibos(const std::vector<int>& prCols) {
        auto e = NovoExportadorBanco<TExportacaoCnab250Bradesco>(Pasta, 2, 237);
        e->FOutrosBancos = true;   // the fixture's employees are paid at Itaú
        e->FCalculosZerados = true;
        e->FColaboradores = prCols;
        e->SetOperacaoLote("I");
        e->SetOperacaoComprovante("I");
        e->SetTipoComprovante("001");
        return e;
    }
    std::string Pasta = PastaBanco("bradesco");
};

TEST_F(BradescoTest, RecibosHPAG) {
    auto e = Recibos({1, 2});
    ASSERT_TRUE(e->Exporta()) << e->MensagemFinal();
    const std::string conteudo = LeArquivoBytes(e->CaminhoSalvo());
    ComparaComEsperadoBanco(conteudo, "bradesco_hpag.txt");
    const auto linhas = LinhasBanco(conteudo);
    for (size_t i = 0; i < linhas.size(); ++i) {
        ASSERT_EQ(linhas[i].size(), 250u) << i;
        // The last five positions number the lines from 1 through the whole file, without
        // restarting at a receipt.
        EXPECT_EQ(linhas[i].substr(245), TString_QEV::GetStrZero(int64_t(i + 1), 5));
    }
    EXPECT_EQ(linhas[0].substr(30, 9), "000000001");   // no batch number from the form
    // The trailer's count includes the trailer itself, so it equals its own line number.
    EXPECT_EQ(linhas.back().substr(0, 6), "9" + TString_QEV::GetStrZero(int64_t(linhas.size()), 5));
    // Ana: five earnings (informative items of both kinds left out, the long description cut);
    // José: two earnings, one deduction.
    EXPECT_EQ(ReciboBradesco(linhas),
              (std::vector<std::string>{
                  "Salario|000000300000|1", "Horas extras 50%|000000025055|1", "Adicional noturno|000000012010|1",
                  "Descanso semanal rem|000000008000|1", "Gratificacao de func|000000030000|1",
                  "Total dos creditos|000000375065|2", "Total Liquido|000000375065|5", "5:00007",
                  "Salario|000000200000|1", "Adicional noturno|000000000000|1", "Total dos creditos|000000200000|2",
                  "INSS|000000015000|3", "Total dos debitos|000000015000|4", "Total Liquido|000000185000|5",
                  "5:00006"}));
    // Seven lines for Ana (five earnings, their total, the net) and six for José (two earnings,
    // their total, one deduction, its total, the net). The receipt trailers are not counted.
    EXPECT_EQ(e->TotalLancamentos(), 13);   // item, subtotal and net lines of the file
}

TEST_F(BradescoTest, LiquidoNegativoESemVerbas) {
    auto e = Recibos({6, 7});
    ASSERT_TRUE(e->Exporta());
    // Eva's net is 100,00 - 300,00 = -200,00. The amount is written without a sign, and the
    // identifier tells the direction: 6 here, against 5 for a net that is zero or positive. Fábio
    // has no items and still gets a zero total of deductions and a zero net, so his receipt counts
    // two lines.
    EXPECT_EQ(ReciboBradesco(LinhasBanco(LeArquivoBytes(e->CaminhoSalvo()))),
              (std::vector<std::string>{"Salario|000000010000|1", "Total dos creditos|000000010000|2",
                                        "INSS|000000030000|3", "Total dos debitos|000000030000|4",
                                        "Total Liquido|000000020000|6", "5:00005", "Total dos debitos|000000000000|4",
                                        "Total Liquido|000000000000|5", "5:00002"}));
}

TEST_F(BradescoTest, ValoresDosGetters) {
    TExportacaoCnab250Bradesco e;
    EXPECT_EQ(e.GetCodigoCamaraCentralizadora(), "018");
    // The flag stays on for the getters read below, since the same object is used to the end of
    // the test.
    e.FExportarDOC = true;
    EXPECT_EQ(e.GetCodigoCamaraCentralizadora(), "700");
    EXPECT_EQ(e.GetVersaoHeaderArquivo(), "089");
    EXPECT_EQ(e.GetVersaoHeaderComprovante(), "045");
    EXPECT_EQ(e.GetDensidadeDeGravacao(), "01600");
    EXPECT_EQ(e.GetCodigoHistoricoConta(), "000000");
    EXPECT_EQ(e.GetQtdContas(), "000000");
    EXPECT_EQ(e.GetFinalidadeDocTed(), "");
    // The two calls stand on either side of a limit in length: 14 characters give "1", 15 give
    // "2".
    EXPECT_EQ(e.GetTipoDoc("12345678901234"), "1");
    EXPECT_EQ(e.GetTipoDoc("123456789012345"), "2");
    // each line filled with blanks to 36 characters
    EXPECT_EQ(e.GetObservacaoLayout(), "Layout 250 posições" + std::string(17, ' ') + "\rVersão: 8" +
                                           std::string(27, ' ') + "\rNº 4008.523.0153" + std::string(20, ' '));
    EXPECT_EQ(e.GetNomeFormComplementar(), "TfrDadosCompExportaBancoCNAB250Bradesco");
    // A 14-digit CNPJ gives its first eight digits with a zero in front, an 11-digit CPF its first
    // nine. The control digits below are the last two of either, and a number too short to be one
    // gives "00".
    EXPECT_EQ(TExportacaoCnab250Bradesco::GetNumeroCNPJCPF("12345678000195"), "012345678");
    EXPECT_EQ(TExportacaoCnab250Bradesco::GetNumeroCNPJCPF("11144477735"), "111444777");
    EXPECT_EQ(TExportacaoCnab250Bradesco::GetDigitoControle("11144477735"), "35");
    EXPECT_EQ(TExportacaoCnab250Bradesco::GetDigitoControle("12345678000195"), "95");
    EXPECT_EQ(TExportacaoCnab250Bradesco::GetDigitoControle("123"), "00");
}

// ---------------------------------------------------------------- 200 positions

TEST(Bradesco200, ContaDoCredito) {
    struct Caso {
        int Tipo;
        const char* Conta;
        bool Ok;
        const char* Campo;
    };
    // The account type picks a four-digit prefix: 1051 for 1, 0738 for 2, 0705 for the others
    // tried. It goes before the account filled to eight digits, so type 1 with 98.765-4 gives 1051
    // + 00987654. Zeros in front do not count: 000001234567 has seven real digits and takes the
    // prefix, while 0012345678 has eight and is just filled to twelve. Thirteen digits are
    // refused.
    const Caso casos[] = {
        {1, "123456", true, "105100123456"},   {2, "123456", true, "073800123456"},
        {0, "123456", true, "070500123456"},   {5, "", true, "070500000000"},
        {1, "98.765-4", true, "105100987654"}, {1, "0012345678", true, "000012345678"},
        {1, "000001234567", true, "105101234567"}, {1, "123456789012", true, "123456789012"},
        {1, "1234567890123", false, ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.Conta);
        std::string campo;
        EXPECT_EQ(TExportacaoBradesco200::MontaContaCredito(c.Tipo, c.Conta, campo), c.Ok);
        // The field is compared after a success; a refused account says nothing about what it
        // holds.
        if (c.Ok) {
            EXPECT_EQ(campo, c.Campo);
        }
    }
}

TEST_F(BradescoTest, CreditoEmContaDuzentasPosicoes) {
    auto e = NovoExportadorBanco<TExportacaoBradesco200>(Pasta, 2, 237);
    e->FOutrosBancos = true;
    // Employee 8 has an account of 13 digits, one more than the field takes, so his credit is the
    // one refused.
    e->FColaboradores = {1, 2, 8};
    TInconsistencias_QEV erros;
    e->FInconsistencia = &erros;
    EXPECT_EQ(e->GetNomeArquivo(), "FP01010.REM");
    // A refused credit does not fail the run: the file is still written for the others, and the
    // error is told by the message and the list.
    ASSERT_TRUE(e->Exporta());
    EXPECT_EQ(e->MensagemFinal(), "Foram encontrados erros na exportação!");
    ASSERT_EQ(erros.CountErros(), 1);
    EXPECT_EQ(erros.begin()->Mensagem,
              "Empresa 1 - Colaborador 8: a conta 1234567890123 tem mais de 12 dígitos; o crédito não foi gerado.");
    const std::string conteudo = LeArquivoBytes(e->CaminhoSalvo());
    ComparaComEsperadoBanco(conteudo, "bradesco200.txt");
    const auto linhas = LinhasBanco(conteudo);
    ASSERT_EQ(linhas.size(), 4u);   // Gustavo's credit left out
    for (size_t i = 0; i < linhas.size(); ++i) {
        EXPECT_EQ(linhas[i].size(), 200u);
        EXPECT_EQ(linhas[i].substr(194), TString_QEV::GetStrZero(int64_t(i + 1), 6));
    }
    // Reads as branch 00350, then Ana's type-1 account 1051 + 00054321, then a final 0. The
    // account starts at column 67, where the next check reads José's type-2 account.
    EXPECT_EQ(linhas[1].substr(62, 18), "003501051000543210");
    EXPECT_EQ(linhas[2].substr(67, 12), "073800987654");
    // The total is in cents and covers the credits written: 375065 + 185000 = 560065. Gustavo's
    // amount is not in it.
    EXPECT_EQ(linhas[3].substr(0, 14), "9" + TString_QEV::GetStrZero(int64_t(375065 + 185000), 13));
}

TEST_F(BradescoTest, CreditoSemLinhasNaoGeraArquivo) {
    // FOutrosBancos is left unset, unlike in the other tests, and that is what leaves the export
    // without employees. An empty export answers false and gives a message of its own.
    auto e = NovoExportadorBanco<TExportacaoBradesco200>(Pasta, 2, 237);   // nobody is paid at Bradesco
    EXPECT_FALSE(e->Exporta());
    EXPECT_EQ(e->MensagemFinal(), "Nenhuma informação para exportar!");
}
