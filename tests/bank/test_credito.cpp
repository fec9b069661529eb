// The salary-credit, remittance, deposit, account-opening and card-registration files on the
// bank fixture company: each file byte for byte with its expected copy and read back by the
// layout reader with the bank's layout (a corrupted copy refused), and their rules case by case.
#include <gtest/gtest.h>

#include "bank/BancoRun.h"
#include "bank/CreditoFixture.h"
#include "bank/credit/uExportacaoBBAberturaConta.h"
#include "bank/credit/uExportacaoBancoMentoreCadastroCartao.h"
#include "bank/credit/uExportacaoBancoMentoreCargaDeposito.h"
#include "bank/credit/uExportacaoBancoReal200.h"
#include "bank/credit/uExportacaoBancoViacredi.h"
#include "bank/credit/uExportacaoBradescoPagFor.h"
#include "bank/credit/uExportacaoCnab150Caixa.h"
#include "core/uUtil_RH.h"
#include "framework/uString_QEV.h"
#include "framework/uUsuario_ItensTela_ConfigMGR.h"
#include "support/LayoutReader.h"

using namespace ondrel;
using namespace ondrel::test;

namespace {

// The file read back with its layout: valid as written; a copy with one character changed
// (prPosicao in the line prLinha, 0-based) refused.
void ConfereLayoutCredito(const std::string& prConteudo, const std::string& prLayout, size_t prLinha,
                          size_t prPosicao, char prTroca) {
    const LeitorArquivoFixo leitor(CaminhoLayoutBanco(prLayout));   // refuses a layout with a gap or an overlap
    EXPECT_EQ(leitor.Verifica(prConteudo), std::vector<std::string>{}) << prLayout;
    std::vector<std::string> linhas = LinhasBanco(prConteudo);
    // These guards keep the indexing in range and make sure the replacement differs from the
    // character in place; otherwise the copy would equal the original and its refusal would prove
    // nothing.
    ASSERT_LT(prLinha, linhas.size());
    ASSERT_LT(prPosicao, linhas[prLinha].size());
    ASSERT_NE(linhas[prLinha][prPosicao], prTroca);
    size_t ini = 0;
    // Finds the start of the line by stepping over one CR LF for each line before it, so it also
    // works for files whose lines differ in length. For prLinha 0 it stays at 0.
    for (size_t i = 0; i < prLinha; ++i) ini = prConteudo.find("\r\n", ini) + 2;
    std::string corrompido = prConteudo;
    corrompido[ini + prPosicao] = prTroca;
    EXPECT_FALSE(leitor.Verifica(corrompido).empty()) << prLayout << ": a cópia corrompida passou";
}

std::vector<std::string> MensagensCredito(const TInconsistencias_QEV& prLista) {
    // Keeps the order in which the messages were recorded, so comparing the result with a list
    // checks their sequence as well as their text.
    std::vector<std::string> r;
    for (const auto& i : prLista) r.push_back(i.Mensagem);
    return r;
}

}  // namespace

class CreditoTest : public DbTest {
protected:
    // Calls the base set-up first, since this static method hides it. The rows serve all the tests
    // of the class, so a test that changes one puts it back at its end.
    static void SetUpTestSuite() {
        DbTest::SetUpTestSuite();
        ScriptBanco(DadosBanco());
        ScriptBanco(DadosCredito());
    }
    template <class T>
    std::unique_ptr<T> Exportador(int prChave = 1, int prFebraban = 341) {
        auto e = NovoExportadorBanco<T>(Pasta, prChave, prFebraban);
        // The exporter reports into the fixture's own list, which outlives it. Each test gets a
        // new fixture and so an empty list, but two exporters made in the same test add to the
        // same one.
        e->FInconsistencia = &Erros;
        return e;
    }
    std::string Pasta = PastaBanco("credito");
    TInconsistencias_QEV Erros;
};

// ---------------------------------------------------------------- Banco Real

TEST(BancoReal200, TipoDocEAgencia) {
    struct Caso {
        const char* Doc;
        const char* Tipo;
    };
    // What decides is the number of digits, not the length of the text: a punctuated CPF has 14
    // characters, exactly as many as a bare CNPJ, and must still give 01. Odd lengths fall on
    // either side, 3 digits to 01 and 15 to 02.
    for (const Caso& c : {Caso{"12.345.678/0001-95", "02"}, Caso{"12345678000195", "02"},
                          Caso{"111.444.777-35", "01"}, Caso{"11144477735", "01"}, Caso{"123", "01"},
                          Caso{"123456789012345", "02"}}) {
        SCOPED_TRACE(c.Doc);
        EXPECT_EQ(TExportacaoBancoReal200::GetTipoDoc(c.Doc), c.Tipo);
    }
    // Four characters come out in each case: blanks are trimmed, a short branch is filled with
    // zeros on the left, and a long one keeps its first four digits.
    EXPECT_EQ(TExportacaoBancoReal200::GetAgenciaColaborador("1234"), "1234");
    EXPECT_EQ(TExportacaoBancoReal200::GetAgenciaColaborador(" 350 "), "0350");
    EXPECT_EQ(TExportacaoBancoReal200::GetAgenciaColaborador("12345"), "1234");
}

