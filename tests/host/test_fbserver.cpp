// The private Firebird server of the remote tests lives no longer than the process that
// started it, even when that process is killed and never stops it.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "Processo.h"
#include "framework/FBClient.h"
#include "support/EmpresasMes.h"
#include "support/ServidorFirebird.h"

using namespace ondrel;
using namespace ondrel::test;
namespace fs = std::filesystem;

namespace {

// Gone: no such process, or a zombie that nobody has reaped yet.
bool ProcessoTerminou(int prPid) {
    if (::kill(prPid, 0) != 0) return true;
    std::ifstream st("/proc/" + std::to_string(prPid) + "/stat");
    std::string linha;
    std::getline(st, linha);
    size_t p = linha.rfind(") ");
    return p != std::string::npos && linha.compare(p + 2, 1, "Z") == 0;
}

template <class F>
bool Espera(F prCondicao, int prSegundos) {
    auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(prSegundos);
    while (!prCondicao()) {
        if (std::chrono::steady_clock::now() > limite) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return true;
}

}  // namespace

TEST(TestServer, EndsWithTheProcessThatStartedIt) {
    TPastaTemp pasta("fbsrv");
    std::string dir = pasta / "servidor";
    std::string senha = pasta / "senha";
    // The owner starts the server the way the remote test does, then just lives on (exec keeps
    // its pid) until it is killed.
    std::string script = "bash " + CitaShell(std::string(ONDREL_SCRIPTS_DIR) + "/fbserver.sh") + " start " +
                         CitaShell(dir) + " 0 $$ > " + CitaShell(senha) + " && exec sleep 120";
    int dono = Inicia("/bin/bash", {"-c", script});
    ASSERT_TRUE(Espera([&] { return !LeArquivo(senha).empty(); }, 30)) << "the server did not start";
    int servidor = std::stoi(LeArquivo(dir + "/server.pid"));
    ASSERT_FALSE(ProcessoTerminou(servidor));

    ::kill(dono, SIGKILL);
    int st = 0;
    ::waitpid(dono, &st, 0);
    // Generous bounds: the watcher polls twice a second and gives the server five seconds to stop
    // on TERM, and a machine under full load stretches both.
    EXPECT_TRUE(Espera([&] { return ProcessoTerminou(servidor); }, 45)) << "the server outlived its owner";
    EXPECT_TRUE(Espera([&] { return !fs::exists(dir); }, 45)) << "the server's folder stayed";
    if (!ProcessoTerminou(servidor)) ::kill(servidor, SIGKILL);
}

// The command on a server: a database created there with forced writes, under a folder named
// with accents, then opened and calculated.
TEST(TestServer, CommandCreatesAndOpensADatabaseUnderAnAccentedFolder) {
    TPastaTemp pasta("fbsrvcmd");
    std::string dir = pasta / "servidor";
    TServidorFirebird servidor(dir);
    ONDREL_EXIGE_SERVIDOR(servidor);
    const int porta = servidor.Porta;
    const std::string senha = servidor.Senha;

    fs::create_directories(dir + "/Folha de pagamento/ação");
    const std::string banco = "127.0.0.1/" + std::to_string(porta) + ":" + dir + "/Folha de pagamento/ação/rh çã.fdb";
    const std::vector<std::string> ambiente = {"ONDREL_DB_PASSWORD=" + senha};
    auto r = Ondrel({"--create", "--demo", "--database", banco, "--competencia", "202403"}, "", ambiente);
    EXPECT_EQ(r.Codigo, 0) << r.Erros;
    EXPECT_EQ(r.Saida.rfind("Banco de dados: " + banco + " (criado agora)\n", 0), 0u) << r.Saida;
    r = Ondrel({"--database", banco, "--competencia", "202403"}, "", ambiente);
    EXPECT_EQ(r.Codigo, 0) << r.Erros;
    EXPECT_NE(r.Saida.find("\nTotal da empresa 1: 4 colaboradores  Proventos 17.634,08  Descontos 3.035,44  Líquido "
                           "14.598,64\n"),
              std::string::npos)
        << r.Saida;
    EXPECT_TRUE(fs::exists(dir + "/Folha de pagamento/ação/rh çã.fdb"));

    TFBConnection c({banco, "SYSDBA", senha, ""});
    EXPECT_EQ(c.QueryValue("select MON$FORCED_WRITES from MON$DATABASE").AsInteger(), 1);
    c.Disconnect();
    // A second creation is refused by the server, and the database stays as it was.
    r = Ondrel({"--create", "--database", banco}, "", ambiente);
    EXPECT_EQ(r.Codigo, 1);
    EXPECT_EQ(Ondrel({"--database", banco}, "", ambiente).Codigo, 0);
}

// The month split over several workers on a server, each with its own attachment: the command
// prints the same, byte for byte, as with one worker, for the demonstration company and for a
// company with absences, leaves, terminations and transfers in the month.
TEST(TestServer, MonthOverSeveralWorkersPrintsTheSameAsOne) {
    TPastaTemp pasta("fbsrvproc");
    std::string dir = pasta / "servidor";
    TServidorFirebird servidor(dir);
    ONDREL_EXIGE_SERVIDOR(servidor);
    const int porta = servidor.Porta;
    const std::string senha = servidor.Senha;

    const std::string banco = "127.0.0.1/" + std::to_string(porta) + ":" + dir + "/mes.fdb";
    const std::vector<std::string> ambiente = {"ONDREL_DB_PASSWORD=" + senha};
    auto r = Ondrel({"--create", "--demo", "--database", banco, "--competencia", "202403", "--processos", "1"}, "",
                    ambiente);
    ASSERT_EQ(r.Codigo, 0) << r.Erros;
    {
        TFBConnection c({banco, "SYSDBA", senha, ""});
        ASSERT_EQ(c.RunScript(EmpresasMes()), "");
    }
    for (const char* empresa : {"1", "2"}) {
        SCOPED_TRACE(std::string("empresa ") + empresa);
        auto Mes = [&](const char* prProcessos) {
            return Ondrel({"--database", banco, "--competencia", "202403", "--empresa", empresa, "--processos",
                           prProcessos},
                          "", ambiente);
        };
        const auto um = Mes("1");
        ASSERT_EQ(um.Codigo, 0) << um.Erros;
        EXPECT_NE(um.Saida.find(std::string("\nTotal da empresa ") + empresa + ": "), std::string::npos) << um.Saida;
        const auto tres = Mes("3");
        EXPECT_EQ(tres.Codigo, 0) << tres.Erros;
        EXPECT_EQ(tres.Saida, um.Saida);
    }
}
