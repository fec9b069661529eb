// The bank-file engine on the fixture company, through a test writer whose hooks say what they
// see: the counters at each hook, empty hooks, the batch break starting empty, each kind of file,
// a failed save and the closing messages; the formatting helpers; the complementary form by
// class name; the payslip messages; and the readers (NULL columns, cleaning, the bank filter).
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>

#include "bank/BancoRun.h"
#include "bank/uDaoBanco.h"
#include "bank/uExportacaoBancoPadrao.h"
#include "bank/uFormComplementarBanco.h"
#include "framework/uDialogs_QEV.h"
#include "support/GravacaoInteira.h"
#include "support/LayoutReader.h"

using namespace ondrel;
using namespace ondrel::test;

// While set, a folder's fsync fails with EIO (a disk that does not confirm the rename); every other
// fsync is the system's.
static bool gPastaNaoConfirma = false;

extern "C" int fsync(int prFd) {
    struct stat st {};
    if (gPastaNaoConfirma && ::fstat(prFd, &st) == 0 && S_ISDIR(st.st_mode)) {
        errno = EIO;
        return -1;
    }
    return int(::syscall(SYS_fsync, prFd));
}

namespace {

class TEscritorTeste : public TExportacaoBancoPadrao {
public:
    using TExportacaoBancoPadrao::TExportacaoBancoPadrao;
    std::string Header = "H", HeaderLote = "L", Detalhe = "D", TrailerLote = "T", Trailer = "Z";
    std::string Quebra;        // the batch-break condition ("col" gives the employee code)
    bool Auxiliar = false;     // RegistrosAuxiliares adds a line "X"
    std::vector<std::string> Log;

    void SetTipo(TTipoExportacaoBanco t) { FTipoExportacao = t; }
    void SetSemLinhaFinal(bool v) { FSalvarArquivoSemLinhaFinal = v; }
    void SetPodeFinalizarLote(bool v) { FPodeFinalizarLote = v; }
    std::string Mensagem() { return GetMensagem(); }

    std::string Contadores() {
        return IntToStr(FCountRegArquivo) + "/" + IntToStr(FCountDetalheArquivo) + "/" + IntToStr(FCountLote) + "/" +
               IntToStr(FCountRegLote) + "/" + IntToStr(FCountDetalheLote);
    }
    std::string GetRegistroHearderArquivo() override { Log.push_back("H " + Contadores()); return Header; }
    std::string GetRegistroHearderLote() override { Log.push_back("L " + Contadores()); return HeaderLote; }
    std::string GetRegistroDetalhe() override {
        Log.push_back("D" + IntToStr(FDaoCalculos->GetCodCol()) + " " + Contadores());
        return Detalhe;
    }
    std::string GetRegistroTraillerLote() override { Log.push_back("T " + Contadores()); return TrailerLote; }
    std::string GetRegistroTraillerArquivo() override { Log.push_back("Z " + Contadores()); return Trailer; }
    void RegistrosAuxiliares() override {
        if (Auxiliar) FArquivo->Add("X");
    }
    std::string GetCondicaoQuebraLote() override {
        return Quebra == "col" ? IntToStr(FDaoCalculos->GetCodCol()) : Quebra;
    }
    void AfterAddRegistroDetalhe(TStringList&, int& prCountRegArquivo) override {
        Log.push_back("after D " + IntToStr(prCountRegArquivo));
        prCountRegArquivo += 10;   // the counters reach the hook by reference
    }
};

class TFormRecusa : public TComponent, public IFormComplementarBanco {
public:
    using TComponent::TComponent;
    bool ExecutaComplementar(TExportacaoBancoPadrao* prExp, std::string& prLog) override {
        prExp->SetSequencia(7);
        prLog = "recusado";
        return false;
    }
};

class TEscritorComForm : public TExportacaoBancoPadrao {
public:
    std::string Nome;
    std::string GetNomeFormComplementar() override { return Nome; }
};

}  // namespace

class MotorBancoTest : public DbTest {
protected:
    static void SetUpTestSuite() {
        DbTest::SetUpTestSuite();
        ScriptBanco(DadosBanco());
    }
    std::string Pasta = PastaBanco("motor");
};

