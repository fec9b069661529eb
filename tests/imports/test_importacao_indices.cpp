// The FGTS coefficient imports on a real database: JAM dated lines inserted or updated, its
// unreadable lines (impossible, incomplete or otherwise written dates, negative coefficients among
// them) left out, listed by number and named at the end; SELIC's month-13 filter and backward walk
// with existing references kept, a file with an unreadable factor line refused whole, and one whose
// walk cannot go on refused naming the line and the reason; and a file without a readable line
// refused with nothing written.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "framework/DBClient.h"
#include "framework/FBClient.h"
#include "framework/SysUtils.h"
#include "framework/uDialogs_QEV.h"
#include "framework/uIndicesValoresMGR.h"
#include "framework/uInconsistencias_QEV.h"
#include "imports/uImportacaoIndices.h"
#include "ui/uIntegracao_Empresa_Padrao_RH.h"
#include "support/ArquivoTemporario.h"
#include "support/Roteiro.h"
#include "support/TestDatabase.h"

using namespace ondrel;
using namespace ondrel::test;

namespace {

std::string ArquivoInd(const std::string& prTexto) {
    const std::string p = ArquivoTemporario("ondrel_indices.txt");
    std::ofstream(p, std::ios::binary) << prTexto;
    return p;
}

// A SELIC line of type prTipo: year-month at 17-22, factor integer part at 23-27, decimals 28-35.
std::string LinhaSelic(const std::string& prTipo, const std::string& prAnoMes, const std::string& prFator) {
    const size_t v = prFator.find(',');
    std::string inteira = prFator.substr(0, v), dec = v == std::string::npos ? "" : prFator.substr(v + 1);
    inteira = std::string(5 - inteira.size(), '0') + inteira;
    dec += std::string(8 - dec.size(), '0');
    return prTipo + std::string(14, ' ') + prAnoMes + inteira + dec + "   ";
}

class IndicesTest : public DbTest {
protected:
    void SetUp() override { Script({"delete from TINDICES_VALORES"}); LimpaDialogosRegistrados(); }
    static double Valor(int prCod, int prRef) {
        const Variant v = TSQLMGRDoPool()->Connection().QueryValue(
            "select BDVALIND from TINDICES_VALORES where BDCODIND = " + IntToStr(prCod) + " and BDREFIND = " + IntToStr(prRef));
        return v.IsNullOrEmpty() ? -1 : v.AsDouble();
    }
    static int Conta() { return TSQLMGRDoPool()->Connection().QueryValue("select count(*) from TINDICES_VALORES").AsInteger(); }
    static std::string UltimoDialogo() { return DialogosRegistrados().empty() ? "" : DialogosRegistrados().back().Texto; }
    template <class TMgr>
    static std::vector<std::string> Listadas(TMgr& prMgr) {
        if (!prMgr.GetInconsistencias()) return {"sem lista de inconsistências"};
        std::vector<std::string> r;
        for (const TInconsistenciaItem& i : prMgr.GetInconsistencias()->Itens()) r.push_back(i.Mensagem);
        return r;
    }
};

}  // namespace

