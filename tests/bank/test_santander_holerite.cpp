// The Santander payslip file on the fixture company: byte for byte with its expected copy (the
// version drawn from the database sequence masked), versions n and n + 1 of two runs, amounts in
// whole cents, the trailers, the strict read-back and the documented layout.
#include <gtest/gtest.h>

#include "bank/BancoRun.h"
#include "bank/LayoutDocumentado.h"
#include "bank/leitor/LeituraEstrita.h"
#include "bank/payslip/uExportacaoBancoSantanderHolerite.h"
#include "support/LayoutReader.h"

using namespace ondrel;
using namespace ondrel::test;

// Shared data and exporter for the Santander tests that need the database. The suite setup loads
// the bank data once and adds employee 12, whose amounts have more than two decimals; each test
// then builds its own exporters over those rows.
class SantanderTest : public DbTest {
protected:
    // This hides the function of the same name in DbTest, so the base setup has to be called here,
    // ahead of the scripts.
    static void SetUpTestSuite() {
        DbTest::SetUpTestSuite();
        ScriptBanco(DadosBanco());
        ScriptBanco({ColBanco(1, 12, "Mauro Quatro Casas", "987.654.321-00")});
        // Amounts picked for rounding: 12.3456 has a fraction of a cent and 0.005 is exactly half
        // a cent.
        ScriptBanco(FolhaBanco(1, 12, "12.3456", {{100, "30", "12.3456"}, {200, "0", "0.005"}}));
    }
    std::unique_ptr<TExportacaoBancoSantanderHolerite> Santander() {
        auto e = NovoExportadorBanco<TExportacaoBancoSantanderHolerite>(Pasta);
        // The filters are opened so that the list below decides who is in the file. Employee 7 has
        // no entries and comes in through FCalculosZerados; he yields a header and a trailer with
        // nothing between. Changing the list moves every line index used in the tests.
        e->FOutrosBancos = true;
        e->FCalculosZerados = true;
        e->FColaboradores = {1, 2, 7, 12};
        return e;
    }
    std::string Pasta = PastaBanco("santander");
};

TEST_F(SantanderTest, ArquivoDeHoleritesEVersoes) {
    auto e = Santander();
    ASSERT_TRUE(e->Exporta()) << e->MensagemFinal();
    // Read before the second run, which exports to the same folder.
    std::string conteudo = LeArquivoBytes(e->CaminhoSalvo());
    auto linhas = LinhasBanco(conteudo);
    // The version starts at 23, after "0E" (2), the 20-character agreement and "T" (1). The next
    // six characters, the batch number, repeat it.
    const std::string versao = linhas[0].substr(23, 6);
    EXPECT_EQ(linhas[0].substr(29, 6), versao);

    // A second run draws the next version.
    auto e2 = Santander();
    ASSERT_TRUE(e2->Exporta());
    const std::string versao2 = LinhasBanco(LeArquivoBytes(e2->CaminhoSalvo()))[0].substr(23, 6);
    // Holds as long as nothing else draws from the sequence between the two runs.
    EXPECT_EQ(StrToInt(versao2), StrToInt(versao) + 1);

    // The expected copy carries the version "000000".
    std::string comparavel = conteudo;
    // Twelve characters cover both copies, version and batch number. The length stays the same, so
    // no later column shifts, and conteudo itself keeps the real version for the checks below.
    comparavel.replace(23, 12, std::string(12, '0'));
    ComparaComEsperadoBanco(comparavel, "santander_holerite.txt");

    // 1 + Ana (1 + 5 + 1) + José (1 + 3 + 1) + Fábio (1 + 1) + Mauro (1 + 2 + 1) + 1
    ASSERT_EQ(linhas.size(), 20u);
    // Bank (4), branch (4) and the company's agreement 4567 padded with zeros to 12.
    const std::string convenio = "0341" "0350" "000000004567";
    EXPECT_EQ(linhas[0].substr(0, 23), "0E" + convenio + "T");
    // Column 82 is 23 + 6 + 6 + 47, just past the company name. The generation stamp 20210101
    // 010101 is the fixed time fGetNow gives when WP_PERSONALIZACAO_CODIGO is 50; under the real
    // clock this would fail.
    EXPECT_EQ(linhas[0].substr(82, 71), "12345678000195" "202404" "20240405" "20240405" "20210101" "010101" "0341"
                                        "0350" "000000123456" "E");
    EXPECT_EQ(linhas[0].size(), 400u);
    EXPECT_EQ(linhas[8].substr(0, 119), "1" + convenio + std::string(19, '0') + "2" + "52998224725" +
                                            TString_QEV::GetPreencheDireitaCortando("JOSE D AVILA E FILHOS", 47, ' ') +
                                            "0341" "0350" "00000987654" "1");
    EXPECT_EQ(linhas[8].substr(119, 149),
              TString_QEV::GetPreencheDireitaCortando("DESCONTOS", 35, ' ') +
                  TString_QEV::GetPreencheDireitaCortando("PROVENTOS", 35, ' ') +
                  TString_QEV::GetPreencheDireitaCortando("LIQUIDO", 35, ' ') + std::string(16, ' ') +
                  std::string(12, '0') + std::string(15, ' ') + "N");
    // José: the deduction as "D" with its amount in cents, the internet-banking description as stored.
    EXPECT_EQ(linhas[11].substr(0, 89), "2" + std::string(19, '0') + "2" + "003" + "0000200" +
                                            TString_QEV::GetPreencheDireitaCortando("INSS", 23, ' ') + "   " +
                                            "000015000" + TString_QEV::GetPreencheDireitaCortando("INSS", 23, ' '));
    EXPECT_EQ(linhas[11].substr(146, 32), "D" + std::string(9, ' ') + "00000" + " " + "00010101" "00010101");
    EXPECT_EQ(linhas[12].substr(0, 76), "3" + std::string(19, '0') + "2" + "000000000015000" + "000000000200000" +
                                            "000000000185000" + "0000000003");
    // Mauro: 12.3456 is 1235 whole cents, half a cent rounds to one.
    EXPECT_EQ(linhas[16].substr(57, 9), "000001235");
    EXPECT_EQ(linhas[17].substr(57, 9), "000000001");
    EXPECT_EQ(linhas.back().substr(0, 21), "9" + convenio);
    // The count takes in every line, the file header and this trailer too.
    EXPECT_EQ(linhas.back().substr(80, 10), "0000000020");

    LeituraEstritaBanco(conteudo, "santander_holerite.yml", 12, "trailer_empregado", "quantidade_lancamentos");
}

