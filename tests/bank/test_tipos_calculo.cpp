// Every kind of calculation a bank file pays, on the fixture company with one stored calculation
// of each kind (DadosBancoTipos): the readers' rows, nets and bases per kind; one receipt per
// stored calculation, with that calculation's items only; the kinds without payments and the
// codes that are no kind; and the files of a vacation and a termination, byte for byte and read
// back by the layouts of their banks.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "bank/BancoRun.h"
#include "bank/credit/uExportacaoBancoMentoreCargaDeposito.h"
#include "bank/credit/uExportacaoBancoReal200.h"
#include "bank/credit/uExportacaoBancoViacredi.h"
#include "bank/credit/uExportacaoBradesco200.h"
#include "bank/credit/uExportacaoBradescoPagFor.h"
#include "bank/credit/uExportacaoCnab150Caixa.h"
#include "bank/leitor/LeituraEstrita.h"
#include "bank/payslip/uExportacaoBBContracheque.h"
#include "bank/payslip/uExportacaoBancoBanrisulHolerite.h"
#include "bank/payslip/uExportacaoBancoCaixaSIEMD.h"
#include "bank/payslip/uExportacaoBancoCecredHolerite.h"
#include "bank/payslip/uExportacaoBancoMentore.h"
#include "bank/payslip/uExportacaoBancoSantanderHolerite.h"
#include "bank/payslip/uExportacaoBradescoHolerite.h"
#include "bank/payslip/uExportacaoCNAB240ItauHolerite.h"
#include "bank/payslip/uExportacaoCnab250Bradesco.h"
#include "bank/payslip/uExportacaoHoleriteVanPix.h"
#include "bank/uDaoBanco.h"
#include "framework/FBClient.h"
#include "support/LayoutReader.h"

using namespace ondrel;
using namespace ondrel::test;

namespace {

// What a run's readers hold for one kind: calculation rows, the sum of their nets and of their
// contribution bases, and pay-item rows.
struct TLidoTipo {
    int Linhas = 0;
    Currency Liquido, BINSS;
    int Verbas = 0;
};

TLidoTipo LeTipo(int prTipo) {
    TFiltroBanco f;
    f.Empresa = 1;
    f.Referencia = 202403;
    f.TipoCalculo = prTipo;
    f.CalculosZerados = true;
    std::unique_ptr<TDaoCalculoBanco> calc(TDAOFactory::Create<TDaoCalculoBanco>(nullptr));
    std::unique_ptr<TDaoVerbaBanco> verbas(TDAOFactory::Create<TDaoVerbaBanco>(nullptr));
    calc->Seleciona(f);
    verbas->Seleciona(f);
    TLidoTipo r;
    for (calc->First(); !calc->Eof(); calc->Next()) {
        ++r.Linhas;
        r.Liquido += calc->GetLiquido();
        r.BINSS += calc->FN("BDBINSS").AsCurrency();
    }
    r.Verbas = verbas->RecordCount();
    return r;
}

// A writer that writes nothing and tells, per calculation row, the row's kind and key, its items
// (through the engine's walk) and the totals the payslips print.
class TEscritorRecibos : public TExportacaoBancoPadrao {
public:
    TEscritorRecibos() { FExportaHolerite = true; }
    std::vector<std::string> Recibos;
    std::string GetRegistroDetalhe() override { return "D"; }
    void RegistrosAuxiliares() override {
        const TChaveCalculoBanco c = FDaoCalculos->GetChave();
        std::string s = IntToStr(c.Emp) + "/" + IntToStr(c.Col) + " tipo " + IntToStr(c.Tipo) + " " + IntToStr(c.Data) +
                        " " + IntToStr(c.Numero) + ":";
        for (PosicionaPrimeiraVerba(); !FDaoVerbas->Eof() && PertenceAoCalculo(); FDaoVerbas->Next())
            s += " " + IntToStr(FDaoVerbas->GetCodVer());
        s += " | " + CurrToStrDot(GetValorProventos()) + " - " + CurrToStrDot(GetValorDescontos()) + " = " +
             CurrToStrDot(FDaoCalculos->GetLiquido());
        Recibos.push_back(s);
    }
};

}  // namespace

class TiposCalculoBancoTest : public DbTest {
protected:
    static void SetUpTestSuite() {
        DbTest::SetUpTestSuite();
        ScriptBanco(DadosBanco());
        ScriptBanco(DadosBancoTipos());
        // the company's code at Viacredi, which names its file
        ScriptBanco({"insert into TEMPRESAS_INTEGRA (BDCODEMP, BDCODVIACREDI) values (1, 7)"});
    }
    std::string Pasta = PastaBanco("tipos");
};