TEST_F(CreditoTest, BancoReal200) {
    auto e = Exportador<TExportacaoBancoReal200>();
    e->FOutrosBancos = true;
    e->FColaboradores = {2, 10, 12};
    ASSERT_TRUE(e->Exporta()) << e->MensagemFinal();
    EXPECT_EQ(e->MensagemFinal(), "Exportação finalizada com sucesso!");
    const std::string conteudo = LeArquivoBytes(e->CaminhoSalvo());
    ComparaComEsperadoBanco(conteudo, "banco_real_200.txt");
    const auto l = LinhasBanco(conteudo);
    ASSERT_EQ(l.size(), 5u);
    // Lines are numbered from 1, header included. As substr runs to the end of the line, this also
    // fixes the width at 194 + 6 = 200.
    for (size_t i = 0; i < l.size(); ++i) EXPECT_EQ(l[i].substr(194), TString_QEV::GetStrZero(int64_t(i + 1), 6));
    // 02 is the document type for a CNPJ, followed by its 14 digits without punctuation.
    EXPECT_EQ(l[1].substr(1, 16), "0212345678000195");
    EXPECT_EQ(l[1].substr(17, 20), "COMERCIO EXEMPLO LTD");   // cut at 20
    // Branch and account side by side: 350 becomes 0350, and 98.765-4 becomes 0000987654, ten
    // digits.
    EXPECT_EQ(l[1].substr(62, 14), "03500000987654");          // account "98.765-4" as its digits
    EXPECT_EQ(l[2].substr(62, 4), "1234");                    // branch 12345
    EXPECT_EQ(l[2].substr(82, 40), "MAXIMILIANO BARTOLOMEU DE ALBUQUERQUE CA");
    // The trailer holds nothing but its type, blanks and its line number: 1 + 193 + 6 = 200.
    EXPECT_EQ(l[4], "9" + std::string(193, ' ') + "000005");
    ConfereLayoutCredito(conteudo, "banco_real_200.yml", 1, 130, 'X');

    // the CNPJ stored as its 14 digits is still a CNPJ
    ScriptBanco({"update TEMPRESAS set BDCNPJEMP = '12345678000195' where BDCODEMP = 1"});
    auto e2 = Exportador<TExportacaoBancoReal200>();
    e2->FOutrosBancos = true;
    e2->FColaboradores = {1};
    ASSERT_TRUE(e2->Exporta());
    EXPECT_EQ(LinhasBanco(LeArquivoBytes(e2->CaminhoSalvo()))[1].substr(1, 16), "0212345678000195");
    // Puts the punctuated CNPJ back, because the other tests of the class read the same company
    // row.
    ScriptBanco({"update TEMPRESAS set BDCNPJEMP = '12.345.678/0001-95' where BDCODEMP = 1"});
}

// ---------------------------------------------------------------- Bradesco PagFor

TEST(BradescoPagFor, InscricaoECPF) {
    struct Caso {
        const char* Doc;
        const char* Aux;
        const char* Tipo;
        const char* Documento;
    };
    // A first document with 11 or 14 digits is used, and the second is ignored. With 123 as the
    // first, the second is tried in the same way; if that fails too, as with 45, the type is 3 and
    // the first text comes back. Punctuation is returned as it was given.
    for (const Caso& c : {Caso{"123.456.789-09", "", "1", "123.456.789-09"},
                          Caso{"12345678909", "", "1", "12345678909"},
                          Caso{"12345678000195", "", "2", "12345678000195"},
                          Caso{"12.345.678/0001-95", "", "2", "12.345.678/0001-95"},
                          Caso{"123", "98.765.432/0001-98", "2", "98.765.432/0001-98"},
                          Caso{"123", "987.654.321-00", "1", "987.654.321-00"},
                          Caso{"123", "45", "3", "123"}}) {
        SCOPED_TRACE(c.Doc);
        std::string tipo, doc;
        TExportacaoBradescoPagFor::GetInscricao(c.Doc, c.Aux, tipo, doc);
        EXPECT_EQ(tipo, c.Tipo);
        EXPECT_EQ(doc, c.Documento);
    }
    // Fifteen digits: nine for the base number, four zeros, then the two check digits. A short
    // input is split the same way from the right, so 1234567 gives 000012345, 0000 and 67.
    EXPECT_EQ(TExportacaoBradescoPagFor::GetCPFTransacao("123.456.789-12"), "123456789000012");
    EXPECT_EQ(TExportacaoBradescoPagFor::GetCPFTransacao("1234567"), "000012345000067");
}

