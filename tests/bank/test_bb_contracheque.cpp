// The Banco do Brasil payslip (contracheque) file on the fixture company: byte for byte with its
// expected copy, the line count patched into each employee header, the skip flags, the net pay
// line, both amount modes, an employee without items, the 99-line limit, the strict read-back and
// the documented layout.
#include <gtest/gtest.h>

#include "bank/BancoRun.h"
#include "bank/LayoutDocumentado.h"
#include "bank/leitor/LeituraEstrita.h"
#include "bank/payslip/uExportacaoBBContracheque.h"
#include "support/LayoutReader.h"

using namespace ondrel;
using namespace ondrel::test;

namespace {

// Paulo: more items than a block can number.
std::vector<std::string> DadosBB() {
    // Employee 15 gets 100 items, codes 600 to 699, one more than a two-digit line number can
    // hold. The statements that create the items are put into the list ahead of the payroll that
    // refers to them.
    std::vector<std::string> s = {ColBanco(1, 15, "Paulo Muitas Verbas", "123.456.789-09")};
    std::vector<std::tuple<int, const char*, const char*>> itens;
    for (int i = 0; i < 100; ++i) {
        VerbaBanco(s, 600 + i, "Verba " + IntToStr(600 + i), 0, 200 + i);
        itens.emplace_back(600 + i, "0", "1.00");
    }
    auto f = FolhaBanco(1, 15, "100.00", itens);
    s.insert(s.end(), f.begin(), f.end());
    return s;
}

// One payslip line: employee, sequence, "2", sign, description, amount, skip flag.
std::string LinhaBB(int prCol, int prSeq, const char* prSinal, const std::string& prDesc, const std::string& prValor,
                    char prSalto) {
    // The widths are 20 + 2 + 1 + 3 + 29 + 1 + 14 + 1 + 1 + 28 = 100, which puts the skip flag at
    // index 71. prSinal must be three characters and prValor fourteen, since neither is padded
    // here.
    return TString_QEV::GetStrZero(int64_t(prCol), 20) + TString_QEV::GetStrZero(int64_t(prSeq), 2) + "2" + prSinal +
           TString_QEV::GetPreencheDireitaCortando(prDesc, 29, ' ') + " " + prValor + " " + prSalto + std::string(28, ' ');
}

}  // namespace

// The suite's data is loaded once, while the error list and the exporter are new for each test, so
// an error count refers to the test's own run. Tests name the employees they want through BB(),
// export, and compare the lines by column or with LinhaBB().
class BBContrachequeTest : public DbTest {
protected:
    static void SetUpTestSuite() {
        DbTest::SetUpTestSuite();
        ScriptBanco(DadosBanco());
        // Adds the employee with too many items beside the shared ones. He stays out of the other
        // exports because each exporter here is given an explicit list of employees.
        ScriptBanco(DadosBB());
    }
    std::unique_ptr<TExportacaoBBContracheque> BB(const std::vector<int>& prCols) {
        auto e = NovoExportadorBanco<TExportacaoBBContracheque>(Pasta);
        e->FOutrosBancos = true;
        e->FCalculosZerados = true;
        e->FColaboradores = prCols;
        // The exporter gets the address of the fixture's list, not the list itself. The list
        // outlives the exporter, which is a local of the test body.
        e->FInconsistencia = &Erros;
        e->SetSequencia(42);
        return e;
    }
    std::string Pasta = PastaBanco("bb_contracheque");
    TInconsistencias_QEV Erros;
};