TEST_F(TiposCalculoBancoTest, LeitoresPorTipo) {
    struct Caso {
        int Tipo;
        int Linhas;
        const char* Liquido;
        const char* BINSS;
        int Verbas;
    };
    // Kind 1: the eight payrolls of DadosBanco and the service provider (890.00), not Helena's
    // payroll, which is her termination's.
    const std::vector<Caso> casos = {
        {1, 9, "10590.65", "10480", 17}, {2, 1, "3600", "4000", 3},   {3, 1, "1000", "0", 1},
        {4, 1, "1400", "1500", 2},       {5, 1, "44.5", "50", 2},     {6, 3, "350", "0", 2},
        {7, 1, "300", "300", 1},         {8, 1, "1850", "0", 2},      {9, 1, "4200", "1510", 3},
        {10, 0, "0", "0", 0},            {11, 0, "0", "0", 0},        {12, 0, "0", "0", 0},
        {13, 0, "0", "0", 0},            {14, 1, "200", "0", 1},      {15, 1, "832.5", "900", 2},
        {16, 1, "100", "0", 1},          {0, 22, "24467.65", "18740", 37},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.Tipo);
        const TLidoTipo l = LeTipo(c.Tipo);
        EXPECT_EQ(l.Linhas, c.Linhas);
        EXPECT_EQ(CurrToStrDot(l.Liquido), c.Liquido);
        EXPECT_EQ(CurrToStrDot(l.BINSS), c.BINSS);
        EXPECT_EQ(l.Verbas, c.Verbas);
    }
}

TEST_F(TiposCalculoBancoTest, ColunasDaFeriasEDaRescisao) {
    TFiltroBanco f;
    f.Empresa = 1;
    f.Referencia = 202403;
    f.TipoCalculo = 0;
    std::unique_ptr<TDaoCalculoBanco> calc(TDAOFactory::Create<TDaoCalculoBanco>(nullptr));
    calc->Seleciona(f);
    auto data = [&](const char* prCampo) { return calc->ColunaDDMMYYYY(prCampo); };
    // The vacation's own enjoyment and payment date; its key is the period's start and number.
    ASSERT_TRUE(calc->SearchKey("BDCODCOL;BDTIPOCALC", {Variant(1), Variant(2)}));
    EXPECT_EQ(data("BDINIFER") + data("BDFIMFER") + data("BDDATAPGTO"), "110320243003202408032024");
    EXPECT_EQ(calc->GetChave(), (TChaveCalculoBanco{1, 0, 1, 2, 20230210, 1}));
    EXPECT_EQ(CurrToStrDot(calc->FN("BDFGTS").AsCurrency()), "320");
    // The termination: paid on its own date, with its date in BDDATARESC and in its key.
    ASSERT_TRUE(calc->SearchKey("BDCODCOL;BDTIPOCALC", {Variant(9), Variant(9)}));
    EXPECT_EQ(data("BDDATAPGTO") + data("BDDATARESC"), "2503202415032024");
    EXPECT_EQ(calc->GetChave(), (TChaveCalculoBanco{1, 0, 9, 9, 20240315, 0}));
    // Ana's payroll of the month also shows the vacation that overlaps it.
    ASSERT_TRUE(calc->SearchKey("BDCODCOL;BDTIPOCALC", {Variant(1), Variant(1)}));
    EXPECT_EQ(data("BDINIFER") + data("BDFIMFER") + data("BDDATARESC"), "1103202430032024        ");
}

// Each receipt takes its own calculation's items: two advances of one employee, a company with
// the same employee code, an advance without items; a payroll, its 13th-salary advance and its
// complementary payroll in a run of every kind.
TEST_F(TiposCalculoBancoTest, UmReciboPorCalculo) {
    auto adto = NovoExportadorBanco<TEscritorRecibos>(Pasta);
    adto->FTipoCalculo = 6;
    adto->FOutrosBancos = true;
    adto->FEmpresas = {2};
    ASSERT_TRUE(adto->Exporta()) << adto->MensagemFinal();
    EXPECT_EQ(adto->Recibos, (std::vector<std::string>{
                                 "1/1 tipo 6 20240310 0: 110 | 100 - 0 = 100",
                                 "1/1 tipo 6 20240320 0: 110 | 200 - 0 = 200",
                                 "1/8 tipo 6 20240315 0: | 0 - 0 = 50",
                                 "2/1 tipo 6 20240310 0: 110 | 150 - 0 = 150",
                             }));

    auto todos = NovoExportadorBanco<TEscritorRecibos>(Pasta);
    todos->FTipoCalculo = 0;
    todos->FOutrosBancos = true;
    todos->FColaboradores = {2, 9};
    ASSERT_TRUE(todos->Exporta()) << todos->MensagemFinal();
    EXPECT_EQ(todos->Recibos, (std::vector<std::string>{
                                  "1/2 tipo 1 0 0: 100 102 200 | 2000 - 150 = 1850",
                                  "1/2 tipo 3 0 0: 108 | 1000 - 0 = 1000",
                                  "1/2 tipo 7 20240410 0: 104 | 300 - 0 = 300",
                                  "1/9 tipo 9 20240315 0: 100 105 200 | 4500 - 300 = 4200",
                                  "1/9 tipo 14 20240415 0: 104 | 200 - 0 = 200",
                              }));
}