TEST_F(CreditoTest, BradescoPagFor) {
    auto e = Exportador<TExportacaoBradescoPagFor>(2, 237);
    e->FColaboradores = {1, 3, 11};   // Itaú, Banco do Brasil and Bradesco: every bank is paid
    // Sets the number of the first payment; the exporter counts on from here, one for each payment
    // written.
    e->SetNumeroPagto(41);
    e->SetRemessa("12");
    // The blanks around the identifier are dropped before it goes into the file name.
    e->SetIDArquivo(" A7 ");
    EXPECT_EQ(e->GetNomeArquivo(), "PG0101A7.REM");
    // Only the folder of this path survives: the export replaces the file name with the one from
    // GetNomeArquivo, as the saved path below shows.
    e->FedArquivo = Pasta + "/PG0101.REM";
    ASSERT_TRUE(e->Exporta()) << e->MensagemFinal();
    EXPECT_EQ(e->CaminhoSalvo(), Pasta + "/PG0101A7.REM");
    EXPECT_EQ(e->MensagemFinal(), "Exportação finalizada com sucesso!");
    // Missing address data is reported but does not spoil the result: the final message above is
    // still the one for success.
    EXPECT_EQ(MensagensCredito(Erros),
              (std::vector<std::string>{"[Transação] Logradouro do colaborador não informado. Empresa: 1. Colaborador: 3",
                                        "[Transação] Endereço do colaborador não informado. Empresa: 1. Colaborador: 3",
                                        "[Transação] CEP do endereço do colaborador não informado. Empresa: 1. "
                                        "Colaborador: 3"}));
    const std::string conteudo = LeArquivoBytes(e->CaminhoSalvo());
    ComparaComEsperadoBanco(conteudo, "bradesco_pagfor.txt");
    ASSERT_NE(conteudo.substr(conteudo.size() - 2), "\r\n");   // no line break after the trailer
    const auto l = LinhasBanco(conteudo);
    ASSERT_EQ(l.size(), 5u);
    // RH and 14 digits. Three payments starting at 41 use 41, 42 and 43, so the exporter ends at
    // 44, the next free number.
    EXPECT_EQ(l[1].substr(119, 16), "RH00000000000041");
    EXPECT_EQ(l[3].substr(119, 16), "RH00000000000043");
    EXPECT_EQ(l[3].substr(2, 15), "123456789000012");
    EXPECT_EQ(l[3].substr(47, 40), "RUA DAS PALMEIRAS, S/N                  ");
    // The code at this position depends on the payment: the first and the third, whose accounts
    // are at different banks, get 03 and 05.
    EXPECT_EQ(l[1].substr(263, 2), "03");
    EXPECT_EQ(l[3].substr(263, 2), "05");
    EXPECT_EQ(l[1].substr(165, 8), "20240405");   // due date from the first row
    // Type 9 and a six-digit count of lines: header, three payments and this trailer make 5.
    EXPECT_EQ(l[4].substr(0, 7), "9000005");
    EXPECT_EQ(e->NumeroPagto(), 44);
    // The running sum is back to an empty Currency after the export, so it does not hold the total
    // of the file just written.
    EXPECT_EQ(e->SomaValores(), Currency());
    ConfereLayoutCredito(conteudo, "bradesco_pagfor.yml", 4, 20, '1');

    // the next run, as the complementary form sets it up, goes on from the saved number
    const std::string salvo = TUsuario_ItensTela_ConfigMGR::GetValorComponente(
        "frDadosCompExportaBancoBradescoPagFor", "edNumeroPagto");
    // The export itself stored this value, under the names of the form and its field; the test
    // never saves it.
    EXPECT_EQ(salvo, "44");
    auto e2 = Exportador<TExportacaoBradescoPagFor>(2, 237);
    e2->FColaboradores = {11};
    e2->SetNumeroPagto(StrToInt(salvo));
    ASSERT_TRUE(e2->Exporta());
    // The saved number is the next one to use, not the last one used: this run takes 44 itself and
    // then stores 45.
    EXPECT_EQ(LinhasBanco(LeArquivoBytes(e2->CaminhoSalvo()))[1].substr(119, 16), "RH00000000000044");
    EXPECT_EQ(TUsuario_ItensTela_ConfigMGR::GetValorComponente("frDadosCompExportaBancoBradescoPagFor",
                                                               "edNumeroPagto"),
              "45");
}

