// The Cecred payslip file on the fixture company: byte for byte with its expected copy, amounts in
// whole cents, units worked, the employee and file trailers, the strict read-back, and the
// documented layout.
#include <gtest/gtest.h>

#include "bank/BancoRun.h"
#include "bank/LayoutDocumentado.h"
#include "bank/leitor/LeituraEstrita.h"
#include "bank/payslip/uExportacaoBancoCecredHolerite.h"
#include "support/LayoutReader.h"

using namespace ondrel;
using namespace ondrel::test;

namespace {

// Lia: earnings 5.25 and 2.50 and a deduction of 1.10; Mauro: an amount of more than two decimals.
std::vector<std::string> DadosCecred() {
    std::vector<std::string> s = {ColBanco(1, 11, "Lia Centavos", "123.456.789-09"),
                                  ColBanco(1, 12, "Mauro Quatro Casas", "987.654.321-00")};
    // Appends to s in call order, so the employee rows stay ahead of the payroll rows that refer
    // to them.
    auto junta = [&](const std::vector<std::string>& v) { s.insert(s.end(), v.begin(), v.end()); };
    // The total of 7.75 is the two earnings alone, 5.25 + 2.50; the 1.10 deduction comes off only
    // in the trailer's net amount, 665 cents.
    junta(FolhaBanco(1, 11, "7.75", {{100, "30", "5.25"}, {102, "0", "2.50"}, {200, "0", "1.10"}}));
    junta(FolhaBanco(1, 12, "12.3456", {{100, "30", "12.3456"}}));
    return s;
}

}  // namespace

class CecredTest : public DbTest {
protected:
    // Hides the base class's static method of the same name, so it has to call that one itself
    // before running its scripts. The rows are loaded once and shared by the tests of this class.
    static void SetUpTestSuite() {
        DbTest::SetUpTestSuite();
        ScriptBanco(DadosBanco());
        ScriptBanco(DadosCecred());
    }
    std::string Pasta = PastaBanco("cecred");
};

TEST_F(CecredTest, ArquivoDeHolerites) {
    auto e = NovoExportadorBanco<TExportacaoBancoCecredHolerite>(Pasta);
    e->FOutrosBancos = true;
    e->FCalculosZerados = true;
    // Fábio (7) has no item to print, yet he still gets a header and a trailer, which is why he
    // counts for two lines in the total below.
    e->FColaboradores = {1, 2, 7, 11, 12};
    ASSERT_TRUE(e->Exporta()) << e->MensagemFinal();
    const std::string conteudo = LeArquivoBytes(e->CaminhoSalvo());
    ComparaComEsperadoBanco(conteudo, "cecred_holerite.txt");
    const auto linhas = LinhasBanco(conteudo);
    // 1 + Ana (1 + 5 + 1) + José (1 + 3 + 1) + Fábio (1 + 0 + 1) + Lia (1 + 3 + 1) + Mauro (1 + 1 + 1) + 1
    ASSERT_EQ(linhas.size(), 24u);
    // The adjacent literals join into one 20-character block, the agreement number repeated in the
    // file header and the employee header. Later offsets depend on its width: 2 + 20 + 13 gives
    // the 35 characters compared next.
    const std::string convenio = "0001" "001" "03507" "00123456";
    EXPECT_EQ(linhas[0].substr(0, 35), "0E" + convenio + "T000001000001");
    EXPECT_EQ(linhas[0].substr(35, 67), TString_QEV::GetPreencheDireitaCortando("COMERCIO EXEMPLO LTDA", 47, ' ') +
                                            "12345678000195" "202404");
    // Ana: an hours item (8.5) carries 00850 as units worked; her informative items are left out.
    EXPECT_EQ(linhas[1].substr(0, 52), "1" + convenio + std::string(19, '0') + "1" + "11144477735");
    EXPECT_EQ(linhas[1].substr(99, 20), "20200210" "000000543210");
    // Widths add up to 79: 1 type, 20 registration, 3 sequence, 7 code, 25 description, 1 blank, 9
    // amount, then the C mark and the units between blanks. Both numbers carry two implied
    // decimals, so 250.55 is 000025055 and 8.5 is 00850.
    EXPECT_EQ(linhas[3].substr(0, 79), "2" + std::string(19, '0') + "1" + "002" + "0000101" +
                                           TString_QEV::GetPreencheDireitaCortando("HORAS EXTRAS 50%", 25, ' ') + " " +
                                           "000025055" "  C     00850");
    EXPECT_EQ(linhas[2].substr(74, 5), "00000");   // a value reference
    // Lia: 525, 250 and 110 in cents; the trailer with debits 110, credits 775 and three lines.
    const size_t lia = 1 + 7 + 5 + 2;
    // lia is the index of her header, 15, after the file header and the lines of Ana, José and
    // Fábio. The twelve characters are the nine-digit amount, two blanks and the credit or debit
    // mark.
    EXPECT_EQ(linhas[lia + 1].substr(57, 12), "000000525  C");
    EXPECT_EQ(linhas[lia + 2].substr(57, 12), "000000250  C");
    EXPECT_EQ(linhas[lia + 3].substr(57, 12), "000000110  D");
    // Debits come before credits, and the net is 775 - 110 = 665.
    EXPECT_EQ(linhas[lia + 4].substr(0, 76), "3" + std::string(18, '0') + "11" + "000000000000110" +
                                                 "000000000000775" + "000000000000665" + "0000000003");
    // José's account stored with punctuation goes as its digits.
    EXPECT_EQ(linhas[8].substr(107, 12), "000009876541");
    // Mauro: 12.3456 is 1235 whole cents, not 123456.
    EXPECT_EQ(linhas[lia + 6].substr(57, 9), "000001235");
    // The count covers the whole file, its own header and trailer included.
    EXPECT_EQ(linhas.back().substr(80, 10), "0000000024");

    // Points the strict reader at Lia's trailer and its count of entries, the 3 checked above.
    LeituraEstritaBanco(conteudo, "cecred_holerite.yml", lia + 4, "trailer_empregado", "quantidade_lancamentos");
}