TEST_F(TiposCalculoBancoTest, TiposSemPagamentoECodigosInvalidos) {
    for (int tipo : {10, 11, 12, 13}) {
        SCOPED_TRACE(tipo);
        auto e = NovoExportadorBanco<TEscritorRecibos>(Pasta);
        TInconsistencias_QEV erros;
        e->FInconsistencia = &erros;
        e->FTipoCalculo = tipo;
        EXPECT_FALSE(e->Exporta());
        EXPECT_EQ(e->MensagemFinal(), "Nenhuma informação para exportar!");
        ASSERT_EQ(erros.Count(), 1);
        EXPECT_EQ(erros.begin()->Mensagem, "O tipo de cálculo " + e->GetTipoCalcStr() +
                                                " não tem pagamento a exportar: situações e provisões não são pagas "
                                                "ao colaborador.");
    }
    for (int tipo : {-1, 17, 1000}) {
        SCOPED_TRACE(tipo);
        auto e = NovoExportadorBanco<TEscritorRecibos>(Pasta);
        e->FTipoCalculo = tipo;
        const uint64_t antes = TFBConnection::StatementsRun();
        EXPECT_FALSE(e->Exporta());
        EXPECT_EQ(TFBConnection::StatementsRun(), antes);
        EXPECT_EQ(e->MensagemFinal(), "Tipo de cálculo inválido (" + IntToStr(tipo) +
                                          "). A exportação não foi realizada!");
    }
}

// Itaú's CNAB 240 payslips, Bradesco's free-layout payslips and Bradesco's salary credit of the
// vacation and of the termination, byte for byte; the CNAB files also read back by the bank's
// layout.
TEST_F(TiposCalculoBancoTest, ArquivosDaFeriasEDaRescisao) {
    const std::string yml = CaminhoValidador("cnab/itau_sispag_cnab240_pagamentos.yml");
    for (int tipo : {2, 9}) {
        SCOPED_TRACE(tipo);
        const std::string nome = tipo == 2 ? "ferias" : "rescisao";
        auto itau = NovoExportadorBanco<TExportacaoCNAB240ItauHolerite>(Pasta);
        itau->FTipoCalculo = tipo;
        ASSERT_TRUE(itau->Exporta()) << itau->MensagemFinal();
        const std::string cnab = LeArquivoBytes(itau->CaminhoSalvo());
        ComparaComEsperadoBanco(cnab, "itau_holerite_" + nome + ".txt");
        if (!yml.empty()) { EXPECT_EQ(LayoutReader(yml).VerificaArquivoCNAB240(cnab), std::vector<std::string>{}); }

        auto hol = NovoExportadorBanco<TExportacaoBradescoHolerite>(Pasta, 2, 237);
        hol->FTipoCalculo = tipo;
        hol->FOutrosBancos = true;
        ASSERT_TRUE(hol->Exporta()) << hol->MensagemFinal();
        const std::string holerite = LeArquivoBytes(hol->CaminhoSalvo());
        ComparaComEsperadoBanco(holerite, "bradesco_holerite_" + nome + ".txt");
        EXPECT_EQ(LeitorArquivoFixo(CaminhoLayoutBanco("bradesco_holerite.yml")).Verifica(holerite),
                  std::vector<std::string>{});

        auto credito = NovoExportadorBanco<TExportacaoBradesco200>(Pasta, 2, 237);
        credito->FTipoCalculo = tipo;
        credito->FOutrosBancos = true;
        ASSERT_TRUE(credito->Exporta()) << credito->MensagemFinal();
        ComparaComEsperadoBanco(LeArquivoBytes(credito->CaminhoSalvo()), "bradesco200_" + nome + ".txt");
    }
}