TEST_F(CreditoTest, BradescoPagForMensagens) {
    auto e = Exportador<TExportacaoBradescoPagFor>(1, 237);
    e->FedEmpresa = "3";
    // Lets the zero and the negative net pay through, so both reach the checks on the net amount
    // instead of being left out of the file.
    e->FCalculosZerados = true;
    e->SetNumeroPagto(1);
    ASSERT_TRUE(e->Exporta());   // the file is written all the same
    // True from Exporta means that a file was written, not that the data was complete; that has to
    // be read from this message or from the list.
    EXPECT_EQ(e->MensagemFinal(), "Foram encontrados erros na exportação!");
    // Header messages come first, then those of each employee in file order. The missing due date
    // is reported once, at employee 1, because employee 2's row supplies it; employee 2 also has a
    // CPF and a name, so those two messages do not repeat.
    EXPECT_EQ(MensagensCredito(Erros),
              (std::vector<std::string>{
                  "[Header] Número do convênio com o banco é obrigatório. Empresa : 3",
                  "[Header] CNPJ/CPF da empresa é obrigatório. Empresa : 3",
                  "[Header] Nome da empresa é obrigatório. Empresa : 3",
                  "[Transação] CPF do colaborador é obrigatório. Empresa: 3. Colaborador: 1",
                  "[Transação] Nome do colaborador é obrigatório. Empresa: 3. Colaborador: 1",
                  "[Transação] Logradouro do colaborador não informado. Empresa: 3. Colaborador: 1",
                  "[Transação] Endereço do colaborador não informado. Empresa: 3. Colaborador: 1",
                  "[Transação] CEP do endereço do colaborador não informado. Empresa: 3. Colaborador: 1",
                  "[Transação] Código do banco na FEBRABAN é obrigatório. Banco:  - ",
                  "[Transação] Número da agência é obrigatório. Banco: . Agência: ",
                  "[Transação] Número da conta corrente/poupança é obrigatório. Empresa: 3. Colaborador: 1",
                  "[Transação] A data de vencimento é obrigatória.",
                  "[Transação] Líquido da folha zerado. Empresa: 3. Colaborador: 1",
                  "[Transação] Logradouro do colaborador não informado. Empresa: 3. Colaborador: 2",
                  "[Transação] Endereço do colaborador não informado. Empresa: 3. Colaborador: 2",
                  "[Transação] CEP do endereço do colaborador não informado. Empresa: 3. Colaborador: 2",
                  "[Transação] Código do banco na FEBRABAN é obrigatório. Banco:  - ",
                  "[Transação] Número da agência é obrigatório. Banco: . Agência: ",
                  "[Transação] Número da conta corrente/poupança é obrigatório. Empresa: 3. Colaborador: 2",
                  "[Transação] Líquido da folha negativo. Empresa: 3. Colaborador: 2",
              }));
    // the due date, missing at the first row, comes from the second
    const auto l = LinhasBanco(LeArquivoBytes(e->CaminhoSalvo()));
    // A missing date is written as eight zeros, which keeps the columns that follow in place.
    EXPECT_EQ(l[1].substr(165, 8), "00000000");
    EXPECT_EQ(l[2].substr(165, 8), "20240405");
}

// ---------------------------------------------------------------- Viacredi

TEST_F(CreditoTest, Viacredi) {
    auto e = Exportador<TExportacaoBancoViacredi>();
    e->FColaboradores = {12, 13};
    e->FedArquivo = Pasta + "/digitado.txt";
    // The name is built from the company's integration code on four digits, 0007, and the payment
    // date 05042024. The file name typed in FedArquivo is dropped and its folder kept.
    EXPECT_EQ(e->GetNomeArquivo(), "f000705042024.01");
    ASSERT_TRUE(e->Exporta()) << e->MensagemFinal();
    EXPECT_EQ(e->CaminhoSalvo(), (std::filesystem::path(Pasta) / "f000705042024.01").string());
    EXPECT_TRUE(Erros.IsEmpty());
    const std::string conteudo = LeArquivoBytes(e->CaminhoSalvo());
    ComparaComEsperadoBanco(conteudo, "viacredi.txt");
    // The trailer continues the sequence after the two details, so it is 000003, and carries their
    // sum, 100,00 + 250,50 = 350,50. The header shows the integration code without padding.
    EXPECT_EQ(LinhasBanco(conteudo), (std::vector<std::string>{"1 05042024 7",
                                                               "0  000001  00123456  000000100,00  008",
                                                               "0  000002  00098765  000000250,50  008",
                                                               "9 000003 99999999 000000350,50 999"}));
    // Turns the trailer's total into 009000350,50. That is still a well-formed amount, so the
    // reader has to refuse it for its value and not for its format.
    ConfereLayoutCredito(conteudo, "viacredi.yml", 3, 20, '9');
    // Each dot becomes a comma, thousands separators included; the text is not parsed as a number.
    EXPECT_EQ(TExportacaoBancoViacredi::GetValorStrVirgula("1.234.5"), "1,234,5");
}

TEST_F(CreditoTest, ViacrediSemCodigoOuSemEmpresa) {
    auto e = Exportador<TExportacaoBancoViacredi>();
    e->FedEmpresa = "2";
    // A company without an integration code is reported, but the export goes on with 0 in its
    // place, both in the file name and in the header.
    ASSERT_TRUE(e->Exporta());
    EXPECT_EQ(std::filesystem::path(e->CaminhoSalvo()).filename(), "f000005042024.01");
    EXPECT_EQ(MensagensCredito(Erros), std::vector<std::string>{
                                           "Código de integração VIACREDI não cadastrado! Empresa: 2 - Outra Empresa S.A.."});
    EXPECT_EQ(LinhasBanco(LeArquivoBytes(e->CaminhoSalvo()))[0], "1 05042024 0");
    // a company field that is no integer reaches no statement and names no file
    for (const char* emp : {"", "1 or 1=1", "abc"}) {
        // Built directly, with just the company and the date set. The date is valid, so the empty
        // name can come only from the company text.
        TExportacaoBancoViacredi v;
        v.FedEmpresa = emp;
        v.FedDataPgto = EncodeDate(2024, 4, 5);
        EXPECT_EQ(v.GetNomeArquivo(), "") << emp;
        EXPECT_EQ(v.CodViacredi(), 0);
    }
    // the due-date object exists from the start
    TExportacaoBancoViacredi v;
    v.SetDataVencimento(EncodeDate(2024, 4, 10));
    EXPECT_EQ(v.DataVencimento().Val, EncodeDate(2024, 4, 10).Val);
}