// Each call to GetVersao uses up a number: GEN_ID with step 1 advances the generator and returns
// the new value, and a rollback does not give it back.
TEST_F(SantanderTest, VersaoDaSequencia) {
    EXPECT_STREQ(TExportacaoBancoSantanderHolerite::SQLVersao,
                 "select GEN_ID(GEN_KRHF_EXPORTACAO_SANTANDER,1) novo_id from rdb$database");
    const int64_t n = TExportacaoBancoSantanderHolerite::GetVersao();
    EXPECT_EQ(TExportacaoBancoSantanderHolerite::GetVersao(), n + 1);
}

TEST(Santander, TipoDePagamentoELayout) {
    // Several calculation kinds share a letter, as 5, 7 and 16 do with "I"; kinds 9 and 0 give an
    // empty text.
    const std::pair<int, const char*> casos[] = {{1, "E"}, {15, "E"}, {2, "G"}, {3, "A"}, {4, "B"}, {5, "I"},
                                                 {7, "I"}, {16, "I"}, {6, "J"}, {8, "R"}, {9, ""},  {0, ""}};
    TExportacaoBancoSantanderHolerite e;
    for (const auto& [tipo, letra] : casos) {
        SCOPED_TRACE(tipo);
        e.FTipoCalculo = tipo;
        EXPECT_EQ(e.GetTipoPgto(), letra);
    }
    // Differs from the base exporter, which answers true.
    EXPECT_FALSE(e.ExportaDoc());
    EXPECT_EQ(e.GetObservacaoLayout(), " Exportação Holerite \r Abril/2008 ");
    const auto r = RegistrosDocumentados(e);
    // Compares the last five names, so records listed before them are not checked here.
    EXPECT_EQ(std::vector<std::string>(r.end() - 5, r.end()),
              (std::vector<std::string>{"0 Header arquivo", "1 Header empregado", "2 Registro detalhe",
                                        "3 Trailler de empregado", "9 Trailler do arquivo"}));
    // The index is the digit that opens each record, hence the jump from 3 to 9. Order counts,
    // including the repeated "Livre" fields.
    auto campos = CamposDocumentados(e);
    EXPECT_EQ(campos[0], NomesLayoutComparaveis(
                             {"Tipo do registro", "Identificação do Tipo de Transmissão", "Número do convênio",
                              "Tipo de arquivo", "Nº de Versão", "Nº de lote", "Nome da empresa", "CNPJ",
                              "Data de referência do pagamento", "Data de crédito", "Data de disponibilização",
                              "Data da geração do arquivo", "Hora da geração do arquivo", "Código do Banco",
                              "Código da Agencia", "Conta Corrente", "Identificação do tipo do pagamento", "Livre"}));
    EXPECT_EQ(campos[1], NomesLayoutComparaveis(
                             {"Tipo do registro", "Número do Convênio", "Número da Matrícula", "CPF",
                              "Nome do Funcionário", "Código do Banco", "Código da Agencia", "Conta Corrente",
                              "Cabeçalho Débito", "Cabeçalho Crédito", "Cabeçalho Líquido", "Bloqueio de visualização",
                              "Livre", "Livre", "Cargo do Funcionário", "Indicador de matrícula", "Livre"}));
    EXPECT_EQ(campos[2], NomesLayoutComparaveis(
                             {"Tipo do registro", "Número da Matrícula", "Número de Seqüência", "Código do lançamento",
                              "Lançamento", "Livre", "Valor do Lançamento", "Lançamento (Internet Banking)",
                              "Tipo de Lançamento", "Unidade de trabalho", "Quantidade de unidades trabalhadas",
                              "Livre", "Livre", "Livre", "Livre"}));
    EXPECT_EQ(campos[3], NomesLayoutComparaveis({"Tipo do registro", "Número da Matrícula", "Total Valor a Débito",
                                                 "Total Valor a Crédito", "Total Valor Líquido",
                                                 "Quantidade de Lançamentos", "Linha de Mensagem 1",
                                                 "Linha de Mensagem 2", "Livre"}));
    EXPECT_EQ(campos[9], NomesLayoutComparaveis({"Tipo do registro", "Número do Convênio", "CNPJ",
                                                 "Total Valor a Débito", "Total Valor a Crédito", "Total Valor Líquido",
                                                 "Quantidade de Registros do arquivo", "Livre"}));
}