TEST_F(IndicesTest, JAMInsertsAndUpdatesByDatedLines) {
    Script({"insert into TINDICES_VALORES (BDCODIND, BDREFIND, BDVALIND) values (3, 202401, 9)"});
    std::unique_ptr<TImportacaoIndicesJAMDBMGR> m(TImportacaoIndicesJAMDBMGR::CreateMgr(nullptr));
    m->SetCodigoIndice(3);
    m->SetArquivoTexto(ArquivoInd("COEFICIENTES JAM\r\nDATA       COEF\r\n31/01/2024 1,234567\r\n29/02/2024 1,002000\r\n"
                                  "\r\n2024 FGTS\r\n"));
    m->Execute();
    EXPECT_EQ(UltimoDialogo(), "Importação realizada com sucesso! 2 índices importados.");
    EXPECT_EQ(DialogosRegistrados().back().Tipo, mtInformation);
    EXPECT_DOUBLE_EQ(Valor(3, 202401), 1.234567) << "updated";
    EXPECT_DOUBLE_EQ(Valor(3, 202402), 1.002);
    EXPECT_EQ(Conta(), 2) << "the header and blank lines are skipped";
    EXPECT_EQ(Listadas(*m), std::vector<std::string>{}) << "lines that do not begin like a date are not listed";
    // a dated line whose coefficient is not a number: left out and listed, the others written, and
    // the end names it
    const std::string letras = ArquivoInd("31/03/2024 1,100000\r\n30/04/2024 abc\r\n31/05/2024 1,200000\r\n");
    m->SetArquivoTexto(letras);
    m->Execute();
    EXPECT_EQ(UltimoDialogo(), "Importação finalizada! 2 índices importados. A linha 2 do arquivo " + letras +
                                   " não pôde ser lida e não foi importada!");
    EXPECT_EQ(DialogosRegistrados().back().Tipo, mtWarning);
    EXPECT_EQ(Listadas(*m), std::vector<std::string>{"Linha 2: índice não importado, não foi possível ler a linha."});
    EXPECT_DOUBLE_EQ(Valor(3, 202403), 1.1);
    EXPECT_EQ(Valor(3, 202404), -1);
    EXPECT_DOUBLE_EQ(Valor(3, 202405), 1.2);
    // every dated line unreadable: the file is refused, its lines still listed, nothing written
    const std::string ruim = ArquivoInd("DATA       COEF\r\n30/06/2024 1,x\r\n");
    m->SetArquivoTexto(ruim);
    m->Execute();
    EXPECT_EQ(UltimoDialogo(), "Nenhuma linha do arquivo " + ruim + " pôde ser lida; nenhum índice foi importado!");
    EXPECT_EQ(Listadas(*m), std::vector<std::string>{"Linha 2: índice não importado, não foi possível ler a linha."});
    EXPECT_EQ(Conta(), 4);
    // a missing file
    m->SetArquivoTexto("/nao/existe.txt");
    m->Execute();
    EXPECT_EQ(UltimoDialogo(), "Ocorreu um erro na leitura do arquivo!");
}

