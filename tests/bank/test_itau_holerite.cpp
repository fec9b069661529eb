// Itaú's CNAB 240 payslip files on the fixture company: the bank's model (segments A, B, D and the
// four-item E) and the Ahgora variant, each compared byte for byte with its expected file and
// read back by the strict reader of the bank's layout; and the salary payment file written
// without a complementary form, read back by the same layout.
#include <gtest/gtest.h>

#include "bank/BancoRun.h"
#include "bank/payslip/uExportacaoCNAB240ItauHolerite.h"
#include "bank/uExportacaoCNAB240Itau.h"
#include "support/LayoutReader.h"
#include "support/Pulos.h"

using namespace ondrel;
using namespace ondrel::test;

namespace {

std::vector<std::string> SegmentosHolerite(const std::vector<std::string>& prLinhas, char prSegmento) {
    std::vector<std::string> r;
    for (const std::string& l : prLinhas)
        if (l.size() > 13 && l[7] == '3' && l[13] == prSegmento) r.push_back(l);
    return r;
}

}  // namespace

class ItauHoleriteTest : public DbTest {
protected:
    static void SetUpTestSuite() {
        DbTest::SetUpTestSuite();
        ScriptBanco(DadosBanco());
    }
    std::string Pasta = PastaBanco("itau");
};

TEST_F(ItauHoleriteTest, ModeloDoBancoComSegmentoB) {
    auto e = NovoExportadorBanco<TExportacaoCNAB240ItauHolerite>(Pasta);
    e->FColaboradores = {1, 2};
    e->FSegmentoBSelecionado = true;
    ASSERT_TRUE(e->Exporta()) << e->MensagemFinal();
    EXPECT_EQ(e->MensagemFinal(), "Exportação finalizada com sucesso!");
    const std::string conteudo = LeArquivoBytes(e->CaminhoSalvo());
    ComparaComEsperadoBanco(conteudo, "itau_holerite.txt");

    const std::string yml = CaminhoValidador("cnab/itau_sispag_cnab240_pagamentos.yml");
    if (!yml.empty()) {
        LayoutReader leitor(yml);
        EXPECT_EQ(leitor.VerificaArquivoCNAB240(conteudo), std::vector<std::string>{});
    }

    // Ana: five earnings make two segments E of movement 1, the second with the fifth item alone;
    // her informative items and José's zero item appear nowhere.
    const auto linhas = LinhasBanco(conteudo);
    const auto e1 = SegmentosHolerite(linhas, 'E');
    ASSERT_EQ(e1.size(), 4u);
    EXPECT_EQ(e1[0].substr(17, 1), "1");
    EXPECT_EQ(e1[1].substr(17, 51), "1Gratificacao de funcao             000000000030000");
    EXPECT_EQ(e1[1].substr(68, 150), [] { std::string s; for (int i = 0; i < 3; ++i) s += std::string(35, ' ') + std::string(15, '0'); return s; }());
    EXPECT_EQ(e1[2].substr(17, 51), "1Salario                            000000000200000");
    EXPECT_EQ(e1[3].substr(17, 51), "2INSS                               000000000015000");
    for (const std::string& l : e1) {
        EXPECT_EQ(l.find("FGTS"), std::string::npos);
        EXPECT_EQ(l.find("Adicional noturno                  000000000000000"), std::string::npos);
    }
    // Segment D: Ana's cost centre, job and vacation; José without cost centre or vacation.
    const auto d = SegmentosHolerite(linhas, 'D');
    ASSERT_EQ(d.size(), 2u);
    EXPECT_EQ(d[0].substr(17, 88),
              "032024Administrativo 000000000000001Analista de Sistemas Senior   110320243003202401014" "4");
    EXPECT_EQ(d[1].substr(23, 15), std::string(15, '0'));
    EXPECT_EQ(d[1].substr(83, 16), std::string(16, '0'));
}

// The payment writer with no complementary form: the file header carries the layout's own version
// (the SISPAG layout's 081), not "000"; a version a form sets is written as given.
TEST_F(ItauHoleriteTest, PagamentoSemFormularioComplementarTrazAVersaoDoLayout) {
    const std::string yml = CaminhoValidador("cnab/itau_sispag_cnab240_pagamentos.yml");
    if (yml.empty()) GTEST_SKIP() << ondrel::test::kSemValidadores;
    const LayoutReader leitor(yml);
    const std::string versao = leitor.CampoLayout("header_arquivo", "layout_arquivo").Padrao;
    ASSERT_EQ(versao, "081");
    for (const char* dado : {"", "080"}) {
        SCOPED_TRACE(dado);
        auto e = NovoExportadorBanco<TExportacaoCNAB240Itau>(Pasta);
        e->FColaboradores = {1, 2};
        if (*dado) e->SetVersaoLayout(dado);
        ASSERT_TRUE(e->Exporta()) << e->MensagemFinal();
        const std::string conteudo = LeArquivoBytes(e->CaminhoSalvo());
        EXPECT_EQ(leitor.VerificaArquivoCNAB240(conteudo), std::vector<std::string>{});
        const auto linhas = LinhasBanco(conteudo);
        ASSERT_GE(linhas.size(), 5u);
        EXPECT_EQ(leitor.Campo(linhas[0], "header_arquivo", "layout_arquivo"), *dado ? std::string(dado) : versao);
        EXPECT_EQ(leitor.Campo(linhas[1], "header_lote", "layout_lote"), leitor.CampoLayout("header_lote", "layout_lote").Padrao);
    }
}

