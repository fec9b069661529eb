// Bradesco's payslip file in the free 100-position layout on the fixture company: the file byte
// for byte with its expected copy, the receipt count patched into each receipt header, the
// trailer counting receipts, the two-digit limit of a receipt, and the documented layout.
#include <gtest/gtest.h>

#include <map>

#include "bank/BancoRun.h"
#include "bank/payslip/uExportacaoBradescoHolerite.h"
#include "framework/Encoding.h"
#include "framework/uString_QEV.h"
#include "support/LayoutReader.h"

using namespace ondrel;
using namespace ondrel::test;

namespace {

// An item's text: code in six digits, "-", description in 22, a blank, amount right-aligned in 9, C/D.
std::string ItemBradescoHolerite(const char* prCod, const std::string& prDesc, const std::string& prValor, char prCD) {
    // The parts add up to 6 + 1 + 22 + 1 + 9 + 1 = 40, the width of a detail line's text. The code
    // is not padded here, so callers pass all six digits.
    return std::string(prCod) + "-" + TString_QEV::GetPreencheDireitaCortando(prDesc, 22, ' ') + " " +
           TString_QEV::GetPreencheEsquerdaCortando(prValor, 9, ' ') + prCD;
}

// Helena: three earnings and two deductions; Igor: more items than a receipt can number.
std::vector<std::string> DadosBradescoHolerite() {
    // Helena gets an account of her own, which the test of the whole file checks in her receipt
    // header. Igor gets none.
    std::vector<std::string> s = {ColBanco(1, 9, "Helena", "123.456.789-09"),
                                  ContaBanco(1, 9, 2, 20, "7654321", "3", 1),
                                  ColBanco(1, 10, "Igor Muitas Verbas", "987.654.321-00")};
    auto junta = [&](const std::vector<std::string>& v) { s.insert(s.end(), v.begin(), v.end()); };
    // Chosen so that the totals need decimals: 2500,00 + 12,35 = 2512,35 of earnings, 275,00 +
    // 37,50 = 312,50 of deductions, 2199,85 net. The third earning is zero and must still get its
    // line.
    junta(FolhaBanco(1, 9, "2500.00", {{100, "30", "2500.00"}, {101, "8.5", "12.35"}, {102, "0", "0"},
                                        {200, "0", "275.00"}, {201, "0", "37.50"}}));
    std::vector<std::tuple<int, const char*, const char*>> itens;
    // A receipt has ten lines besides its items, so 95 items would need 105 lines and pass the
    // limit of 99.
    for (int i = 0; i < 95; ++i) {
        VerbaBanco(s, 500 + i, "Verba " + IntToStr(500 + i), 0, 100 + i);
        itens.emplace_back(500 + i, "0", "1.00");
    }
    junta(FolhaBanco(1, 10, "95.00", itens));
    return s;
}

}  // namespace

// Loads the shared company and this file's two extra employees once for the suite. Each test then
// gets a new error list and an exporter limited to the employees it names, and finds the lines by
// adding up the receipts before them.
class BradescoHoleriteTest : public DbTest {
protected:
    static void SetUpTestSuite() {
        DbTest::SetUpTestSuite();
        ScriptBanco(DadosBanco());
        ScriptBanco(DadosBradescoHolerite());
    }
    std::unique_ptr<TExportacaoBradescoHolerite> Holerite(const std::vector<int>& prCols) {
        auto e = NovoExportadorBanco<TExportacaoBradescoHolerite>(Pasta, 2, 237);
        e->FOutrosBancos = true;   // most of the fixture's employees are paid at Itaú
        e->FCalculosZerados = true;
        e->FColaboradores = prCols;
        // The exporter reports into the fixture's list through this pointer, so the test can read
        // the errors after the run.
        e->FInconsistencia = &Erros;
        return e;
    }
    std::string Pasta = PastaBanco("bradesco_holerite");
    TInconsistencias_QEV Erros;
};