// A line that begins like a date but whose date cannot exist, is incomplete or is written in another
// form, or whose coefficient is negative or stands a column off, holds a coefficient all the same:
// wherever it stands it is listed by its number, the other months are written, and the end names
// the lines left out instead of a plain success.
TEST_F(IndicesTest, JAMLinesThatBeginLikeADateAndCannotBeReadAreNamed) {
    const std::string boas[] = {"31/01/2024 1,100000", "29/02/2024 1,200000", "31/03/2024 1,300000"};
    const std::string impossivel = "31/04/2024 1,400000", ano2 = "30/04/24 1,400000", foraDaColuna = " 30/04/2024 1,400000",
                      semAno = "30/04 1,400000";
    // the coefficient one column off: read from columns 12-19 it would be 1,40000 or 0,400000
    const std::string coefDireita = "30/04/2024  1,400001", coefEsquerda = "30/04/20241,400000";
    // a coefficient below zero, written in its columns or with its sign one column to the left
    const std::string negativo = "30/04/2024 -1,40000", sinalNaColuna11 = "30/04/2024-1,400000";
    struct Caso {
        const char* Nome;
        std::vector<std::string> Linhas;
        std::vector<int> Ruins;
    };
    for (const Caso& c : {Caso{"impossible first", {impossivel, boas[0], boas[1], boas[2]}, {1}},
                          Caso{"impossible middle", {boas[0], boas[1], impossivel, boas[2]}, {3}},
                          Caso{"impossible last", {boas[0], boas[1], boas[2], impossivel}, {4}},
                          Caso{"two-digit year first", {ano2, boas[0], boas[1], boas[2]}, {1}},
                          Caso{"two-digit year middle", {boas[0], ano2, boas[1], boas[2]}, {2}},
                          Caso{"two-digit year last", {boas[0], boas[1], boas[2], ano2}, {4}},
                          Caso{"coefficient one column to the right", {boas[0], boas[1], coefDireita, boas[2]}, {3}},
                          Caso{"coefficient one column to the left", {boas[0], boas[1], boas[2], coefEsquerda}, {4}},
                          Caso{"negative coefficient", {boas[0], boas[1], negativo, boas[2]}, {3}},
                          Caso{"sign in column 11", {boas[0], sinalNaColuna11, boas[1], boas[2]}, {2}},
                          Caso{"date with dashes", {boas[0], boas[1], "30-04-2024 1,400000", boas[2]}, {3}},
                          Caso{"date with dots", {"30.04.2024 1,400000", boas[0], boas[1], boas[2]}, {1}},
                          Caso{"year first", {boas[0], boas[1], boas[2], "2024-04-30 1,400000"}, {4}},
                          Caso{"year first with slashes", {boas[0], "2024/04/30 1,400000", boas[1], boas[2]}, {2}},
                          // headers that begin with numbers are still headers
                          Caso{"several",
                               {"JAM", foraDaColuna, boas[0], semAno, boas[1], boas[2], impossivel, "1.2 Coeficientes de 2024",
                                "2024 - FGTS"},
                               {2, 4, 7}}}) {
        SCOPED_TRACE(c.Nome);
        Script({"delete from TINDICES_VALORES"});
        std::string texto;
        for (const std::string& l : c.Linhas) texto += l + "\r\n";
        const std::string arquivo = ArquivoInd(texto);
        std::unique_ptr<TImportacaoIndicesJAMDBMGR> m(TImportacaoIndicesJAMDBMGR::CreateMgr(nullptr));
        m->SetCodigoIndice(3);
        m->SetArquivoTexto(arquivo);
        m->Execute();
        std::vector<std::string> listadas;
        for (int n : c.Ruins) listadas.push_back("Linha " + IntToStr(n) + ": índice não importado, não foi possível ler a linha.");
        EXPECT_EQ(Listadas(*m), listadas);
        EXPECT_EQ(UltimoDialogo(), "Importação finalizada! 3 índices importados. " +
                                       (c.Ruins.size() == 1 ? "A linha " + IntToStr(c.Ruins[0]) + " do arquivo " + arquivo +
                                                                  " não pôde ser lida e não foi importada!"
                                                            : "As linhas 2, 4 e 7 do arquivo " + arquivo +
                                                                  " não puderam ser lidas e não foram importadas!"));
        EXPECT_EQ(DialogosRegistrados().back().Tipo, mtWarning);
        EXPECT_DOUBLE_EQ(Valor(3, 202401), 1.1);
        EXPECT_DOUBLE_EQ(Valor(3, 202402), 1.2);
        EXPECT_DOUBLE_EQ(Valor(3, 202403), 1.3);
        EXPECT_EQ(Conta(), 3) << "April is not written";
    }
}

// A file that gives nothing to read is refused by both imports, naming it, and writes nothing.
TEST_F(IndicesTest, FilesWithoutAReadableLineAreRefused) {
    std::string binario;
    for (int i = 0; i < 4 * 256; ++i) binario += char(i % 256);
    struct Caso {
        const char* Nome;
        std::string Texto;
    };
    for (const Caso& c : {Caso{"vazio", ""}, Caso{"binário", binario}, Caso{"uma linha enorme", std::string(300000, '9')},
                          Caso{"só brancos", "\r\n   \r\n"}}) {
        SCOPED_TRACE(c.Nome);
        const std::string arquivo = ArquivoInd(c.Texto);
        const std::string recusa = "Nenhuma linha do arquivo " + arquivo + " pôde ser lida; nenhum índice foi importado!";
        std::unique_ptr<TImportacaoIndicesJAMDBMGR> jam(TImportacaoIndicesJAMDBMGR::CreateMgr(nullptr));
        jam->SetCodigoIndice(3);
        jam->SetArquivoTexto(arquivo);
        jam->Execute();
        EXPECT_EQ(UltimoDialogo(), recusa);
        std::unique_ptr<TImportacaoIndiceSelicMGR> selic(TImportacaoIndiceSelicMGR::CreateMgr(nullptr));
        selic->SetCodigoIndice(4);
        selic->SetArquivoTexto(arquivo);
        selic->Execute();
        EXPECT_EQ(UltimoDialogo(), recusa);
        EXPECT_EQ(Listadas(*jam), std::vector<std::string>{});
        EXPECT_EQ(Listadas(*selic), std::vector<std::string>{});
        EXPECT_EQ(Conta(), 0);
    }
}