TEST_F(ItauHoleriteTest, ItensZeradosDaoSoOSegmentoD) {
    auto e = NovoExportadorBanco<TExportacaoCNAB240ItauHolerite>(Pasta);
    e->FColaboradores = {5};
    e->FCalculosZerados = true;
    ASSERT_TRUE(e->Exporta());
    const auto linhas = LinhasBanco(LeArquivoBytes(e->CaminhoSalvo()));
    EXPECT_EQ(SegmentosHolerite(linhas, 'D').size(), 1u);
    EXPECT_TRUE(SegmentosHolerite(linhas, 'E').empty());
    // header, batch header, A, D, batch trailer (A and D counted), file trailer
    ASSERT_EQ(linhas.size(), 6u);
    EXPECT_EQ(linhas[4].substr(17, 6), "000004");
}

TEST_F(ItauHoleriteTest, AhgoraUmSegmentoEPorVerbaComReferencia) {
    struct Caso {
        const char* Versao;
        bool SemInformativas;
        size_t Tamanho;
        size_t QtdE;
        const char* Esperado;
    };
    const Caso casos[] = {
        {"081", false, 90, 7, "ahgora_081.txt"},
        {"080", false, 240, 7, "ahgora_080.txt"},
        {"081", true, 90, 5, nullptr},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.Versao) + (c.SemInformativas ? " sem informativas" : ""));
        auto e = NovoExportadorBanco<TExportacaoCnab240ItauHoleriteAhgora>(Pasta);
        e->FColaboradores = {1};
        e->SetVersaoLayout(c.Versao);
        e->SetNaoExportarInformativas(c.SemInformativas);
        ASSERT_TRUE(e->Exporta());
        EXPECT_EQ(e->CaminhoSalvo(), Pasta + "/ExportacaoAhgora.txt");
        const std::string conteudo = LeArquivoBytes(e->CaminhoSalvo());
        if (c.Esperado) ComparaComEsperadoBanco(conteudo, c.Esperado);
        const auto es = SegmentosHolerite(LinhasBanco(conteudo), 'E');
        ASSERT_EQ(es.size(), c.QtdE);
        for (const std::string& l : es) EXPECT_EQ(l.size(), c.Tamanho);
        // the hours item shows its reference through the hour mask, zero values are written
        EXPECT_EQ(es[1].substr(17, 51), "108:50-Horas extras 50%             000000000025055");
        if (!c.SemInformativas) {
            EXPECT_EQ(es[5].substr(17, 20), "10-FGTS do mes      ");
            EXPECT_EQ(es[6].substr(17, 25), "20-Desconto informativo  ");
        }
    }
}

TEST_F(ItauHoleriteTest, DocumentacaoDosSegmentosDoHolerite) {
    TExportacaoCNAB240ItauHolerite e;
    EXPECT_EQ(e.GetObservacaoLayout(), "Exportação do holerite");
    EXPECT_EQ(e.GetNomeFormComplementar(), "");
    TClientDataSetMem* regs = e.GetRegistrosLayout();
    std::vector<std::string> nomes;
    for (regs->First(); !regs->Eof(); regs->Next()) nomes.push_back(regs->FieldByName("Descricao").AsString());
    EXPECT_EQ(nomes, (std::vector<std::string>{"Header de arquivo", "Header de lote", "Detalhe A", "Detalhe D",
                                               "Detalhe E", "Detalhe B", "Trailer de lote", "Trailer de arquivo"}));
    TClientDataSetMem* campos = e.GetLayout();
    int d = 0, ee = 0;
    std::string primeiroD;
    for (campos->First(); !campos->Eof(); campos->Next()) {
        const Currency r = campos->FieldByName("bdregistro").AsCurrency();
        if (r == Currency::FromRaw(31000)) {
            if (++d == 1) primeiroD = campos->FieldByName("bdCampo").AsString();
            EXPECT_EQ(campos->FieldByName("bdChave").AsInteger(), d);
        }
        if (r == Currency::FromRaw(32000)) ++ee;
    }
    EXPECT_EQ(d, 26);
    EXPECT_EQ(ee, 21);
    EXPECT_EQ(primeiroD, "Código do banco");
}
