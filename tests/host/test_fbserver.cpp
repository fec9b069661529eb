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
    const int porta = 30900 + ::getpid() % 500;
    // The owner starts the server the way the remote test does, then just lives on (exec keeps
    // its pid) until it is killed.
    std::string script = std::string("bash ") + ONDREL_SCRIPTS_DIR + "/fbserver.sh start " + dir + " " +
                         std::to_string(porta) + " $$ > " + senha + " && exec sleep 120";
    int dono = Inicia("/bin/bash", {"-c", script});
    ASSERT_TRUE(Espera([&] { return !LeArquivo(senha).empty(); }, 30)) << "the server did not start";
    int servidor = std::stoi(LeArquivo(dir + "/server.pid"));
    ASSERT_FALSE(ProcessoTerminou(servidor));

    ::kill(dono, SIGKILL);
    int st = 0;
    ::waitpid(dono, &st, 0);
    EXPECT_TRUE(Espera([&] { return ProcessoTerminou(servidor); }, 15)) << "the server outlived its owner";
    EXPECT_TRUE(Espera([&] { return !fs::exists(dir); }, 15)) << "the server's folder stayed";
    if (!ProcessoTerminou(servidor)) ::kill(servidor, SIGKILL);
}