TEST_F(MotorBancoTest, LacoDeRegistrosComContadores) {
    auto e = NovoExportadorBanco<TEscritorTeste>(Pasta);
    e->FColaboradores = {1, 2};
    e->Quebra = "col";
    ASSERT_TRUE(e->Exporta());
    EXPECT_EQ(e->Log, (std::vector<std::string>{"H 0/0/0/0/0", "L 1/0/1/0/0", "D1 2/0/1/1/0", "after D 3",
                                                "T 13/1/1/2/1", "L 13/1/2/0/0", "D2 14/1/2/1/0", "after D 15",
                                                "T 25/2/2/2/1", "Z 25/2/2/2/1"}));
    EXPECT_EQ(e->Arquivo().Text(), "H\r\nL\r\nD\r\nT\r\nL\r\nD\r\nT\r\nZ\r\n");
    EXPECT_EQ(e->ValorArquivo(), Currency::FromRaw(375065 * 100 + 185000 * 100));
    EXPECT_EQ(e->ValorLote(), Currency::FromRaw(185000 * 100));
    EXPECT_EQ(e->PosHeaderLote(), 5);
    EXPECT_EQ(LeArquivoBytes(Pasta + "/ExpBanco.txt"), "H\r\nL\r\nD\r\nT\r\nL\r\nD\r\nT\r\nZ\r\n");
}

TEST_F(MotorBancoTest, QuebraVaziaEGanchosVazios) {
    // The condition stays empty: no batch is opened, yet the closing batch trailer is asked for.
    auto e = NovoExportadorBanco<TEscritorTeste>(Pasta);
    e->FColaboradores = {1, 2};
    e->HeaderLote = "";
    e->TrailerLote = "";
    e->Auxiliar = true;
    ASSERT_TRUE(e->Exporta());
    EXPECT_EQ(e->Arquivo().Text(), "H\r\nD\r\nX\r\nD\r\nX\r\nZ\r\n");
    EXPECT_EQ(e->CountLote(), 0);
    EXPECT_EQ(e->Log.back(), "Z 23/2/0/2/2");
    EXPECT_EQ(e->Log[e->Log.size() - 2], "T 23/2/0/2/2");

    // A constant condition: one batch. Empty detail: no counter rises.
    auto c = NovoExportadorBanco<TEscritorTeste>(Pasta);
    c->FColaboradores = {1, 2};
    c->Quebra = "1";
    c->Detalhe = "";
    ASSERT_TRUE(c->Exporta());
    EXPECT_EQ(c->Arquivo().Text(), "H\r\nL\r\nT\r\nZ\r\n");
    EXPECT_EQ(c->CountLote(), 1);
    EXPECT_EQ(c->CountDetalheArquivo(), 0);
    EXPECT_EQ(c->ValorArquivo(), Currency());
}