TEST_F(BradescoHoleriteTest, ArquivoDeComprovantes) {
    auto e = Holerite({1, 2, 9});
    // These four settings come back in the file: 12 as "000012", the test mark as "T" and the
    // batch operation as "A" in the file header, and the receipt operation as "E" in the receipt
    // headers.
    e->SetSequencia(12);
    e->SetRemessaTeste(true);
    e->SetOperacaoLote(2);
    e->SetOperacaoComprovante(1);
    ASSERT_TRUE(e->Exporta()) << e->MensagemFinal();
    EXPECT_EQ(e->MensagemFinal(), "Exportação finalizada com sucesso!");
    const std::string conteudo = LeArquivoBytes(e->CaminhoSalvo());
    ComparaComEsperadoBanco(conteudo, "bradesco_holerite.txt");
    const auto linhas = LinhasBanco(conteudo);
    // Each receipt is a header plus 6 opening lines, its items and 4 closing lines: 15 lines for
    // Ana with five items, 13 for José with three, 15 for Helena with five. With the file's header
    // and trailer that makes 48.
    ASSERT_EQ(linhas.size(), 1u + (1 + 15) + (1 + 13) + (1 + 15) + 1);
    for (const std::string& l : linhas) EXPECT_EQ(l.size(), 100u) << l;

    const std::string& h = linhas[0];
    EXPECT_EQ(h.substr(0, 23), std::string(22, '0') + "0");
    EXPECT_EQ(h.substr(23, 4), "0020");                 // company's branch (GetCodAG)
    EXPECT_EQ(h.substr(27, 11), "00012345678");         // company's account
    EXPECT_EQ(h.substr(38, 6), "HPAG02");
    EXPECT_EQ(h.substr(44, 12), std::string(12, '0'));  // no code at the bank on this account
    EXPECT_EQ(h.substr(56, 6), "000012");
    EXPECT_EQ(h.substr(62, 18), "007770000120240300");
    EXPECT_EQ(h.substr(80, 8), "05042024");
    // Nine blanks, "T" for a test file, "A" for batch operation 2, and a final "0".
    EXPECT_EQ(h.substr(88, 12), std::string(9, ' ') + "TA0");

    // Ana's receipt: header with the count patched and the name filled with "0".
    const std::string& ana = linhas[1];
    // The employee's number in 20 positions, then "00" where a detail line has its sequence, then
    // record type 1.
    EXPECT_EQ(ana.substr(0, 23), std::string(19, '0') + "1001");
    EXPECT_EQ(ana.substr(38, 2), "15");   // 6 + five earnings + 4 (informative items left out)
    // The name is filled with zeros on the right, not with blanks as the texts of the detail lines
    // are.
    EXPECT_EQ(ana.substr(40, 40), "ANA PAULA SOUZA" + std::string(25, '0'));
    EXPECT_EQ(ana.substr(80, 20), "11144477735" + std::string(7, ' ') + "E0");
    std::vector<std::string> textos;
    for (size_t i = 2; i <= 16; ++i) {
        // Ana's header is at index 1, so the detail at index i is number i - 1: index 2 is "01"
        // and index 16 is "15".
        EXPECT_EQ(linhas[i].substr(20, 3), TString_QEV::GetStrZero(int64_t(i - 1), 2) + "2");
        // Cuts the 40 characters while the text still has one byte per character, then converts
        // them, so that they can be compared with accented literals. The skip flag from column 71
        // is added after the bar.
        textos.push_back(Win1252ToUtf8(linhas[i].substr(23, 40)) + "|" + linhas[i].substr(71, 1));
    }
    // Builds the same form from a plain text. The padding has to count characters: "Descrição"
    // gets 31 blanks, although it takes 11 bytes in UTF-8.
    auto t = [](const std::string& s, const char* salto = "0") {
        return TString_QEV::GetPreencheDireitaCortando(s, 40, ' ') + "|" + salto;
    };
    // Six lines come before the items and four after them. The skip flag is "1" on the three blank
    // lines, which separate the opening, the items and the totals. Amounts lose their trailing
    // zeros: 120,10 is printed as 120,1 and 80,00 as 80.
    EXPECT_EQ(textos, (std::vector<std::string>{
                          t("COMERCIO EXEMPLO LTDA"), t("1-ANA PAULA SOUZA"), t("PAGAMENTO MENSAL"), t("REF.: 03/2024"),
                          t("", "1"), t("Descrição"),
                          t(ItemBradescoHolerite("000100", "Salario", "3000", 'C')),
                          t(ItemBradescoHolerite("000101", "Horas extras 50%", "250,55", 'C')),
                          t(ItemBradescoHolerite("000102", "Adicional noturno", "120,1", 'C')),
                          t(ItemBradescoHolerite("000103", "Descanso semanal remun", "80", 'C')),
                          t(ItemBradescoHolerite("000104", "Gratificacao de funcao", "300", 'C')),
                          t("", "1"), t("PROVENTOS     DESCONTOS     LIQUIDO    "),
                          t("3750,65       0             3750,65     "), t("", "1")}));

    // José's account stored with punctuation goes as its digits.
    EXPECT_EQ(linhas[17].substr(20, 20), "001035000000987654" "13");

    // Helena: three earnings and two deductions give 15 lines; trailing zeros dropped.
    const size_t hel = 1 + 16 + 14;
    // Helena's header is at index 31, after the file header, Ana's 16 lines and José's 14.
    EXPECT_EQ(linhas[hel].substr(0, 40), std::string(19, '0') + "9" + "001" + "1234" + "00007654321" + "15");
    EXPECT_EQ(linhas[hel].substr(40, 40), "HELENA" + std::string(34, '0'));
    // Her items start at hel + 7, after the six opening lines, so hel + 8 is the second earning.
    // The zero one takes hel + 9, which puts INSS at hel + 10.
    EXPECT_EQ(linhas[hel + 8].substr(23, 40), ItemBradescoHolerite("000101", "Horas extras 50%", "12,35", 'C'));
    EXPECT_EQ(linhas[hel + 10].substr(23, 40), ItemBradescoHolerite("000200", "INSS", "275", 'D'));
    // The totals are the third of the four closing lines, so hel + 14. The columns are 14, 14 and
    // 12 wide, and 312,50 is printed as 312,5.
    EXPECT_EQ(linhas[hel + 14].substr(23, 40), t("2512,35       312,5         2199,85       ").substr(0, 40));
    EXPECT_EQ(linhas[hel + 15].substr(20, 2), "15");

    // The trailer counts the three receipts and not the 48 lines of the file.
    EXPECT_EQ(linhas.back(), std::string(38, '9') + "00000000003" + std::string(50, ' ') + "0");
}

