// The Mentore payslip receipts on the fixture company: the file byte for byte with its expected
// copy, each receipt's credits, debits, totals and record count, the net never negative, and the
// line numbers running through the file.
#include <gtest/gtest.h>

#include "bank/BancoRun.h"
#include "bank/payslip/uExportacaoBancoMentore.h"
#include "framework/Encoding.h"
#include "framework/uString_QEV.h"
#include "support/LayoutReader.h"

using namespace ondrel;
using namespace ondrel::test;

namespace {

// "identifier|description|amount" of the record-2 lines, "5:count" of the receipt trailers.
std::vector<std::string> ReciboMentore(const std::vector<std::string>& prLinhas) {
    std::vector<std::string> r;
    for (const std::string& l : prLinhas) {
        if (l[0] == '2')
            r.push_back(l.substr(37, 1) + "|" + Win1252ToUtf8(TrimRight(l.substr(5, 20))) + "|" + l.substr(25, 12));
        if (l[0] == '5') r.push_back("5:" + l.substr(1, 5));
    }
    return r;
}

}  // namespace

class MentoreTest : public DbTest {
protected:
    static void SetUpTestSuite() {
        DbTest::SetUpTestSuite();
        ScriptBanco(DadosBanco());
    }
    std::string Pasta = PastaBanco("mentore");
};

TEST_F(MentoreTest, ComprovantesDuzentasECinquentaPosicoes) {
    auto e = NovoExportadorBanco<TExportacaoBancoMentore>(Pasta, 1, 341);
    e->FCalculosZerados = true;
    e->FOutrosBancos = true;
    e->FColaboradores = {1, 2, 6, 7};
    e->SetSequencia(3);
    e->SetOperacaoLoteTexto("I");
    e->SetOperacaoComprovanteTexto("E");
    e->SetCodigoProduto(777);
    e->SetRemessaTesteTexto("T");
    ASSERT_TRUE(e->Exporta()) << e->MensagemFinal();
    const std::string conteudo = LeArquivoBytes(e->CaminhoSalvo());
    ComparaComEsperadoBanco(conteudo, "mentore.txt");
    const auto linhas = LinhasBanco(conteudo);
    for (size_t i = 0; i < linhas.size(); ++i) {
        ASSERT_EQ(linhas[i].size(), 250u) << i;
        EXPECT_EQ(linhas[i].substr(245), TString_QEV::GetStrZero(int64_t(i + 1), 5));
    }
    const std::string& h = linhas[0];
    EXPECT_EQ(h.substr(0, 39), "0REMESSA HPAG EMPRESA0000EMP01000000003");
    EXPECT_EQ(h.substr(39, 15), "012345678000195");
    EXPECT_EQ(h.substr(54, 14), "01012021I00777");
    EXPECT_EQ(h.substr(223, 1), "T");
    // Names and descriptions as the readers give them: without accents, names in capitals;
    // descriptions cut to 20.
    // Ana's receipt header: operation, type, month, release date, bank, branch, account, CPF.
    EXPECT_EQ(linhas[1].substr(0, 54), "1E0010320240101202103410035000000000543210011144477735");
    EXPECT_EQ(linhas[1].substr(90, 30), TString_QEV::GetPreencheDireitaCortando("ANA PAULA SOUZA", 30, ' '));
    EXPECT_EQ(linhas[1].substr(120, 12), "0" + std::string(11, ' '));
    EXPECT_EQ(linhas[1].substr(132, 48), TString_QEV::GetPreencheDireitaCortando("Analista de Sistemas Senior", 40, ' ') +
                                            "10022020");
    // José's account stored with punctuation goes as its digits.
    EXPECT_EQ(linhas[11].substr(19, 24), "0341" "00350" "0000000987654" "01");
    EXPECT_EQ(ReciboMentore(linhas),
              (std::vector<std::string>{
                  "1|Salario|000000300000", "1|Horas extras 50%|000000025055", "1|Adicional noturno|000000012010",
                  "1|Descanso semanal rem|000000008000", "1|Gratificacao de func|000000030000",
                  "2|Total dos Créditos|000000375065", "4|Total dos Débitos|000000000000",
                  "5|Total Líquido Positi|000000375065", "5:00010",
                  // José: two credits, one debit
                  "1|Salario|000000200000", "1|Adicional noturno|000000000000", "2|Total dos Créditos|000000200000",
                  "3|INSS|000000015000", "4|Total dos Débitos|000000015000", "5|Total Líquido Positi|000000185000",
                  "5:00008",
                  // Eva: debits above credits, the net written without sign
                  "1|Salario|000000010000", "2|Total dos Créditos|000000010000", "3|INSS|000000030000",
                  "4|Total dos Débitos|000000030000", "6|Total Líquido Negati|000000020000", "5:00007",
                  // Fábio: no items
                  "2|Total dos Créditos|000000000000", "4|Total dos Débitos|000000000000",
                  "5|Total Líquido Positi|000000000000", "5:00005"}));
    EXPECT_EQ(linhas.back().substr(0, 6), "9" + TString_QEV::GetStrZero(int64_t(linhas.size()), 5));
}

TEST(Mentore, TiposEOpcoes) {
    const std::pair<int, const char*> casos[] = {{1, "001"}, {15, "001"}, {2, "004"}, {3, "018"}, {4, "005"},
                                                 {5, "001"}, {6, "003"}, {7, "016"}, {16, "001"}, {8, "007"},
                                                 {9, "001"}};
    TExportacaoBancoMentore e;
    for (const auto& [tipo, codigo] : casos) {
        SCOPED_TRACE(tipo);
        e.FTipoCalculo = tipo;
        EXPECT_EQ(e.GetTipoFolha(), codigo);
    }
    // The letters of the service and the engine's numbers are separate properties.
    e.SetOperacaoLote(2);
    e.SetOperacaoLoteTexto("S");
    EXPECT_EQ(e.OperacaoLote(), 2);
    EXPECT_EQ(e.OperacaoLoteTexto(), "S");
    EXPECT_EQ(TExportacaoBancoMentore::GetApenasNumeros("12.345-6", 9), "000123456");
    EXPECT_EQ(TExportacaoBancoMentore::GetApenasNumeros("12.345-6", 3), "123456");
    EXPECT_EQ(TExportacaoBancoMentore::GetApenasNumeros("1-2", 0), "12");
    e.SetSequencia(123456);
    EXPECT_EQ(e.GetNewSequencialHeader().size(), 4u);
    EXPECT_EQ(e.GetNomeFormComplementar(), "TfrDadosCompExportaBancoMentore");
    EXPECT_EQ(e.GetObservacaoLayout(),
              "Emissão de comprovante salarial layout 250 posições.\r4008/comercialização de produtos e serviços");
}