// ---------------------------------------------------------------- Caixa CNAB 150

TEST_F(CreditoTest, Cnab150Caixa) {
    auto e = Exportador<TExportacaoCnab150Caixa>();
    e->FOutrosBancos = true;
    e->FColaboradores = {12, 14};
    // Number for the header of the first file. Each export moves it on by one, so the second run
    // on this same object writes 8.
    e->SetSequencialInicial(7);
    ASSERT_TRUE(e->Exporta()) << e->MensagemFinal();
    const std::string conteudo = LeArquivoBytes(e->CaminhoSalvo());
    ComparaComEsperadoBanco(conteudo, "caixa_cnab150.txt");
    const auto l = LinhasBanco(conteudo);
    ASSERT_EQ(l.size(), 4u);
    EXPECT_EQ(l[0].substr(73, 6), "000007");
    EXPECT_EQ(l[0].substr(81, 17), "FOLHA PAGAMENTO  ");
    // Three digits of operation code, eight of account and one check digit, then two blanks: 013,
    // 00012345 and 6.
    EXPECT_EQ(l[1].substr(30, 14), "013000123456  ");      // savings 12345-6
    // The same split gives 037, 45678901 and 2; the leading digits of the longer account do not
    // fit and are left out.
    EXPECT_EQ(l[2].substr(30, 14), "037456789012  ");   // type 2, old codes: its last 8 digits
    // Two separate counters, at positions 129 and 143, that advance together over the details.
    EXPECT_EQ(l[1].substr(129, 6) + l[1].substr(143, 6), "000001000001");
    EXPECT_EQ(l[2].substr(129, 6) + l[2].substr(143, 6), "000002000002");
    // This counts all four lines of the file, while the number at position 143 goes on from the
    // details and is therefore 3.
    EXPECT_EQ(l[3].substr(0, 7), "Z000004");
    EXPECT_EQ(l[3].substr(143, 6), "000003");
    EXPECT_EQ(e->SequencialInicial(), 8);
    ConfereLayoutCredito(conteudo, "caixa_cnab150.yml", 3, 10, '9');

    // the new operation codes, for one run only; the next header has the next number
    e->SetNovosCodOperacao(true);
    e->SetTipoCompromisso(11);
    ASSERT_TRUE(e->Exporta());
    // The export switches the flag off when it is done, so a caller who wants the new codes again
    // has to set it before each run.
    EXPECT_FALSE(e->NovosCodOperacao());
    const auto n = LinhasBanco(LeArquivoBytes(e->CaminhoSalvo()));
    EXPECT_EQ(n[0].substr(73, 6), "000008");
    // Commitment type 11 changes both the code and the text beside it, which is filled to the same
    // 17 characters as the payroll text.
    EXPECT_EQ(n[0].substr(8, 2) + n[0].substr(81, 17), "11DEB AUTOMAT      ");
    EXPECT_EQ(n[1].substr(30, 14), "013000123456  ");
    // With the new codes the long account takes all twelve places and keeps the digits that 037
    // displaced. The savings account, just above, is the same under both settings.
    EXPECT_EQ(n[2].substr(30, 14), "123456789012  ");
    // Raw Currency units are ten-thousandths, so this is 800.00.
    EXPECT_EQ(e->ValorTotalArq(), Currency::FromRaw(8000000));
}

TEST_F(CreditoTest, Cnab150CaixaModeloAntigo) {
    auto e = Exportador<TExportacaoCnab150CaixaModeloAntigo>();
    e->FOutrosBancos = true;
    e->FColaboradores = {12};
    ASSERT_TRUE(e->Exporta());
    const auto l = LinhasBanco(LeArquivoBytes(e->CaminhoSalvo()));
    // The old model writes no operation code: the account fills eleven digits, followed by the
    // check digit and two blanks. Compare 013000123456 for the same employee in the current model.
    EXPECT_EQ(l[1].substr(30, 14), "00000012345" "6  ");
    // Here the old model spells the amount out, so 100.00 reads CEM REAIS, padded to 60.
    EXPECT_EQ(l[1].substr(69, 60), TString_QEV::GetPreencheDireita("CEM REAIS", 60));
    // Both models must satisfy the same layout; they differ in what the fields hold, not in where
    // the fields are.
    EXPECT_EQ(LeitorArquivoFixo(CaminhoLayoutBanco("caixa_cnab150.yml")).Verifica(LeArquivoBytes(e->CaminhoSalvo())),
              std::vector<std::string>{});
}

// ---------------------------------------------------------------- Mentore deposit load