// Every payslip and credit writer pays the vacation and the termination: a file its bank's layout
// reads back whole, where the tests hold a transcription of that layout.
TEST_F(TiposCalculoBancoTest, TodosOsEscritoresPagamFeriasERescisao) {
    struct Caso {
        const char* Layout;   // empty: no transcription, the file is only written
        std::function<std::unique_ptr<TExportacaoBancoPadrao>()> Novo;
    };
    // The writer as its screen sets it: the paying account and the settings its layout requires.
    const auto novo = [&](auto prTipo, std::function<void(typename decltype(prTipo)::type&)> prAjusta = {},
                          int prChave = 1, int prFebraban = 341) {
        return [this, prTipo, prAjusta, prChave, prFebraban]() -> std::unique_ptr<TExportacaoBancoPadrao> {
            using T = typename decltype(prTipo)::type;
            auto e = NovoExportadorBanco<T>(Pasta, prChave, prFebraban);
            if (prAjusta) prAjusta(*e);
            return e;
        };
    };
    const std::vector<Caso> casos = {
        {"", novo(std::type_identity<TExportacaoCnab240ItauHoleriteAhgora>{})},
        {"", novo(std::type_identity<TExportacaoCnab250Bradesco>{}, {}, 2, 237)},
        {"bradesco_holerite.yml", novo(std::type_identity<TExportacaoBradescoHolerite>{})},
        {"mentore_holerite.yml", novo(std::type_identity<TExportacaoBancoMentore>{})},
        {"cecred_holerite.yml", novo(std::type_identity<TExportacaoBancoCecredHolerite>{})},
        {"santander_holerite.yml", novo(std::type_identity<TExportacaoBancoSantanderHolerite>{})},
        {"banrisul_holerite.yml", novo(std::type_identity<TExportacaoBancoBanrisulHolerite>{})},
        {"bb_contracheque.yml", novo(std::type_identity<TExportacaoBBContracheque>{})},
        {"caixa_siemd.yml", novo(std::type_identity<TExportacaoBancoCaixaSIEMD>{},
                                 [](TExportacaoBancoCaixaSIEMD& e) {
                                     e.SetTipoDocumento("01");
                                     e.SetTipoCompromisso("2");
                                     e.SetCodCompromisso("15");
                                     e.SetCodTipoMovimento("0");
                                 })},
        {"vanpix_holerite.yml", novo(std::type_identity<TExportacaoHoleriteVanPix>{})},
        {"", novo(std::type_identity<TExportacaoBradesco200>{}, {}, 2, 237)},
        {"banco_real_200.yml", novo(std::type_identity<TExportacaoBancoReal200>{})},
        {"bradesco_pagfor.yml", novo(std::type_identity<TExportacaoBradescoPagFor>{},
                                     [](TExportacaoBradescoPagFor& e) {
                                         e.SetNumeroPagto(1);
                                         e.SetRemessa("12");
                                         e.SetIDArquivo(" A7 ");
                                     },
                                     2, 237)},
        {"viacredi.yml", novo(std::type_identity<TExportacaoBancoViacredi>{})},
        {"caixa_cnab150.yml", novo(std::type_identity<TExportacaoCnab150Caixa>{})},
        {"", novo(std::type_identity<TExportacaoCnab150CaixaModeloAntigo>{})},
        {"mentore_carga_deposito.yml", novo(std::type_identity<TExportacaoBancoMentoreCargaDeposito>{},
                                            [](TExportacaoBancoMentoreCargaDeposito& e) { e.SetTipoCarga("01"); })},
    };
    for (const Caso& c : casos) {
        for (int tipo : {2, 9}) {
            auto e = c.Novo();
            SCOPED_TRACE(e->ClassName() + " " + IntToStr(tipo));
            e->FTipoCalculo = tipo;
            e->FOutrosBancos = true;
            ASSERT_TRUE(e->Exporta()) << e->MensagemFinal();
            const std::string conteudo = LeArquivoBytes(e->CaminhoSalvo());
            // the vacation's net (3,600.00) or the termination's (4,200.00), or, in a payslip that
            // prints no net, their largest item (3,000.00 each)
            EXPECT_TRUE(conteudo.find(tipo == 2 ? "3600" : "4200") != std::string::npos ||
                        conteudo.find("3000") != std::string::npos);
            if (*c.Layout) {
                EXPECT_EQ(LeitorArquivoFixo(CaminhoLayoutBanco(c.Layout)).Verifica(conteudo), std::vector<std::string>{});
            }
        }
    }
}
