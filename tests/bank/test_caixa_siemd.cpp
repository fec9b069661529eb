// The Caixa payslip document file on the fixture company: the 28-line file of one employee with
// two pay items byte for byte with its expected copy, the title block, the field contents with
// their signs, the record numbers and counts, a short document type, the strict read-back of a
// file of several employees and the documented layout.
#include <gtest/gtest.h>

#include "bank/BancoRun.h"
#include "bank/LayoutDocumentado.h"
#include "bank/leitor/LeituraEstrita.h"
#include "bank/payslip/uExportacaoBancoCaixaSIEMD.h"
#include "support/LayoutReader.h"

using namespace ondrel;
using namespace ondrel::test;

namespace {

// A field-content record without its number.
std::string ConteudoCaixa(const char* prDesc, const char* prTitulo, const std::string& prConteudo) {
    // The padded value is laid down twice, cut or filled to 90 and to 35, so the record comes to 1
    // + 2 + 2 + 90 + 35 + 2 + 9 = 141 positions. The nine digits of the record number bring it to
    // 150.
    return std::string("3") + prDesc + prTitulo + TString_QEV::GetPreencheDireitaCortando(prConteudo, 90, ' ') +
           TString_QEV::GetPreencheDireitaCortando(prConteudo, 35, ' ') + " 0" + std::string(9, ' ');
}

}  // namespace

// The database rows are loaded once for the suite, while gtest builds a new fixture object, and
// with it a new Pasta, for each test.
class CaixaSIEMDTest : public DbTest {
protected:
    static void SetUpTestSuite() {
        DbTest::SetUpTestSuite();
        ScriptBanco(DadosBanco());
        // Quitéria: one earning and a deduction of 50.5, paid at a Caixa savings account.
        ScriptBanco({ColBanco(1, 16, "Quitéria Duas Verbas", "123.456.789-09"), ContaBanco(1, 16, 1, 10, "1234-5", "6", 2)});
        // The deduction is stored without a sign, 50.5; the minus seen in the file comes from the
        // pay item's kind. The net expected below is 1000.00 - 50.50 = 949.50.
        ScriptBanco(FolhaBanco(1, 16, "1000.00", {{100, "30", "1000.00"}, {200, "0", "50.5"}}));
    }
    // Returns the exporter configured but not run, so a test can still replace a setting before
    // Exporta. The short values come out zero-filled in the file header: sequence 9 as 000009,
    // commitment 15 as 0015.
    std::unique_ptr<TExportacaoBancoCaixaSIEMD> Caixa(const std::vector<int>& prCols) {
        auto e = NovoExportadorBanco<TExportacaoBancoCaixaSIEMD>(Pasta);
        e->FOutrosBancos = true;
        e->FCalculosZerados = true;
        e->FColaboradores = prCols;
        e->SetSequencia(9);
        e->SetTipoRemessa(0);
        e->SetTipoDocumento("01");
        e->SetTipoCompromisso("2");
        e->SetCodCompromisso("15");
        e->SetCodTipoMovimento("0");
        return e;
    }
    std::string Pasta = PastaBanco("caixa_siemd");
};