TEST(MentoreCargaDeposito, TextosDeValor) {
    // Ten digits in cents, from raw ten-thousandths: 12305000 is 1230.50 and gives 123050, and
    // 1000 is 0.10 and gives 10.
    EXPECT_EQ(TExportacaoBancoMentoreCargaDeposito::GetValorTexto(Currency::FromRaw(12305000)), "0000123050");
    EXPECT_EQ(TExportacaoBancoMentoreCargaDeposito::GetValorTexto(Currency::FromRaw(1000)), "0000000010");
    // The second argument is a minimum width. Short results are filled with zeros, longer ones are
    // never cut, and 0 means no padding.
    EXPECT_EQ(TExportacaoBancoMentoreCargaDeposito::GetApenasNumeros("1.2-3", 5), "00123");
    EXPECT_EQ(TExportacaoBancoMentoreCargaDeposito::GetApenasNumeros("123456", 3), "123456");
    EXPECT_EQ(TExportacaoBancoMentoreCargaDeposito::GetApenasNumeros("1a2", 0), "12");
    TExportacaoBancoMentoreCargaDeposito e;
    // Type 9 shares code 001 with type 1. Type 5 is not in the table, so this test says nothing
    // about it.
    for (auto [tipo, codigo] : std::vector<std::pair<int, const char*>>{
             {1, "001"}, {2, "004"}, {3, "018"}, {4, "005"}, {6, "003"}, {7, "016"}, {8, "007"}, {9, "001"}}) {
        e.FTipoCalculo = tipo;
        EXPECT_EQ(e.GetTipoFolha(), codigo) << tipo;
    }
}

TEST_F(CreditoTest, MentoreCargaDeposito) {
    auto e = Exportador<TExportacaoBancoMentoreCargaDeposito>();
    e->FedEmpresa = "2";
    e->SetTipoCarga("01");
    // The fourteen digits are a fixed date and time, so the name matches only while the exporter
    // is given that moment and not the running clock.
    EXPECT_EQ(e->GetNomeArquivo(), "APT_ARQ_DEP_20210101010101.txt");
    ASSERT_TRUE(e->Exporta()) << e->MensagemFinal();
    const std::string conteudo = LeArquivoBytes(e->CaminhoSalvo());
    ComparaComEsperadoBanco(conteudo, "mentore_carga_deposito.txt");
    const auto l = LinhasBanco(conteudo);
    // employees 1 to 4, then the provider (its punctuated CPF as digits)
    ASSERT_EQ(l.size(), 7u);
    // The 11-digit CPF starts at position 2 and ends where the ten-digit amount begins, here
    // 830.00. A missing cost centre leaves its seven places blank, and its name, the next 50, as
    // well.
    EXPECT_EQ(l[1].substr(0, 30), "2171460238001" "0000083000" "       ");   // no cost centre
    EXPECT_EQ(l[1].substr(30, 50), std::string(50, ' '));
    EXPECT_EQ(l[2].substr(2, 28), "77788899900" "0000100000" "0000005");
    EXPECT_EQ(l[2].substr(30, 14), "Administrativo");
    EXPECT_EQ(l[3].substr(13, 10), "0000023050");
    EXPECT_EQ(l[4].substr(13, 10), "0000000010");
    EXPECT_EQ(l[5].substr(0, 23), "21321654987000000044500");
    // After the leading 31 come the five details as 00000005, their total 0000250560 and the seven
    // lines of the file. The total is 830.00 + 1000.00 + 230.50 + 0.10 + 445.00 = 2505.60.
    EXPECT_EQ(l[6], "31000000050000250560" "00000007");
    // Counts the details alone, unlike the last number of the trailer, which includes header and
    // trailer.
    EXPECT_EQ(e->QtdeRegistros(), 5);
    // Position 12 lies inside the trailer's total, so the altered copy is still numeric but no
    // longer agrees with its details.
    ConfereLayoutCredito(conteudo, "mentore_carga_deposito.yml", 6, 12, '9');
}

// ---------------------------------------------------------------- Banco do Brasil account opening