TEST_F(IndicesTest, SelicWalksBackFromTheLastMonth) {
    // three factors Jan, Feb, Mar: one value, 0.005, at March; the running month then February
    const std::vector<std::string> tres = {LinhaSelic("21", "202401", "2,005"), LinhaSelic("21", "202402", "2"),
                                           LinhaSelic("21", "202403", "1")};
    const auto v = TImportacaoIndiceSelicMGR::LeLinhasSelic(tres, [](int) { return false; });
    ASSERT_EQ(v.size(), 1u);
    EXPECT_EQ(v[0].Referencia, 202403);
    EXPECT_EQ(v[0].Valor, "0.005");

    Script({"insert into TINDICES_VALORES (BDCODIND, BDREFIND, BDVALIND) values (4, 202402, 7)"});
    std::unique_ptr<TImportacaoIndiceSelicMGR> m(TImportacaoIndiceSelicMGR::CreateMgr(nullptr));
    m->SetCodigoIndice(4);
    // two month-13 lines dropped; a header (type 20) and a type-22 line; the walk: 202403 is 1,
    // 202402 is 2, then 202401 (2.005 -> value at 202403), 202312 (2.010 -> value at 202402, kept)
    m->SetArquivoTexto(ArquivoInd(LinhaSelic("20", "202312", "0") + "\r\n" + LinhaSelic("22", "202312", "5") + "\r\n" +
                                  LinhaSelic("21", "202312", "2,010") + "\r\n" + LinhaSelic("21", "202313", "9") + "\r\n" +
                                  LinhaSelic("21", "202313", "9") + "\r\n" + LinhaSelic("21", "202401", "2,005") + "\r\n" +
                                  LinhaSelic("21", "202402", "2") + "\r\n" + LinhaSelic("21", "202403", "1") + "\r\n"));
    m->Execute();
    EXPECT_EQ(UltimoDialogo(), "Importação realizada com sucesso! 1 índice importado.");
    EXPECT_NEAR(Valor(4, 202403), 0.005, 1e-12);
    EXPECT_DOUBLE_EQ(Valor(4, 202402), 7) << "an existing reference keeps its value";
    EXPECT_EQ(Conta(), 2);

    // a factor line that cannot be read (a letter in the factor, cut short, month 14) anywhere in the
    // file, a line of another type too short to hold its month, or a line of no known type: each
    // value depends on the lines next to it, so the whole file is refused naming its lines, and
    // nothing is written
    Script({"delete from TINDICES_VALORES"});
    const std::vector<std::string> boas = {LinhaSelic("21", "202312", "2,010"), LinhaSelic("21", "202401", "2,005"),
                                           LinhaSelic("21", "202402", "2"), LinhaSelic("21", "202403", "1")};
    std::string letra = LinhaSelic("21", "202401", "2,005");
    letra[26] = 'X';   // "0000X,00500000"
    const std::string curta = LinhaSelic("21", "202401", "2").substr(0, 30), mes14 = LinhaSelic("21", "202414", "2"),
                      outraCurta = LinhaSelic("22", "202401", "0").substr(0, 12);
    struct Caso {
        const char* Nome;
        std::vector<std::string> Linhas;
        std::vector<int> Ruins;
        std::string Recusa;
    };
    for (const Caso& c :
         {Caso{"first", {letra, boas[0], boas[1], boas[2], boas[3]}, {1}, "A linha 1 do arquivo "},
          Caso{"middle", {boas[0], boas[1], curta, boas[2], boas[3]}, {3}, "A linha 3 do arquivo "},
          Caso{"last", {boas[0], boas[1], boas[2], boas[3], mes14}, {5}, "A linha 5 do arquivo "},
          // a line of another type too short to hold the month it gives the walk
          Caso{"another type cut short", {boas[0], boas[1], outraCurta, boas[2], boas[3]}, {3}, "A linha 3 do arquivo "},
          // a value line shifted by a blank: passed over, March would get 2,017 - 2,005 = 0,012
          // where its rate is 2,012 - 2,005 = 0,007 (and February none)
          Caso{"a value line shifted by a blank",
               {LinhaSelic("21", "202312", "2,017"), " " + LinhaSelic("21", "202401", "2,012"),
                LinhaSelic("21", "202402", "2,005"), LinhaSelic("21", "202403", "2"), LinhaSelic("21", "202404", "1")},
               {2},
               "A linha 2 do arquivo "},
          Caso{"a line of no known type", {LinhaSelic("23", "202401", "0"), boas[0], boas[1], boas[2], boas[3]}, {1},
               "A linha 1 do arquivo "},
          Caso{"several", {boas[0], curta, boas[1], letra, mes14, boas[2], boas[3]}, {2, 4, 5}, "As linhas 2, 4 e 5 do arquivo "}}) {
        SCOPED_TRACE(c.Nome);
        std::string texto;
        for (const std::string& l : c.Linhas) texto += l + "\r\n";
        const std::string arquivo = ArquivoInd(texto);
        m->SetArquivoTexto(arquivo);
        m->Execute();
        EXPECT_EQ(UltimoDialogo(), c.Recusa + arquivo +
                                       (c.Ruins.size() == 1 ? " não pôde ser lida; nenhum índice foi importado!"
                                                            : " não puderam ser lidas; nenhum índice foi importado!"));
        std::vector<std::string> listadas;
        for (int n : c.Ruins) listadas.push_back("Linha " + IntToStr(n) + ": índice não importado, não foi possível ler a linha.");
        EXPECT_EQ(Listadas(*m), listadas);
        EXPECT_EQ(Conta(), 0);
    }
    // the same lines without the bad one: both values written
    std::string texto;
    for (const std::string& l : boas) texto += l + "\r\n";
    m->SetArquivoTexto(ArquivoInd(texto));
    m->Execute();
    EXPECT_EQ(UltimoDialogo(), "Importação realizada com sucesso! 2 índices importados.");
    EXPECT_EQ(Listadas(*m), std::vector<std::string>{});
    EXPECT_NEAR(Valor(4, 202403), 0.005, 1e-12);
    EXPECT_NEAR(Valor(4, 202402), 0.005, 1e-12);
    EXPECT_EQ(Conta(), 2);

    // a walk that cannot go on (a factor other than 1 met, from the end, before any factor 2: on
    // the last line or further up; a month that is not a number): the error names the line and the
    // reason, and nothing is written, not even the values before
    struct CasoPasso {
        const char* Nome;
        std::vector<std::string> Linhas;
        int Linha;
        std::string Motivo;
    };
    std::string mesLetras = LinhaSelic("22", "202401", "0");
    mesLetras.replace(16, 6, "JAN/24");
    for (const CasoPasso& c :
         {CasoPasso{"a factor last",
                    {LinhaSelic("21", "202402", "2"), LinhaSelic("21", "202403", "2,5")},
                    2,
                    "o fator 00002,50000000 não é seguido, no arquivo, do fator 00002,00000000 de que o cálculo parte"},
          CasoPasso{"a factor before any factor 2",
                    {LinhaSelic("21", "202401", "2,005"), LinhaSelic("21", "202402", "2"), LinhaSelic("21", "202403", "1,5"),
                     LinhaSelic("21", "202404", "1")},
                    3,
                    "o fator 00001,50000000 não é seguido, no arquivo, do fator 00002,00000000 de que o cálculo parte"},
          CasoPasso{"a month that is not a number",
                    {LinhaSelic("21", "202311", "2,015"), LinhaSelic("21", "202312", "2,010"), "", mesLetras,
                     LinhaSelic("21", "202401", "2,005"), LinhaSelic("21", "202402", "2"), LinhaSelic("21", "202403", "1")},
                    4,
                    "o ano e mês JAN/24 (colunas 17 a 22) não é um número"}}) {
        SCOPED_TRACE(c.Nome);
        Script({"delete from TINDICES_VALORES"});
        std::string texto;
        for (const std::string& l : c.Linhas) texto += l + "\r\n";
        const std::string arquivo = ArquivoInd(texto);
        m->SetArquivoTexto(arquivo);
        m->Execute();
        EXPECT_EQ(UltimoDialogo(), "Ocorreu um erro na leitura do arquivo! A linha " + IntToStr(c.Linha) + " do arquivo " +
                                       arquivo + " não pôde ser lida: " + c.Motivo + ". Nenhum índice foi importado!");
        EXPECT_EQ(DialogosRegistrados().back().Tipo, mtError);
        EXPECT_EQ(Listadas(*m), std::vector<std::string>{"Linha " + IntToStr(c.Linha) +
                                                         ": índice não importado, não foi possível ler a linha."});
        EXPECT_EQ(Conta(), 0);
    }
}