TEST(Cecred, LayoutDocumentado) {
    TExportacaoBancoCecredHolerite e;
    EXPECT_FALSE(e.ExportaDoc());
    EXPECT_EQ(e.GetObservacaoLayout(), " Exportação Holerite \r Versão 02 \r Agosto/2018 ");
    const auto r = RegistrosDocumentados(e);
    // Compares just the last five documented records; whatever is listed ahead of them is not
    // checked here.
    EXPECT_EQ(std::vector<std::string>(r.end() - 5, r.end()),
              (std::vector<std::string>{"0 Header arquivo", "1 Header empregado", "2 Registro detalhe",
                                        "3 Trailler de empregado", "9 Trailler do arquivo"}));
    auto campos = CamposDocumentados(e);
    // The index is the record's leading digit, which is why the file trailer is looked up at 9 and
    // not at 4.
    EXPECT_EQ(campos[0], NomesLayoutComparaveis({"Tipo registro", "Tipo transmissão", "Número convênio", "Tipo arquivo",
                                                 "Nº de versão", "Nº do lote", "Nome empresa", "^CNPJ",
                                                 "Data pagamento", "Livre"}));
    EXPECT_EQ(campos[1], NomesLayoutComparaveis({"Tipo registro", "Número convênio", "Número matrícula", "^CPF",
                                                 "Nome empregado", "Data admissão", "Conta corrente", "Cargo"}));
    // The blank fields match the gaps in Ana's detail line above: after the description, after the
    // amount, after the C or D mark and after the units.
    EXPECT_EQ(campos[2], NomesLayoutComparaveis({"Tipo registro", "Número matrícula", "Sequência lançamento",
                                                 "Código lançamento", "Lançamento", "Livre", "Valor lançamento", "Livre",
                                                 "Tipo lançamento", "Livre", "Unidades trabalhadas", "Livre"}));
    EXPECT_EQ(campos[3], NomesLayoutComparaveis({"Tipo registro", "Número matrícula", "Valor débito", "Valor crédito",
                                                 "Valor líquido", "Quantidade lançamentos", "Valor salário base",
                                                 "Base ^INSS", "Faixa ^IRPF", "Base ^FGTS", "Valor ^FGTS", "Base ^IRPF",
                                                 "Livre"}));
    // With 1 + 20 + 14 characters and three amounts of 15, the record count starts at position 80,
    // where the export test reads it.
    EXPECT_EQ(campos[9], NomesLayoutComparaveis({"Tipo registro", "Número convênio", "^CNPJ", "Valor débito",
                                                 "Valor crédito", "Valor líquido", "Quantidade registros", "Livre"}));
}
