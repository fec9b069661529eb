// The strict reader itself: the bank's layout covers every position once (the file header's bank
// name read by its picture), and a valid payslip file fails once one digit of a sum is flipped,
// one line loses a character or a segment E comes before its D.
#include <gtest/gtest.h>

#include "bank/BancoRun.h"
#include "bank/payslip/uExportacaoCNAB240ItauHolerite.h"
#include "support/LayoutReader.h"
#include "support/Pulos.h"

using namespace ondrel;
using namespace ondrel::test;

namespace {

std::string JuntaLinhasLayout(const std::vector<std::string>& prLinhas) {
    std::string s;
    for (const std::string& l : prLinhas) s += l + "\r\n";
    return s;
}

}  // namespace

class LeitorLayoutTest : public DbTest {
protected:
    static void SetUpTestSuite() {
        DbTest::SetUpTestSuite();
        ScriptBanco(DadosBanco());
    }
    void SetUp() override {
        Yml = CaminhoValidador("cnab/itau_sispag_cnab240_pagamentos.yml");
        if (Yml.empty()) GTEST_SKIP() << ondrel::test::kSemValidadores;
    }
    std::string Yml;
};

TEST_F(LeitorLayoutTest, CoberturaDoLayout) {
    LayoutReader leitor(Yml);
    EXPECT_EQ(leitor.VerificaCobertura(), std::vector<std::string>{});
    EXPECT_EQ(leitor.Registro("trailer_lote").Campos[5].Tamanho, 18);   // 9(16)V0(2)
    // A gap or an overlap is found: the same records, one field moved.
    LayoutReader retorno(Yml, "retorno");
    EXPECT_EQ(retorno.VerificaCobertura(), std::vector<std::string>{});
    EXPECT_FALSE(leitor.VerificaCobertura(241).empty());
}

TEST_F(LeitorLayoutTest, ArquivoValidoEFalhasDetectadas) {
    const std::string pasta = PastaBanco("leitor");
    auto e = NovoExportadorBanco<TExportacaoCNAB240ItauHolerite>(pasta);
    ASSERT_TRUE(e->Exporta());
    const std::string conteudo = LeArquivoBytes(e->CaminhoSalvo());
    LayoutReader leitor(Yml);
    ASSERT_EQ(leitor.VerificaArquivoCNAB240(conteudo), std::vector<std::string>{});

    const auto linhas = LinhasBanco(conteudo);
    size_t trailerLote = 0, primeiroD = 0;
    for (size_t i = 0; i < linhas.size(); ++i) {
        if (linhas[i][7] == '5' && !trailerLote) trailerLote = i;
        if (linhas[i][7] == '3' && linhas[i][13] == 'D' && !primeiroD) primeiroD = i;
    }
    ASSERT_GT(trailerLote, 0u);
    ASSERT_GT(primeiroD, 0u);
    ASSERT_EQ(linhas[primeiroD + 1][13], 'E');

    struct Caso {
        const char* Nome;
        std::vector<std::string> Linhas;
    };
    std::vector<Caso> casos;
    {
        auto l = linhas;   // one digit of the batch's sum flipped
        char& c = l[trailerLote][40];
        c = c == '9' ? '0' : char(c + 1);
        casos.push_back({"soma alterada", l});
    }
    {
        auto l = linhas;   // a line of 239 characters
        l[primeiroD].pop_back();
        casos.push_back({"linha de 239", l});
    }
    {
        auto l = linhas;   // segment E before its D (record numbers kept)
        std::swap(l[primeiroD], l[primeiroD + 1]);
        l[primeiroD].replace(8, 5, linhas[primeiroD].substr(8, 5));
        l[primeiroD + 1].replace(8, 5, linhas[primeiroD + 1].substr(8, 5));
        casos.push_back({"E antes do D", l});
    }
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.Nome);
        EXPECT_FALSE(leitor.VerificaArquivoCNAB240(JuntaLinhasLayout(c.Linhas)).empty());
    }
    // A line ended by LF alone.
    std::string soLF = conteudo;
    soLF.erase(soLF.find("\r\n"), 1);
    EXPECT_FALSE(leitor.VerificaArquivoCNAB240(soLF).empty());
}
