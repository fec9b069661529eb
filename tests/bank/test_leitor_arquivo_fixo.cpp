// The strict reader of the bank files: every layout file covers each record's positions
// exactly once (a layout with a gap or an overlap is refused), and the Bradesco free-layout and
// Mentore files are read back, their corrupted copies refused.
#include <gtest/gtest.h>

#include <fstream>

#include "bank/BancoRun.h"
#include "bank/leitor/LeituraEstrita.h"
#include "bank/payslip/uExportacaoBancoMentore.h"
#include "bank/payslip/uExportacaoBradescoHolerite.h"
#include "support/LayoutReader.h"

using namespace ondrel;
using namespace ondrel::test;

// Checks the strict fixed-file reader at its two stages: building it from a layout, where a faulty
// layout throws, and passing it a whole file's contents, where Verifica returns the faults found
// and an empty result means valid. The first two tests need no database: they write small layouts
// into a work folder and feed them to the reader. The last test exports real files from the bank
// fixture, has them accepted intact, then alters one line in memory and expects a fault.
TEST(LeitorArquivoFixo, LayoutsCompletosELayoutsRecusados) {
    for (const char* nome : {"bradesco_holerite.yml", "mentore_holerite.yml", "cecred_holerite.yml", "santander_holerite.yml",
                             "vanpix_holerite.yml", "banrisul_holerite.yml", "bb_contracheque.yml", "caixa_siemd.yml",
                             "banco_real_200.yml", "bradesco_pagfor.yml", "viacredi.yml", "caixa_cnab150.yml",
                             "mentore_carga_deposito.yml", "bb_abertura_conta.yml", "mentore_cadastro_cartao.yml"}) {
        SCOPED_TRACE(nome);
        // The check runs in the constructor, so building a temporary is enough. EXPECT rather than
        // ASSERT lets the remaining layouts be tried after a failure.
        EXPECT_NO_THROW(LeitorArquivoFixo{CaminhoLayoutBanco(nome)});
    }
    const std::string pasta = PastaBanco("leitor_fixo");
    struct Caso {
        const char* Nome;
        const char* Campos;
    };
    // The record has 10 positions and each case breaks one rule: position 4 belongs to no field,
    // position 5 belongs to two, a field ends at 11, or the four characters of "1234" are given
    // five positions.
    const Caso casos[] = {
        {"lacuna", "a: {pos: [1, 3], tipo: digitos}\n      b: {pos: [5, 10], tipo: brancos}\n"},
        {"sobreposicao", "a: {pos: [1, 5], tipo: digitos}\n      b: {pos: [5, 10], tipo: brancos}\n"},
        {"alem do fim", "a: {pos: [1, 5], tipo: digitos}\n      b: {pos: [6, 11], tipo: brancos}\n"},
        {"fixo de outro tamanho", "a: {pos: [1, 5], fixo: \"1234\"}\n      b: {pos: [6, 10], tipo: brancos}\n"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.Nome);
        const std::string arquivo = pasta + "/layout.yml";
        // The unnamed stream is destroyed at the end of this statement, which closes the file
        // before the reader opens it. Each case overwrites the same file. The text ends with the
        // first field's indentation, so Campos starts without any.
        std::ofstream(arquivo) << "tamanho: 10\nregistros:\n  r:\n    sigla: R\n    reconhece: [{pos: [1, 1], valor: \"1\"}]\n"
                                  "    campos:\n      " << c.Campos;
        // The braces matter: with parentheses the statement would declare a variable named arquivo
        // instead of building a reader from that path.
        EXPECT_THROW(LeitorArquivoFixo{arquivo}, std::runtime_error);
    }
}