TEST(BBAberturaConta, TabelasDeCodigos) {
    struct Sit {
        const char* Nasc;
        const char* Origem;
        const char* Natur;
        int Sit;
        const char* Cod;
    };
    // Birth in Brasil gives 1 even with another origin and the flag set. The rows without
    // countries show the number deciding alone: 1 and 10 give 2, 2 and 12 give 3, while 0, 6, 13
    // and -1 give an empty code.
    for (const Sit& s : {Sit{"Brasil", "Argentina", "TRUE", 1, "1"}, Sit{"Argentina", "", "true", 0, "4"},
                         Sit{"Portugal", "Brasil", "FALSE", 3, "5"}, Sit{"Argentina", "Chile", "", 3, "6"},
                         Sit{"Argentina", "Brasil", "", 3, "2"}, Sit{"", "", "", 1, "2"}, Sit{"", "", "", 10, "2"},
                         Sit{"", "", "", 2, "3"}, Sit{"", "", "", 12, "3"}, Sit{"", "", "", 6, ""},
                         Sit{"", "", "", 0, ""}, Sit{"", "", "", 13, ""}, Sit{"", "", "", -1, ""}}) {
        SCOPED_TRACE(std::string(s.Nasc) + "/" + s.Origem + "/" + s.Natur + "/" + std::to_string(s.Sit));
        EXPECT_EQ(TExportacaoBBAberturaConta::GetSituacaoBrasil(s.Nasc, s.Origem, s.Natur, s.Sit), s.Cod);
    }
    const char* estCiv[] = {"1", "3", "7", "5", "6", "1", "1", ""};
    // The array index is the argument itself, so the loop bound must follow the array's length.
    // The last entry, for 7, is the first value past the table and gives an empty code.
    for (int i = 0; i <= 7; ++i) EXPECT_EQ(TExportacaoBBAberturaConta::GetEstadoCivil(i), estCiv[i]) << i;
    const char* grau[] = {"1", "2", "2", "2", "2", "2", "3", "9", "5", "6", "7", "8", "8", ""};
    // Same scheme with 14 entries: 13 is the value past the end, and -1 below covers the other
    // side.
    for (int i = 0; i <= 13; ++i) EXPECT_EQ(TExportacaoBBAberturaConta::GetGrauInstrucao(i), grau[i]) << i;
    EXPECT_EQ(TExportacaoBBAberturaConta::GetGrauInstrucao(-1), "");
    // civil capacity by age, on the birthday itself
    int a, m, d;
    DecodeDate(Date(), a, m, d);
    // A birth year 15, 17 or 18 years before a leap year has no 29 February, so on that day the
    // dates are built from the 28th. The ages come out the same, since that birthday was
    // yesterday.
    if (m == 2 && d == 29) d = 28;
    // Born exactly that many years ago, so the new age already counts today: 16 moves the code
    // from 2 to 4, and 18 moves it to 1.
    for (auto [anos, cod] : std::vector<std::pair<int, const char*>>{{15, "2"}, {16, "4"}, {17, "4"}, {18, "1"}}) {
        SCOPED_TRACE(anos);
        EXPECT_EQ(TExportacaoBBAberturaConta::GetCapacidadeCivil(fIdade(EncodeDate(a - anos, m, d))), cod);
    }
    EXPECT_EQ(TExportacaoBBAberturaConta::GetCapacidadeCivil(-1), "");
    // Comma for the decimals and no thousands separator, which keeps the amount a single plain
    // field: 1234.50 gives 1234,50.
    EXPECT_EQ(TExportacaoBBAberturaConta::GetRendimento(Currency::FromRaw(12345000)), "1234,50");
    EXPECT_EQ(TExportacaoBBAberturaConta::GetRendimento(Currency::FromRaw(1234567800)), "123456,78");
}

TEST_F(CreditoTest, BBAberturaConta) {
    auto e = Exportador<TExportacaoBBAberturaConta>();
    e->FColaboradores = {1, 2, 10, 17};
    EXPECT_EQ(e->GetNomeArquivo(), "BB_ABERTURA_CONTA_032024-01_01_2021.CSV");
    ASSERT_TRUE(e->Exporta()) << e->MensagemFinal();
    // The first export for the company takes sequence 1. The repeat further down gets 0, which
    // goes with no second mark being stored.
    EXPECT_EQ(e->Sequencia(), 1);
    const std::string conteudo = LeArquivoBytes(e->CaminhoSalvo());
    ComparaComEsperadoBanco(conteudo, "bb_abertura_conta.txt");
    const auto l = LinhasBanco(conteudo);
    ASSERT_EQ(l.size(), 4u);
    // Four employees give four lines, with no header or trailer, and 28 separators make 29 fields
    // in each.
    for (const std::string& linha : l) EXPECT_EQ(std::count(linha.begin(), linha.end(), ';'), 28) << linha;
    // Overwriting the first character with a separator gives the line one field too many, so the
    // reader must refuse it.
    ConfereLayoutCredito(conteudo, "bb_abertura_conta.yml", 0, 0, ';');

    // the mark is written once per company
    auto contaMarcas = [] {
        std::unique_ptr<TSQLMGR> q(TSQLMGR::CreateMgr(nullptr));
        // Counts the rows instead of reading the value, so a mark stored twice would show up as 2.
        q->CommandText("select count(*) N from KRH_EMP_TDADOSEXPBANCO where BDCODEMP = 1 and BDCLASS = "
                       "'TExportacaoBBAberturaConta' and BDCAMPO = 'SEQUENCIA' and BDVALUE = 1");
        return q->FieldByName("N").AsInteger();
    };
    EXPECT_EQ(contaMarcas(), 1);
    auto e2 = Exportador<TExportacaoBBAberturaConta>();
    e2->FColaboradores = {1};
    ASSERT_TRUE(e2->Exporta());
    EXPECT_EQ(e2->Sequencia(), 0);
    EXPECT_EQ(contaMarcas(), 1);

    // every employee of the company, one line each, and no service provider (his MEI's CNPJ)
    auto e3 = Exportador<TExportacaoBBAberturaConta>();
    // No employee is chosen here, which means all of them and not none.
    ASSERT_TRUE(e3->Exporta());
    const std::string todos = LeArquivoBytes(e3->CaminhoSalvo());
    EXPECT_EQ(LinhasBanco(todos).size(), 16u);
    EXPECT_EQ(todos.find("12345678000100"), std::string::npos);
}