// A receipt's count and line numbers have two digits: the 99 first lines are written, the run
// reports the employee, and the other receipts go on.
TEST_F(BradescoHoleriteTest, ComprovanteDeMaisDe99Linhas) {
    // José comes first, so a complete receipt stands before the one that is cut.
    auto e = Holerite({2, 10});
    ASSERT_TRUE(e->Exporta());
    EXPECT_EQ(e->MensagemFinal(), "Foram encontrados erros na exportação!");
    ASSERT_EQ(Erros.CountErros(), 1);
    EXPECT_EQ(Erros.begin()->Mensagem,
              "Empresa 1 - Colaborador 10: o comprovante tem mais de 99 linhas; foram geradas as 99 primeiras.");
    const auto linhas = LinhasBanco(LeArquivoBytes(e->CaminhoSalvo()));
    // File header, José's 14 lines, Igor's header with his 99 lines, and the trailer. Igor's
    // closing lines fall beyond the limit, so his receipt ends in the middle of the items.
    ASSERT_EQ(linhas.size(), 1u + 14 + 1 + 99 + 1);
    EXPECT_EQ(linhas[1].substr(38, 2), "13");
    // The count patched into the header is the number of lines written, 99, not the 105 the
    // receipt would have needed.
    EXPECT_EQ(linhas[15].substr(38, 2), "99");
    EXPECT_EQ(linhas[15 + 99].substr(20, 3), "992");
    // A cut receipt still counts as one in the trailer.
    EXPECT_EQ(linhas.back().substr(38, 11), "00000000002");
}