TEST_F(BBContrachequeTest, ArquivoDeContracheques) {
    auto e = BB({1, 2, 7});
    ASSERT_TRUE(e->Exporta()) << e->MensagemFinal();
    // Compares the last 11 characters, the length of the file name, so the folder does not matter.
    EXPECT_EQ(e->CaminhoSalvo().substr(e->CaminhoSalvo().size() - 11), "FP01010.REM");
    const std::string conteudo = LeArquivoBytes(e->CaminhoSalvo());
    ComparaComEsperadoBanco(conteudo, "bb_contracheque.txt");
    const auto linhas = LinhasBanco(conteudo);
    // 1 + Ana (1 + 7 + 1) + José (1 + 3 + 1) + Fábio (1 + 1) + 1
    ASSERT_EQ(linhas.size(), 18u);
    for (const std::string& l : linhas) EXPECT_EQ(l.size(), 100u);
    EXPECT_EQ(linhas[0], std::string(22, '0') + "0" "0350" "00000012345" "EDO001" "00000000ED01" "000042" "00315"
                                                "00001" "202403" "00" "05042024" + std::string(12, ' '));
    // The "07" counts Ana's item lines: five earnings and two informative items. Neither her
    // header nor the blank line that closes the block is included.
    EXPECT_EQ(linhas[1].substr(0, 91), std::string(19, '0') + "1" "00" "1" "0350" "00000054321" "07" +
                                           TString_QEV::GetPreencheDireitaCortando("ANA PAULA SOUZA", 40, ' ') +
                                           "11144477735");
    // Informative items are printed: type 2 as " C ", type 3 as " D "; the last line skips.
    EXPECT_EQ(linhas[2], LinhaBB(1, 1, " C ", "Salario", "00000000300000", '0'));
    EXPECT_EQ(linhas[7], LinhaBB(1, 6, " C ", "FGTS do mes", "00000000030000", '0'));
    // The sequence restarts at 1 for each employee and runs one behind the index in this first
    // block. Sequence 7 is Ana's last item, so it carries the skip flag "1" that the lines above
    // have as "0".
    EXPECT_EQ(linhas[8], LinhaBB(1, 7, " D ", "Desconto informativo", "00000000001500", '1'));
    EXPECT_EQ(linhas[9], std::string(100, ' '));
    // Index 10 is José's header: the file header, then Ana's nine lines. His count is 03, for two
    // earnings and one deduction.
    EXPECT_EQ(linhas[10].substr(38, 2), "03");
    // Fábio has no items: his header says "00", a blank line follows.
    EXPECT_EQ(linhas[15].substr(0, 40), std::string(19, '0') + "7" "00" "1" "0350" "00000000000" "00");
    EXPECT_EQ(linhas[16], std::string(100, ' '));
    // The trailer counts employees, and Fábio is among the three although he has no item line.
    EXPECT_EQ(linhas[17], std::string(38, '9') + "00000000003" + std::string(51, ' '));

    // Uses José's header, whose 03 becomes 04 in the altered copy while three item lines still
    // follow it.
    LeituraEstritaBanco(conteudo, "bb_contracheque.yml", 10, "header_empregado", "quantidade_linhas");
}

// The net pay line with the option on, in both amount modes.
TEST_F(BBContrachequeTest, LiquidoEModosDeValor) {
    struct Caso {
        bool Liquido, Reais;
        std::vector<std::string> Linhas;
    };
    // José's net is 2000,00 - 150,00 = 1850,00. Turning the net line on raises his count from 3 to
    // 4 and moves the skip flag from INSS to the new last line, whose sign is blank. In reais the
    // comma takes one of the fourteen positions, so the line keeps its length: 00000000185000
    // becomes 00000001850,00.
    const std::vector<Caso> casos = {
        {false, false,
         {LinhaBB(2, 1, " C ", "Salario", "00000000200000", '0'), LinhaBB(2, 2, " C ", "Adicional noturno", "00000000000000", '0'),
          LinhaBB(2, 3, " D ", "INSS", "00000000015000", '1')}},
        {true, false,
         {LinhaBB(2, 1, " C ", "Salario", "00000000200000", '0'), LinhaBB(2, 2, " C ", "Adicional noturno", "00000000000000", '0'),
          LinhaBB(2, 3, " D ", "INSS", "00000000015000", '0'), LinhaBB(2, 4, "   ", "Liquido a receber", "00000000185000", '1')}},
        {true, true,
         {LinhaBB(2, 1, " C ", "Salario", "00000002000,00", '0'), LinhaBB(2, 2, " C ", "Adicional noturno", "00000000000,00", '0'),
          LinhaBB(2, 3, " D ", "INSS", "00000000150,00", '0'), LinhaBB(2, 4, "   ", "Liquido a receber", "00000001850,00", '1')}},
    };
    for (const Caso& c : casos) {
        // The trace shows both options as digits: "10" is net line on, amounts in cents.
        SCOPED_TRACE(std::to_string(c.Liquido) + std::to_string(c.Reais));
        auto e = BB({2});
        e->SetExibeLiquidoCol(c.Liquido);
        e->SetConverteValoresEmReais(c.Reais);
        ASSERT_TRUE(e->Exporta());
        const std::string conteudo = LeArquivoBytes(e->CaminhoSalvo());
        const auto linhas = LinhasBanco(conteudo);
        EXPECT_EQ(linhas[1].substr(38, 2), TString_QEV::GetStrZero(int64_t(c.Linhas.size()), 2));
        // Leaves out the file header and José's header in front, and the blank line and the
        // trailer behind, so the whole run of item lines is compared, extra ones included.
        EXPECT_EQ(std::vector<std::string>(linhas.begin() + 2, linhas.end() - 2), c.Linhas);
        // The same layout has to accept the amounts in both modes.
        EXPECT_EQ(LeitorArquivoFixo(CaminhoLayoutBanco("bb_contracheque.yml")).Verifica(conteudo), std::vector<std::string>{});
    }
}