TEST_F(MotorBancoTest, QuandoOArquivoEGerado) {
    struct Caso {
        TTipoExportacaoBanco Tipo;
        const char* Header;
        const char* Quebra;
        std::vector<int> Cols;
        bool Gera;
    };
    const Caso casos[] = {
        {teSimples, "", "", {1}, true},                      // D, Z
        {teSimples, "", "", {3}, false},                     // Banco do Brasil: no row
        {teHeaderArquivo, "H", "", {1}, true},                // H, D, T, Z
        {teHeaderArquivoeLote, "H", "", {1}, true},           // H, D, T, Z
        {teHeaderArquivoeLote, "", "", {1}, false},           // D, Z: the batch trailer needs two lines
        {teHeaderArquivoLoteCabecalho, "H", "", {1}, false},  // no batch
        {teHeaderArquivoLoteCabecalho, "H", "x", {1}, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(int(c.Tipo));
        auto e = NovoExportadorBanco<TEscritorTeste>(Pasta);
        e->SetTipo(c.Tipo);
        e->Header = c.Header;
        e->Quebra = c.Quebra;
        e->FColaboradores = c.Cols;
        EXPECT_EQ(e->Exporta(), c.Gera);
        EXPECT_EQ(e->MensagemFinal(), c.Gera ? "Exportação finalizada com sucesso!" : "Nenhuma informação para exportar!");
    }
}

TEST_F(MotorBancoTest, SalvarSemLinhaFinalEFalhaAoSalvar) {
    auto e = NovoExportadorBanco<TEscritorTeste>(Pasta + "/arquivo.rem");
    e->FColaboradores = {1};
    e->SetSemLinhaFinal(true);
    ASSERT_TRUE(e->Exporta());
    EXPECT_EQ(LeArquivoBytes(Pasta + "/arquivo.rem"), "H\r\nD\r\nT\r\nZ");

    auto f = NovoExportadorBanco<TEscritorTeste>("/nao/existe/pasta/ExpBanco.txt");
    f->FColaboradores = {1};
    EXPECT_FALSE(f->Exporta());
    EXPECT_EQ(f->MensagemFinal(), "O sistema não encontrou o caminho informado. A exportação não foi realizada!");

    // errors in the list: the file is saved, the message says so
    auto g = NovoExportadorBanco<TEscritorTeste>(Pasta);
    g->FColaboradores = {1};
    TInconsistencias_QEV lista;
    lista.Add_Erro("Empresa 1: teste");
    g->FInconsistencia = &lista;
    EXPECT_TRUE(g->Exporta());
    EXPECT_EQ(g->MensagemFinal(), "Foram encontrados erros na exportação!");
}

// On a full disk the bank file is whole or absent, the earlier one kept, and the run says the disk
// is full, not that the path was not found.
TEST_F(MotorBancoTest, ArquivoInteiroOuNenhum) {
    std::string mensagem;
    std::string pulado;
    const std::string inteiro = ConfereArquivoInteiro(
        {"banco", "ExpBanco.txt",
         [&](const std::string& prPasta) {
             auto e = NovoExportadorBanco<TEscritorTeste>(prPasta);
             e->Detalhe = std::string(240, '3');
             e->FColaboradores = {1};
             const bool ok = e->Exporta();
             if (!ok) mensagem = e->MensagemFinal();
             return ok ? std::string() : e->MensagemFinal();
         }},
        &pulado);
    if (!pulado.empty()) GTEST_SKIP() << pulado;
    EXPECT_EQ(inteiro, "H\r\n" + std::string(240, '3') + "\r\nT\r\nZ\r\n");
    const std::string fim = "/ExpBanco.txt\": não há espaço livre no disco. A exportação não foi realizada!";
    EXPECT_EQ(mensagem.rfind("Não foi possível gravar o arquivo \"/", 0), 0u) << mensagem;
    EXPECT_TRUE(mensagem.ends_with(fim)) << mensagem;
}

// A bank file put in place whose folder did not confirm the write: the run fails saying the file is
// there and may not survive a power cut, not that the export was not made.
TEST_F(MotorBancoTest, ArquivoNoLugarSemConfirmacaoDoDisco) {
    auto e = NovoExportadorBanco<TEscritorTeste>(Pasta);
    e->FColaboradores = {1};
    gPastaNaoConfirma = true;
    const bool ok = e->Exporta();
    gPastaNaoConfirma = false;
    EXPECT_FALSE(ok);
    EXPECT_EQ(e->MensagemFinal(), "O arquivo \"" + Pasta + "/ExpBanco.txt\" foi gravado, mas a pasta não confirmou a "
                                  "gravação no disco (erro de leitura ou gravação no disco): o arquivo novo pode não "
                                  "resistir a uma queda de energia.");
    EXPECT_EQ(LeArquivoBytes(Pasta + "/ExpBanco.txt"), "H\r\nD\r\nT\r\nZ\r\n");
}

TEST_F(MotorBancoTest, FiltroDoBancoESuasExcecoes) {
    struct Caso {
        const char* Nome;
        void (*Ajusta)(TEscritorTeste&);
        const char* Detalhes;
    };
    const Caso casos[] = {
        // the provider (employee code 0) follows the employees
        {"só o banco da conta", [](TEscritorTeste&) {}, "D1 D2 D8 D0"},
        {"sem dados bancários", [](TEscritorTeste& e) { e.FGerarSemDadosBanc = true; }, "D1 D2 D4 D8 D0"},
        {"outros bancos", [](TEscritorTeste& e) { e.FOutrosBancos = true; }, "D1 D2 D3 D4 D8 D0"},
        {"DOC", [](TEscritorTeste& e) { e.FExportarDOC = true; }, "D1 D2 D3 D4 D8 D0"},
        {"só outros bancos", [](TEscritorTeste& e) { e.FApenasOutrosBancos = true; }, "D1 D2 D3 D4 D8 D0"},
        {"com os zerados", [](TEscritorTeste& e) { e.FCalculosZerados = true; }, "D1 D2 D5 D6 D7 D8 D0"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.Nome);
        auto e = NovoExportadorBanco<TEscritorTeste>(Pasta);
        c.Ajusta(*e);
        ASSERT_TRUE(e->Exporta());
        std::string d;
        for (const std::string& l : e->Log)
            if (l[0] == 'D') d += (d.empty() ? "" : " ") + l.substr(0, l.find(' '));
        EXPECT_EQ(d, c.Detalhes);
    }
}

TEST_F(MotorBancoTest, TiposDeCalculoSemLinhas) {
    // The fixture stores normal payrolls only: the other kinds find nothing to pay (every kind on
    // stored rows of its own: test_tipos_calculo.cpp).
    for (int tipo : {2, 3, 4, 5, 6, 7, 8, 9, 14, 15, 16}) {
        SCOPED_TRACE(tipo);
        auto e = NovoExportadorBanco<TEscritorTeste>(Pasta);
        e->FTipoCalculo = tipo;
        e->SetExportaHolerite(true);
        EXPECT_FALSE(e->Exporta());
        EXPECT_TRUE(e->Log.empty());
    }
}

TEST_F(MotorBancoTest, MensagensDoHolerite) {
    // The company's standing message, then the employee's, trimmed, joined by " - ".
    struct TEscritorMensagem : TEscritorTeste {
        std::vector<std::string> Mensagens;
        void RegistrosAuxiliares() override { Mensagens.push_back(Mensagem()); }
    };
    auto e = NovoExportadorBanco<TEscritorMensagem>(Pasta);
    e->SetExportaHolerite(true);
    e->FColaboradores = {1, 2};
    ASSERT_TRUE(e->Exporta());
    EXPECT_EQ(e->Mensagens, (std::vector<std::string>{"Bom trabalho - Feliz aniversário!", "Bom trabalho"}));
}

TEST_F(MotorBancoTest, FormularioComplementarPorNome) {
    TEscritorComForm e;
    e.Nome = "TfrFormQueNaoExiste";
    e.SetSequencia(3);
    EXPECT_TRUE(e.PodeIniciarExportacao());   // none registered: the host's properties stand
    EXPECT_EQ(e.Sequencia(), 3);
    RegisterClass<TFormRecusa>("TfrFormRecusaTeste");
    e.Nome = "TfrFormRecusaTeste";
    EXPECT_FALSE(e.PodeIniciarExportacao());
    EXPECT_EQ(e.Sequencia(), 7);
    UnRegisterClass("TfrFormRecusaTeste");
    e.Nome = "";
    EXPECT_TRUE(e.PodeIniciarExportacao());
}

TEST(MotorBanco, AuxiliaresDeFormatacao) {
    EXPECT_EQ(TExportacaoBancoPadrao::GetFormatStr("ABC", 5, false), "ABC  ");
    EXPECT_EQ(TExportacaoBancoPadrao::GetFormatStr("ABC", 5, true), "  ABC");
    EXPECT_EQ(TExportacaoBancoPadrao::GetFormatStr("ABCDEF", 4, false), "ABCD");
    EXPECT_EQ(TExportacaoBancoPadrao::GetFormatInt(42, 5), "00042");
    EXPECT_EQ(TExportacaoBancoPadrao::GetFormatStrInt("12.345-6", 8), "00123456");
    EXPECT_EQ(TExportacaoBancoPadrao::GetFormatStrInt("1234567", 4), "4567");
    EXPECT_EQ(TExportacaoBancoPadrao::GetFormatData_DDMMYYYY(EncodeDate(2024, 3, 5)), "05032024");
    EXPECT_EQ(TExportacaoBancoPadrao::GetFormatData_DDMMYYYY(TDateTime()), "00000000");
    EXPECT_EQ(TExportacaoBancoPadrao::GetFormatValor(Currency::FromRaw(12345678), 10), "0000123457");
    EXPECT_EQ(LimpaTextoBanco("Ação & Cia d'Ávila ~x^y`z´w"), "Acao e Cia d Avila  x y z w");

    WP_PERSONALIZACAO_CODIGO = 50;
    TExportacaoBancoPadrao e;
    EXPECT_EQ(FormatDateTime("dd/mm/yyyy hh:nn:ss", e.fGetNow()), "01/01/2021 01:01:01");
    WP_PERSONALIZACAO_CODIGO = 0;
    TExportacaoBancoPadrao agora;
    EXPECT_NE(FormatDateTime("yyyy", agora.fGetNow()), "2021");

    const char* const textos[] = {"TODOS",   "PGTO",     "FERIAS",   "ADTO13",  "13SAL",    "COMP13",
                                  "ADTO",    "CPL032024", "PLR",     "RESCISAO", "SITUACAO", "FERPROV",
                                  "13PROV",  "PRO13FER", "RESCCOMP", "PGTO",    "CPL032024"};
    e.FedData = EncodeDate(2024, 3, 31);
    for (int t = 0; t <= 16; ++t) {
        e.FTipoCalculo = t;
        EXPECT_EQ(e.GetTipoCalcStr(), textos[t]) << t;
    }
    EXPECT_EQ(e.GetNomeArquivo(), "ExpBanco.txt");
    EXPECT_TRUE(e.ExportaDoc());
    EXPECT_FALSE(e.GetExisteLayoutDisponivel());
    EXPECT_EQ(e.GetCodOperacaoCaixa(), "001");
}

TEST_F(MotorBancoTest, LeitoresNulosELimpeza) {
    TFiltroBanco f;
    f.Empresa = 1;
    f.Referencia = 202403;
    std::unique_ptr<TDaoColaboradorBanco> c(TDAOFactory::Create<TDaoColaboradorBanco>(nullptr));
    c->Seleciona(f);
    ASSERT_TRUE(c->Posiciona(1, 0, 4));   // no bank data, no documents
    EXPECT_EQ(c->GetCodFEBRABAN(), 0);
    EXPECT_EQ(c->GetCodAgBan(), "");
    EXPECT_EQ(c->GetCtaDepCol(), "");
    EXPECT_EQ(c->GetTipoCTACol(), 0);
    EXPECT_EQ(c->GetRgCol(), "");
    EXPECT_EQ(c->GetEmail(), "");
    EXPECT_EQ(c->GetNomeMae(), "");
    EXPECT_EQ(c->GetDataAdm(), "10/02/2020");
    ASSERT_TRUE(c->Posiciona(1, 0, 2));
    EXPECT_EQ(c->GetNomCol(), "JOSE D AVILA e FILHOS");
    EXPECT_EQ(c->GetCtaDepCol(), "98.765-4");
    EXPECT_EQ(c->GetTipoCTACol(), 2);
    ASSERT_TRUE(c->Posiciona(1, 0, 1));
    EXPECT_EQ(c->GetCodAgBan(), "0350");
    EXPECT_EQ(c->GetCodAgBanDV(), "7");
    EXPECT_EQ(c->GetCPFCol(), "111.444.777-35");
    EXPECT_EQ(c->GetPisCol(), "123.45678.90-1");
    EXPECT_EQ(c->GetUfCtpsCol(), "SP");
    EXPECT_EQ(c->GetEmail(), "ana@exemplo.com.br");
    EXPECT_FALSE(c->Posiciona(2, 0, 1));   // another company's employee is not in the run
    // The provider: employee code 0, his MEI's CNPJ, his account, nothing he has no data for.
    ASSERT_TRUE(c->Posiciona(1, 50, 0));
    EXPECT_EQ(c->GetCodCol(), 0);
    EXPECT_EQ(c->GetCodTer(), 50);
    EXPECT_EQ(c->GetNomCol(), "PAULO PRESTADOR");
    EXPECT_EQ(c->GetCPFCol(), "12345678000100");
    EXPECT_EQ(c->GetCtaDepCol(), "7777");
    EXPECT_EQ(c->GetCodFEBRABAN(), 341);
    EXPECT_EQ(c->GetDataAdm(), "10/03/2024");
    EXPECT_EQ(c->GetRgCol(), "");
    EXPECT_EQ(c->GetEmail(), "paulo@exemplo.com.br");
    std::unique_ptr<TDaoCalculoBanco> calc(TDAOFactory::Create<TDaoCalculoBanco>(nullptr));
    calc->Seleciona(f);
    calc->Last();
    EXPECT_EQ(calc->GetCodTer(), 50);
    EXPECT_EQ(calc->GetLiquido(), Currency::FromRaw(890 * Currency::Scale));   // 1.000,00 less 110,00 of INSS

    std::unique_ptr<TDaoEmpresaBanco> emp(TDAOFactory::Create<TDaoEmpresaBanco>(nullptr));
    emp->Seleciona(1, 1, 202403);
    ASSERT_FALSE(emp->IsEmpty());
    EXPECT_EQ(emp->GetNomEmp(), "COMERCIO EXEMPLO LTDA");
    EXPECT_EQ(emp->GetNomBan(), "Banco Itau S.A.");
    EXPECT_EQ(emp->GetCodFebraban(), "341");
    EXPECT_EQ(emp->GetConvenio(), "4567");
    EXPECT_EQ(emp->GetEDO(), "ED01");
    EXPECT_EQ(emp->GetCodAG(), "10");
    EXPECT_FALSE(emp->GetReferenciaHoras());
    emp->Seleciona(2, 1, 202403);   // no address, no settings
    EXPECT_EQ(emp->GetEDO(), "");
    EXPECT_EQ(emp->GetNomEmp(), "OUTRA EMPRESA S.A.");
}
