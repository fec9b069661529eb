// The one way files for someone else are written: whole or absent on a full disk, each failure
// named, a device written in place, a link followed, the permissions of the file replaced kept.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "framework/Classes.h"
#include "framework/DBClient.h"
#include "framework/uGravacaoArquivo.h"
#include "support/ArquivoTemporario.h"
#include "support/GravacaoInteira.h"

using namespace ondrel;
using namespace ondrel::test;
namespace fs = std::filesystem;

namespace {

std::string Falha(const std::function<void()>& prGrava) {
    try {
        prGrava();
    } catch (const Exception& e) {
        return e.Message;
    }
    return std::string();
}

TEST(GravacaoArquivo, FrameworkWritersLeaveTheWholeFileOrNone) {
    std::string conteudo;
    for (int i = 0; i < 300; ++i) conteudo += "linha " + std::to_string(i) + " de um arquivo para o banco\r\n";
    TStringList linhas;
    for (int i = 0; i < 300; ++i) linhas.Add("linha " + std::to_string(i) + " de um arquivo para o banco");
    TClientDataSet cds;
    cds.AddFieldDef("BDNOME", ftString, 60);
    cds.CreateDataSet();
    for (int i = 0; i < 200; ++i) {
        cds.Append();
        cds.FieldByName("BDNOME").SetAsString(std::string(40, char('a' + i % 26)));
        cds.Post();
    }
    const std::vector<TEscritorArquivo> escritores = {
        {"GravaArquivoInteiro", "saida.txt",
         [&](const std::string& p) { return Falha([&] { GravaArquivoInteiro(p + "/saida.txt", conteudo); }); }},
        {"TStringList::SaveToFile", "lista/saida.txt",
         [&](const std::string& p) {
             fs::create_directories(p + "/lista");
             return Falha([&] { linhas.SaveToFile(p + "/lista/saida.txt"); });
         }},
        {"TClientDataSet::SaveToFile", "dados.cds",
         [&](const std::string& p) { return Falha([&] { cds.SaveToFile(p + "/dados.cds"); }); }},
    };
    std::string pulado;
    const std::string primeiro = ConfereArquivoInteiro(escritores[0], &pulado);
    if (!pulado.empty()) GTEST_SKIP() << pulado;
    EXPECT_EQ(primeiro, conteudo);
    EXPECT_EQ(ConfereArquivoInteiro(escritores[1]), conteudo);
    TClientDataSet lido;
    const std::string dados = ConfereArquivoInteiro(escritores[2]);
    ASSERT_FALSE(dados.empty());
    const std::string copia = ArquivoTemporario("dados-lidos.cds");
    GravaArquivoInteiro(copia, dados);
    lido.LoadFromFile(copia);
    EXPECT_EQ(lido.RecordCount(), 200);
}

// Each failure says what failed, in its own words; the earlier file stays.
TEST(GravacaoArquivo, EachFailureIsNamed) {
    TDiscoPequeno disco(ArquivoTemporario("motivos"), 4);
    if (!disco.Montado()) GTEST_SKIP() << disco.Motivo();
    const std::string pasta = disco.Pasta();
    const std::string anterior = pasta + "/anterior.txt";
    GravaArquivoInteiro(anterior, "anterior");
    GravaArquivoInteiro(pasta + "/cheio.bin", std::string(3 * 4096, 'x'));
    fs::create_directories(pasta + "/uma_pasta");
    struct TCaso {
        const char* Nome;
        std::string Arquivo;
        std::string Mensagem;
        int Erro;
        bool Criacao;
    } casos[] = {
        {"full disk", anterior,
         "Não foi possível gravar o arquivo \"" + anterior + "\": não há espaço livre no disco.", ENOSPC, false},
        {"missing folder", pasta + "/nao/existe.txt",
         "Não foi possível criar o arquivo \"" + pasta + "/nao/existe.txt\": a pasta informada não existe.", ENOENT,
         true},
        {"a folder named as the file", pasta + "/uma_pasta",
         "Não foi possível criar o arquivo \"" + pasta + "/uma_pasta\": o caminho informado é uma pasta.", EISDIR, true},
    };
    for (const TCaso& c : casos) {
        SCOPED_TRACE(c.Nome);
        try {
            GravaArquivoInteiro(c.Arquivo, std::string(2 * 4096, 'y'));
            ADD_FAILURE() << "written";
        } catch (const EStreamError& e) {
            EXPECT_EQ(e.Message, c.Mensagem);
            EXPECT_EQ(e.ErrorCode, c.Erro);
            EXPECT_EQ(dynamic_cast<const EFCreateError*>(&e) != nullptr, c.Criacao) << e.ClassName();
        }
        EXPECT_EQ(LeArquivoInteiro(anterior), "anterior");
    }
    EXPECT_TRUE(CaminhoInexistente(ENOENT));
    EXPECT_FALSE(CaminhoInexistente(ENOSPC));
    // A disk that only reads: the write is refused, not a missing path nor a full disk.
    fs::remove(pasta + "/cheio.bin");
    ASSERT_EQ(disco.SoLeitura(), 0);
    EXPECT_EQ(Falha([&] { GravaArquivoInteiro(anterior, "novo"); }),
              "Não foi possível criar o arquivo \"" + anterior + "\": a gravação foi recusada (o disco só permite "
              "leitura).");
    EXPECT_EQ(LeArquivoInteiro(anterior), "anterior");
    EXPECT_EQ(ArquivosSob(pasta), (std::set<std::string>{"anterior.txt"}));
}

// A device is written in place, never replaced; a link is followed and stays a link; a file
// replaced keeps its permissions.
TEST(GravacaoArquivo, DevicesLinksAndPermissionsKept) {
    GravaArquivoInteiro("/dev/null", "descartado");
    struct stat st {};
    ASSERT_EQ(::stat("/dev/null", &st), 0);
    EXPECT_TRUE(S_ISCHR(st.st_mode));

    const std::string pasta = ArquivoTemporario("links");
    fs::create_directories(pasta + "/real");
    const std::string real = pasta + "/real/alvo.txt", link = pasta + "/link.txt";
    GravaArquivoInteiro(real, "antes");
    ::chmod(real.c_str(), 0640);
    fs::create_symlink(real, link);
    GravaArquivoInteiro(link, "depois");
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(LeArquivoInteiro(real), "depois");
    ASSERT_EQ(::stat(real.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    EXPECT_EQ(ArquivosSob(pasta + "/real"), (std::set<std::string>{"alvo.txt"}));
}

}  // namespace