// ---------------------------------------------------------------- Mentore card registration

TEST_F(CreditoTest, MentoreCadastroCartao) {
    auto e = Exportador<TExportacaoBancoMentoreCadastroCartao>();
    // Adds company 2 to the exporter's main company, so the file has a block for each. The list of
    // employees below applies to both.
    e->FEmpresas = {2};
    e->FColaboradores = {1, 2};
    e->SetSequencia(3);
    EXPECT_EQ(e->GetNomeArquivo(), "APT_ARQ_CAD_1_20210101010101.txt");
    ASSERT_TRUE(e->Exporta()) << e->MensagemFinal();
    EXPECT_EQ(std::filesystem::path(e->CaminhoSalvo()).filename(), "APT_ARQ_CAD_1_20210101010101.txt");
    const std::string conteudo = LeArquivoBytes(e->CaminhoSalvo());
    ComparaComEsperadoBanco(conteudo, "mentore_cadastro_cartao.txt");
    const auto l = LinhasBanco(conteudo);
    std::string tipos;
    for (const std::string& linha : l) tipos += linha.substr(0, 2) + " ";
    // 1/1: mobile "-", the landline; 1/2: no phone; 2/1: an empty mobile; 2/2: a mobile
    EXPECT_EQ(tipos, "11 21 31 32 33 31 32 29 21 31 32 33 31 32 33 29 19 ");
    const std::map<std::string, size_t> tamanhos = {{"11", 48}, {"21", 39}, {"31", 339}, {"32", 215},
                                                    {"33", 52}, {"29", 54}, {"19", 19}};
    for (size_t i = 0; i < l.size(); ++i) {
        // Length depends on the record type, so this file has no single line width. The at() call
        // throws on a type missing from the table.
        EXPECT_EQ(l[i].size(), tamanhos.at(l[i].substr(0, 2))) << i;
        // Lines end with their number from 1 on five digits, followed by 00.
        EXPECT_EQ(l[i].substr(l[i].size() - 7), TString_QEV::GetStrZero(int64_t(i + 1), 5) + "00") << i;
    }
    EXPECT_EQ(l[4].substr(31, 14), "01110033334444");
    // Three counts of five digits for the first company, matching its records above: two of type
    // 31, two of type 32 and one of type 33.
    EXPECT_EQ(l[7].substr(32, 15), "000020000200001");
    // An empty mobile still produces a phone record, with zeros for the number; a mobile of "-"
    // made the exporter turn to the landline instead.
    EXPECT_EQ(l[11].substr(31, 14), "02470000000000");
    EXPECT_EQ(l[16].substr(0, 12), "190000100002");
    EXPECT_EQ(l[2].substr(96, 8), "20051990");
    EXPECT_EQ(l[2].substr(278, 8), "15062010");
    // A missing date is left as eight blanks, not zeros; the columns after it do not move.
    EXPECT_EQ(l[5].substr(278, 8), "        ");
    // Changes the last digit of the first count in that company trailer, from 00002 to 00001, so
    // it disagrees with the two records of type 31.
    ConfereLayoutCredito(conteudo, "mentore_cadastro_cartao.yml", 7, 36, '1');

    // the same object again: the same file, branches counted from zero
    ASSERT_TRUE(e->Exporta());
    EXPECT_EQ(LeArquivoBytes(e->CaminhoSalvo()), conteudo);
    // Two after the second run and not four, so the counter starts again with each export.
    EXPECT_EQ(e->QtdeRegFilial(), 2);
}

TEST_F(CreditoTest, MentoreCadastroCartaoSemDataDeNascimento) {
    ScriptBanco({"update KRH_EMP_TCOLCON set BDDATANASCCOL = null where BDCODEMP = 2 and BDCODCOL = 2"});
    auto e = Exportador<TExportacaoBancoMentoreCadastroCartao>();
    // Without a main company, only the list in FEmpresas is exported, and the file name loses its
    // company part.
    e->FedEmpresa.clear();
    e->FEmpresas = {2};
    e->FColaboradores = {2};
    EXPECT_EQ(e->GetNomeArquivo(), "APT_ARQ_CAD_20210101010101.txt");
    ASSERT_TRUE(e->Exporta()) << e->MensagemFinal();
    const auto l = LinhasBanco(LeArquivoBytes(e->CaminhoSalvo()));
    ASSERT_GE(l.size(), 3u);
    EXPECT_EQ(l[2].substr(96, 8), "        ");
    // Restores the date, as the other tests share this employee's row.
    ScriptBanco({"update KRH_EMP_TCOLCON set BDDATANASCCOL = '1990-05-20' where BDCODEMP = 2 and BDCODCOL = 2"});
}