TEST_F(CaixaSIEMDTest, ArquivoDeUmEmpregadoComDuasVerbas) {
    auto e = Caixa({16});
    ASSERT_TRUE(e->Exporta()) << e->MensagemFinal();
    const std::string conteudo = LeArquivoBytes(e->CaminhoSalvo());
    ComparaComEsperadoBanco(conteudo, "caixa_siemd.txt");
    const auto linhas = LinhasBanco(conteudo);
    ASSERT_EQ(linhas.size(), 28u);
    for (size_t i = 0; i < linhas.size(); ++i) {
        // An assertion that stops the test, since substr(141) would throw on a line shorter than
        // that.
        ASSERT_EQ(linhas[i].size(), 150u) << i;
        // The number equals the zero-based line index. The trailer breaks the rule with its fixed
        // 999999999, and the header is compared whole below.
        if (i > 0 && i + 1 < linhas.size()) {
            EXPECT_EQ(linhas[i].substr(141), TString_QEV::GetStrZero(int64_t(i), 9));
        }
    }
    EXPECT_EQ(linhas[0], "0" "0" "01" "004567" "02" "0015" "20210101" "000009" "20240405" "2024" "03" "01" +
                             std::string(78, ' ') + "EMISSAO DOCUMENTO" "000000000");
    EXPECT_EQ(linhas[1], "10" + TString_QEV::GetPreencheDireitaCortando("T", 139, ' ') + "000000001");
    EXPECT_EQ(linhas[3], "22" + TString_QEV::GetPreencheDireitaCortando("NOME DO FUNCIONARIO", 90, ' ') + "1948" +
                             TString_QEV::GetPreencheDireitaCortando("NOME", 35, ' ') + "0435" "02" "A0  " "000000003");
    EXPECT_EQ(linhas[11], "4" "000011" + std::string(134, ' ') + "000000011");
    // The account 1234-5 loses its hyphen and is filled to eight digits, and the CPF goes as bare
    // digits filled to 14, although the field record after it keeps the punctuation.
    EXPECT_EQ(linhas[12], "10D" + std::string(18, '0') + "16" "0350" "7" "037" "00012345" "6" "00012345678909" +
                              std::string(87, ' ') + "000000012");
    // Each pay item takes three records in a row: code, description and amount. Pay item amounts
    // have 12 positions plus a sign; FGTS and the net fit in 12 altogether, the net with a blank
    // where the sign would be. FGTS does not enter the net.
    const std::vector<std::string> conteudos = {
        ConteudoCaixa("01", "02", "QUITERIA DUAS VERBAS"),
        ConteudoCaixa("01", "03", "123.456.789-09"),
        ConteudoCaixa("01", "04", "03/2024"),
        ConteudoCaixa("05", "06", "100"),
        ConteudoCaixa("05", "07", "Salario"),
        ConteudoCaixa("05", "08", "     1000,00+"),
        ConteudoCaixa("05", "06", "200"),
        ConteudoCaixa("05", "07", "INSS"),
        ConteudoCaixa("05", "08", "       50,50-"),
        ConteudoCaixa("05", "06", "1"),
        ConteudoCaixa("05", "07", "FGTS"),
        ConteudoCaixa("05", "08", "      80,00+"),   // the FGTS's sign inside its 12 positions
        ConteudoCaixa("05", "09", "     949,50 "),
    };
    for (size_t i = 0; i < conteudos.size(); ++i) EXPECT_EQ(linhas[13 + i].substr(0, 141), conteudos[i]) << i;
    EXPECT_EQ(linhas[26], "4" "000015" + std::string(134, ' ') + "000000026");
    EXPECT_EQ(linhas[27], "9" "000002" "000028" + std::string(128, ' ') + "999999999");
}

TEST_F(CaixaSIEMDTest, VariosEmpregadosETipoDeDocumentoCurto) {
    auto e = Caixa({1, 2, 16});
    e->SetTipoDocumento("1");
    ASSERT_TRUE(e->Exporta());
    const std::string conteudo = LeArquivoBytes(e->CaminhoSalvo());
    const auto linhas = LinhasBanco(conteudo);
    EXPECT_EQ(linhas[0].substr(0, 10), "0001004567");   // "1" filled to "01": the rest stays in place
    // Four lots: the title lot and one for each of the three employees. The total that follows
    // counts the file's header and trailer too.
    EXPECT_EQ(linhas.back().substr(0, 13), "9000004" + TString_QEV::GetStrZero(int64_t(linhas.size()), 6));
    LeituraEstritaBanco(conteudo, "caixa_siemd.yml", linhas.size() - 1, "trailer_arquivo", "quantidade_registros");
}

TEST(CaixaSIEMD, ValoresELayout) {
    // The text has a decimal comma, two decimals and no thousands separator, with neither padding
    // nor sign: 1234567.891 gives 1234567,89.
    const std::pair<double, const char*> valores[] = {{50.5, "50,50"}, {0, "0,00"}, {1234567.891, "1234567,89"}, {0.05, "0,05"}};
    for (const auto& [v, texto] : valores) EXPECT_EQ(TExportacaoBancoCaixaSIEMD::GetValorFormatado(Currency(v)), texto);
    TExportacaoBancoCaixaSIEMD e;
    EXPECT_EQ(e.SeqRef(), 1);
    EXPECT_EQ(e.GetNomeFormComplementar(), "TfrDadosCompExpCaixaSIEMD");
    EXPECT_EQ(e.GetObservacaoLayout(), "Versão 37.472 v002 \rVigência: 07/04/2014 ");
    const auto r = RegistrosDocumentados(e);
    // Just the last six entries are compared, so the list may hold others before them.
    EXPECT_EQ(std::vector<std::string>(r.end() - 6, r.end()),
              (std::vector<std::string>{"0 Header de arquivo", "1 Header Lote", "2 Detalhe de título",
                                        "3 Detalhe de campo", "4 Trailler de lote", "9 Trailler de arquivo"}));
    // Every position of every record documented exactly once.
    std::map<int, int> proxima;
    TClientDataSetMem* l = e.GetLayout();
    for (l->First(); !l->Eof(); l->Next()) {
        const int reg = int(l->FieldByName("bdregistro").AsFloat());
        if (!proxima.count(reg)) proxima[reg] = 1;
        EXPECT_EQ(l->FieldByName("bdInicio").AsInteger(), proxima[reg]) << reg;
        proxima[reg] = l->FieldByName("bdFim").AsInteger() + 1;
    }
    // Records are 150 positions long, so the position after the last field must be 151.
    for (const auto& [reg, fim] : proxima) EXPECT_EQ(fim, 151) << reg;
}