TEST(BradescoHolerite, TiposDeFolhaEOpcoes) {
    struct Caso {
        int Tipo;
        const char* Codigo;
        const char* Texto;
    };
    // Several payroll types share a code but not a text: 3, 5, 6 and 9 are all "00017". Both are
    // therefore checked. Types 15 and 16 behave as 1 and 7, and 0 gives the same pair as 9.
    const Caso casos[] = {
        {1, "00001", "PAGAMENTO MENSAL"},       {15, "00001", "PAGAMENTO MENSAL"},
        {2, "00004", "FERIAS"},                 {3, "00017", "ADIANTAMENTO 13 SALARIO"},
        {4, "00005", "13 SALARIO"},             {5, "00017", "COMP. 13 SALARIO"},
        {6, "00017", "ADIANTAMENTO SAL."},      {7, "00016", "PAGAMENTO SUPLEMENTAR"},
        {16, "00016", "PAGAMENTO SUPLEMENTAR"}, {8, "00007", "PARTICIPAÇÃO LUCROS/RESULTADOS"},
        {9, "00017", "PAGAMENTO AVULSO"},       {0, "00017", "PAGAMENTO AVULSO"},
    };
    TExportacaoBradescoHolerite e;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.Tipo);
        e.FTipoCalculo = c.Tipo;
        // The argument chooses the form of the answer: true for the five-digit code, false for the
        // text printed in the receipt.
        EXPECT_EQ(e.GetTipoFolha(true), c.Codigo);
        EXPECT_EQ(e.GetTipoFolha(false), c.Texto);
    }
    const std::pair<int, const char*> lotes[] = {{0, "I"}, {1, "S"}, {2, "A"}};
    for (const auto& [op, letra] : lotes) {
        e.SetOperacaoLote(op);
        EXPECT_EQ(e.GetOperacaoLote(), letra);
    }
    // Read before the setter is called, so this checks the default, "I"; the same holds for the
    // blank test mark further down.
    EXPECT_EQ(e.GetOperacaoComprovante(), "I");
    e.SetOperacaoComprovante(1);
    EXPECT_EQ(e.GetOperacaoComprovante(), "E");
    EXPECT_EQ(e.GetRemessaTeste(), " ");
    e.SetRemessaTeste(true);
    EXPECT_EQ(e.GetRemessaTeste(), "T");
    e.SetSequencia(7);
    EXPECT_EQ(e.GetNewSequencialHeader(), "000007");
    EXPECT_EQ(e.GetNomeFormComplementar(), "TfrDadosCompExportaBancoBradescoHolerite");
    EXPECT_EQ(e.GetObservacaoLayout(),
              "Comprovante salarial layout livre 100 posições.\rVersão: 09\rNº: 4008.523.0200\rData: 22/02/2017");
}

// The documented layout: the record kinds, the field names in order (as the framework formats
// them), every position of a record
// described exactly once.
TEST(BradescoHolerite, LayoutDocumentado) {
    TExportacaoBradescoHolerite e;
    std::vector<std::string> registros;
    TClientDataSetMem* r = e.GetRegistrosLayout();
    for (r->First(); !r->Eof(); r->Next()) registros.push_back(r->FieldByName("Descricao").AsString());
    // The four kinds of this layout are the last entries; those before them are not compared.
    EXPECT_EQ(std::vector<std::string>(registros.end() - 4, registros.end()),
              (std::vector<std::string>{"Registro tipo 0 - Header da empresa", "Registro tipo 1 - Header do comprovante",
                                        "Registro tipo 2 - Detalhes do comprovante",
                                        "Registro tipo 9 - Trailler da empresa"}));
    std::map<int, std::vector<std::string>> nomes;
    // For each record, the position where its next field must start.
    std::map<int, int> proxima;
    TClientDataSetMem* l = e.GetLayout();
    for (l->First(); !l->Eof(); l->Next()) {
        const int reg = int(l->FieldByName("bdregistro").AsFloat());
        nomes[reg].push_back(l->FieldByName("bdCampo").AsString());
        // A record's first field must start at 1; without this line the map would supply 0 and the
        // comparison below would fail.
        if (!proxima.count(reg)) proxima[reg] = 1;
        // A gap makes the start larger than expected and an overlap makes it smaller. After a
        // field ending at 20, for example, the next must start at 21. This relies on the rows of a
        // record coming in order of position.
        EXPECT_EQ(l->FieldByName("bdInicio").AsInteger(), proxima[reg]) << reg;
        proxima[reg] = l->FieldByName("bdFim").AsInteger() + 1;
    }
    // One past the last field's end: 101 means the record is described up to position 100 and no
    // further.
    for (const auto& [reg, fim] : proxima) EXPECT_EQ(fim, 101) << reg;
    EXPECT_EQ(nomes[1], (std::vector<std::string>{"Identificação do funcionário", "Número seq. do detalhe",
                                                  "Tipo de registro", "Cód. agência (colaborador)",
                                                  "Número da conta (colaborador)", "Quantidade de registros detalhe",
                                                  "Nome colaborador", "Cpf colaborador", "Reservado",
                                                  "Operacao do comprovante", "Indicador de centena"}));
    EXPECT_EQ(nomes[9], (std::vector<std::string>{"Filler", "Quantidade de comprovantes", "Filler",
                                                  "Indicador de centena"}));
    // For the file header and the detail it is enough to check the number of fields and, in the
    // header, the name of the sixth.
    EXPECT_EQ(nomes[0].size(), 18u);
    EXPECT_EQ(nomes[0][5], "Fixo Hpag02");
    EXPECT_EQ(nomes[2].size(), 8u);
}