// Lines of separated fields: exact and maximum lengths, empty fields, code tables, a running
// number over the file, amounts with a decimal comma summed, and a last line without its end.
TEST(LeitorArquivoFixo, CamposSeparados) {
    const std::string arquivo = PastaBanco("leitor_separado") + "/layout.yml";
    // Backslashes are escaped twice, for C++ and for the quoted YAML string, so the pattern that
    // arrives is \d+,\d{2}.
    std::ofstream(arquivo) << "fim_de_linha: CRLF\nultima_sem_fim: true\nregistros:\n"
                              "  d:\n    sigla: D\n    reconhece: [{pos: [1, 1], valor: \"D\"}]\n    separador: \";\"\n"
                              "    campos:\n      tipo: {fixo: \"D\"}\n      seq: {tipo: digitos, tamanho: 2, sequencia: arquivo}\n"
                              "      nome: {tipo: texto, max: 5}\n      uf: {tipo: texto, vazio: true, valores: [\"SC\", \"\"]}\n"
                              "      valor: {regex: \"\\\\d+,\\\\d{2}\", unidade: reais}\n"
                              "  t:\n    sigla: T\n    reconhece: [{pos: [1, 1], valor: \"T\"}]\n    tamanho: 8\n"
                              "    campos:\n      tipo: {pos: [1, 1], fixo: \"T\"}\n"
                              "      total: {pos: [2, 8], regex: \"\\\\d{4},\\\\d{2}\", unidade: reais, "
                              "soma: [{registro: d, campo: valor}]}\n"
                              "ordem: \"D+T\"\n";
    const LeitorArquivoFixo leitor(arquivo);
    // T plus seven characters fills the 8 positions, and 0012,50 is the sum of 10,00 and 2,50.
    const std::string fim = "T0012,50";
    struct Caso {
        const char* Nome;
        std::string Conteudo;
        bool Valido;
    };
    // Each refused case departs from the first in one point, so a refusal can be tied to its rule:
    // "Anabela" has 7 characters against a maximum of 5, and 10,01 + 2,50 gives 12,51 against the
    // total 12,50.
    const Caso casos[] = {
        {"válido", "D;01;Ana;SC;10,00\r\nD;02;Bia;;2,50\r\n" + fim, true},
        {"fim depois da última linha", "D;01;Ana;SC;10,00\r\nD;02;Bia;;2,50\r\n" + fim + "\r\n", false},
        {"nome longo", "D;01;Anabela;SC;10,00\r\nD;02;Bia;;2,50\r\n" + fim, false},
        {"nome vazio", "D;01;;SC;10,00\r\nD;02;Bia;;2,50\r\n" + fim, false},
        {"fora da tabela", "D;01;Ana;PR;10,00\r\nD;02;Bia;;2,50\r\n" + fim, false},
        {"campo a menos", "D;01;Ana;10,00\r\nD;02;Bia;;2,50\r\n" + fim, false},
        {"sequência repetida", "D;01;Ana;SC;10,00\r\nD;01;Bia;;2,50\r\n" + fim, false},
        {"seq curta", "D;1;Ana;SC;10,00\r\nD;02;Bia;;2,50\r\n" + fim, false},
        {"soma errada", "D;01;Ana;SC;10,01\r\nD;02;Bia;;2,50\r\n" + fim, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.Nome);
        // The second call to Verifica only supplies the fault list for the failure message.
        EXPECT_EQ(leitor.Verifica(c.Conteudo).empty(), c.Valido) << ::testing::PrintToString(leitor.Verifica(c.Conteudo));
    }
    EXPECT_EQ(leitor.Campo("D;01;Ana;SC;10,00", "d", "uf"), "SC");
}

class LeitorArquivoFixoTest : public DbTest {
protected:
    // A static method hides the base's one, so the base setup has to be called explicitly, before
    // the bank data is loaded.
    static void SetUpTestSuite() {
        DbTest::SetUpTestSuite();
        ScriptBanco(DadosBanco());
    }
    std::string Pasta = PastaBanco("leitor_fixo_arquivos");
};

TEST_F(LeitorArquivoFixoTest, BradescoLivreEMentore) {
    {
        auto e = NovoExportadorBanco<TExportacaoBradescoHolerite>(Pasta, 2, 237);
        e->FOutrosBancos = true;
        e->FCalculosZerados = true;
        e->FColaboradores = {1, 2, 6, 7};
        // ASSERT stops the test here, since everything below reads the file this run saved.
        ASSERT_TRUE(e->Exporta());
        const std::string conteudo = LeArquivoBytes(e->CaminhoSalvo());
        LeituraEstritaBanco(conteudo, "bradesco_holerite.yml", 1, "header_comprovante", "quantidade_detalhes");
        // The receipt header's count is the number of its lines: one line moved to the next receipt fails.
        auto linhas = LinhasBanco(conteudo);
        // Indexes count from 0, so the third line takes the first 20 characters of the eighteenth;
        // the run must therefore give at least 18 lines. The number of lines stays the same.
        linhas[2].replace(0, 20, linhas[17].substr(0, 20));
        EXPECT_FALSE(LeitorArquivoFixo(CaminhoLayoutBanco("bradesco_holerite.yml")).Verifica(JuntaLinhasFixo(linhas)).empty());
    }
    {
        auto e = NovoExportadorBanco<TExportacaoBancoMentore>(Pasta, 1, 341);
        e->FOutrosBancos = true;
        e->FCalculosZerados = true;
        e->FColaboradores = {1, 2, 6, 7};
        e->SetOperacaoLoteTexto("I");
        e->SetOperacaoComprovanteTexto("I");
        ASSERT_TRUE(e->Exporta());
        const std::string conteudo = LeArquivoBytes(e->CaminhoSalvo());
        LeituraEstritaBanco(conteudo, "mentore_holerite.yml", 10, "trailer_comprovante", "total_lancamentos");
        // A credit one cent off no longer sums to its total.
        auto linhas = LinhasBanco(conteudo);
        // The amount takes indexes 25 to 36, so 36 is its last cent digit: 000000300000 would
        // become 000000300001. A 9 goes down to 8, because adding one would give a character that
        // is not a digit, and the line would fail for its format instead of its sum.
        linhas[2][36] = linhas[2][36] == '9' ? '8' : char(linhas[2][36] + 1);
        EXPECT_FALSE(LeitorArquivoFixo(CaminhoLayoutBanco("mentore_holerite.yml")).Verifica(JuntaLinhasFixo(linhas)).empty());
    }
}