TEST_F(BBContrachequeTest, ContrachequeDeMaisDe99Linhas) {
    auto e = BB({15});
    // Too many lines is reported but does not stop the run: Exporta() still answers true, and the
    // error shows in the final message and in the list.
    ASSERT_TRUE(e->Exporta());
    EXPECT_EQ(e->MensagemFinal(), "Foram encontrados erros na exportação!");
    ASSERT_EQ(Erros.CountErros(), 1);
    EXPECT_EQ(Erros.begin()->Mensagem,
              "Empresa 1 - Colaborador 15: o contracheque tem mais de 99 linhas; foram geradas as 99 primeiras.");
    const auto linhas = LinhasBanco(LeArquivoBytes(e->CaminhoSalvo()));
    // File header, Paulo's header, 99 items, the blank line and the trailer: 103 lines. His
    // hundredth item is left out.
    ASSERT_EQ(linhas.size(), 1u + 1 + 99 + 1 + 1);
    EXPECT_EQ(linhas[1].substr(38, 2), "99");
    // Index 100 is the last line written, 1 + 99: sequence "99" followed by the record number "2".
    EXPECT_EQ(linhas[100].substr(20, 3), "992");
    // The skip flag belongs to the last line written, here item 99, and not to the last item of
    // the payroll.
    EXPECT_EQ(linhas[100][71], '1');
}

TEST(BBContracheque, Layout) {
    TExportacaoBBContracheque e;
    EXPECT_EQ(e.GetNomeFormComplementar(), "TfrDadosCompExpBBContracheque");
    EXPECT_FALSE(e.ExportaDoc());
    EXPECT_EQ(e.GetObservacaoLayout(), "Versão 1.4\rData: 06/2014");
    e.SetSequencia(42);
    EXPECT_EQ(e.GetNewSequencialHeader(), "000042");
    const auto r = RegistrosDocumentados(e);
    // Checks the four entries at the end of the list and leaves the ones before them open.
    EXPECT_EQ(std::vector<std::string>(r.end() - 4, r.end()),
              (std::vector<std::string>{"0 Header de arquivo", "1 Header Lote", "2 Detalhe", "9 Trailler de arquivo"}));
    auto campos = CamposDocumentados(e);
    EXPECT_EQ(campos[0], NomesLayoutComparaveis({"Zeros", "Num. Reg.", "Num. Ag.", "Num. Conta", "Nome Arquivo",
                                                 "Num. Contrato", "Num. Remessa", "Cód. Produto", "Cód. Modalidade",
                                                 "Ano", "Mês", "Seq. Rem.", "Data Pag.", "Vazio"}));
    EXPECT_EQ(campos[1], NomesLayoutComparaveis({"Num. Dest.", "Zeros", "Num. Reg.", "Num. Ag.", "Num. Conta",
                                                 "Qtade. Linhas", "Nome", "CPF", "Vazio"}));
    // The sign, description and amount that LinhaBB() builds separately are documented as one text
    // field.
    EXPECT_EQ(campos[2], NomesLayoutComparaveis({"Num. Dest.", "Num. Seq.", "Num. Reg.", "Texto Desc.", "Salto", "Vazio"}));
    EXPECT_EQ(campos[9], NomesLayoutComparaveis({"Num. Dest.", "Num. Seq.", "Num. Reg.", "Ag/Conta", "Qtade Dest.",
                                                 "Vazio"}));
}