TEST_F(IndicesTest, DownloadPageOpensThroughTheHost) {
    std::string aberta;
    SetHookAbreURL([&](void*, const std::string& u) { aberta = u; });
    TImportacaoIndiceSelicMGR::SetHostDownload("fgts.exemplo");
    std::unique_ptr<TImportacaoIndiceSelicMGR> m(TImportacaoIndiceSelicMGR::CreateMgr(nullptr));
    m->AbreURL(nullptr);
    EXPECT_EQ(aberta, "https://fgts.exemplo/download/asp/download.asp?subCategId=631&CategId=125&subCateglayout=SEFIP/GRF&"
                      "Categlayout=FGTS");
    SetHookAbreURL(nullptr);
    TImportacaoIndiceSelicMGR::SetHostDownload("");
}

// The index importers and the company screens' managers share one HR integration base (this file
// sees both): reset through it, each runs its own Inicializa, and each has the base's status bar.
TEST(IntegracaoRHTest, ImportersAndCompanyManagersShareOneBase) {
    TImportacaoIndicesJAMDBMGR jam(nullptr);
    jam.SetArquivoTexto("coeficientes.txt");
    jam.SetCodigoIndice(3);
    TIntegracao_Empresa_Padrao_RH_MGR empresa(nullptr);
    TEdit_Codigo_Search_QEV edEmpresa;
    empresa.SetCodEmp(&edEmpresa);
    for (TIntegracao_Padrao_RH_MGR* m : {static_cast<TIntegracao_Padrao_RH_MGR*>(&jam),
                                         static_cast<TIntegracao_Padrao_RH_MGR*>(&empresa)}) {
        EXPECT_TRUE(m->Inicializa()) << m->ClassName();
        m->SetCriaBarra(nullptr, 3);
        EXPECT_NE(m->GetStatus(), nullptr) << m->ClassName();
        m->SetFinalizaBarra();
    }
    EXPECT_EQ(jam.ArquivoTexto(), "");
    EXPECT_EQ(jam.CodigoIndice(), 0);
    EXPECT_EQ(empresa.CodEmp(), nullptr);
}
