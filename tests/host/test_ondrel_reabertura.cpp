// A database whose `ondrel` command was killed (SIGKILL, as a job's time limit does) opens at once
// for the next run and for the library, although the command's work child lets the file go only a
// moment after its parent died; a database that a live process holds is refused with the
// command's Portuguese words, by the command and by the library.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "Processo.h"
#include "framework/FBClient.h"
#include "framework/uConexao.h"
#include "host/uHost.h"
#include "support/TestDatabase.h"

using namespace ondrel;
using namespace ondrel::test;
namespace fs = std::filesystem;

namespace {

// Whether process prPid has file prArquivo open.
bool Segura(int prPid, const std::string& prArquivo) {
    std::error_code ec;
    const fs::path alvo = fs::canonical(prArquivo, ec);
    for (fs::directory_iterator it("/proc/" + std::to_string(prPid) + "/fd", ec), fim; !ec && it != fim;
         it.increment(ec)) {
        std::error_code ec2;
        if (fs::read_symlink(it->path(), ec2) == alvo) return true;
    }
    return false;
}

// The work child of command prPid once it holds the database prBanco; 0 when the command ended
// first.
int FilhoSegurando(int prPid, const std::string& prBanco) {
    const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (std::chrono::steady_clock::now() < limite) {
        for (int f : FilhosDe(prPid))
            if (Segura(f, prBanco)) return f;
        int estado = 0;
        if (::waitpid(prPid, &estado, WNOHANG) == prPid) return 0;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return 0;
}

const std::string kEmUso = " está em uso por outro processo: o Firebird embutido abre um arquivo para um só processo.";

}  // namespace

// Twenty times: the command writing the demonstration is killed while its work child holds the
// database; at once the library opens it (the next statement of the program that ran the command)
// and the command runs again on it, both without "in use".
TEST(OndrelReabertura, AKilledCommandFreesItsDatabaseAtOnce) {
    TPastaTemp pasta("reabertura");
    fs::create_directories(pasta / "trava");
    const std::vector<std::string> trava = {"FIREBIRD_LOCK=" + (pasta / "trava")};
    int mortas = 0;
    for (int i = 1; i <= 20; ++i) {
        SCOPED_TRACE("vez " + std::to_string(i));
        const std::string db = pasta / ("banco" + std::to_string(i) + ".fdb");
        fs::copy_file(TemplatePath(), db);
        const int pid = Inicia(ONDREL_CLI, {"--demo", "--competencia", "202402", "--database", db}, trava);
        ASSERT_GT(pid, 0);
        const int filho = FilhoSegurando(pid, db);
        if (filho) {
            ++mortas;
            // the work is well under way, as a time limit finds it
            std::this_thread::sleep_for(std::chrono::milliseconds(20 * (i % 5)));
            ::kill(pid, SIGKILL);
        }
        int estado = 0;
        ::waitpid(pid, &estado, 0);
        try {
            TFBConnection c(HostConnectionParams(db));
            c.Connect();
            c.Disconnect();
        } catch (const EFBError& e) {
            ADD_FAILURE() << "the library did not open the database: " << e.Message << " | " << e.EngineMessage;
        }
        const auto r = Ondrel({"--competencia", "202402", "--database", db}, "", trava);
        EXPECT_EQ(r.Codigo, 0) << r.Erros;
        EXPECT_EQ(r.Erros.find("em uso"), std::string::npos) << r.Erros;
        if (filho) EsperaFimDe(filho);
        fs::remove(db);
    }
    EXPECT_GE(mortas, 10) << "the command ended before it could be killed too often";
}

// A database held by a live process (the command's work child, stopped): the library and the
// command refuse it, after their short wait, with the command's words, and so does the library's
// opening of a host's database; nothing waits for ever.
TEST(OndrelReabertura, ADatabaseALiveProcessHoldsIsRefusedInPortuguese) {
    TPastaTemp pasta("emuso");
    fs::create_directories(pasta / "trava");
    const std::vector<std::string> trava = {"FIREBIRD_LOCK=" + (pasta / "trava")};
    const std::string db = pasta / "banco.fdb";
    fs::copy_file(TemplatePath(), db);
    const int pid = Inicia(ONDREL_CLI, {"--demo", "--competencia", "202402", "--database", db}, trava);
    ASSERT_GT(pid, 0);
    const int filho = FilhoSegurando(pid, db);
    ASSERT_GT(filho, 0) << "the command ended before its work could be stopped";
    ::kill(filho, SIGSTOP);
    const auto inicio = std::chrono::steady_clock::now();
    try {
        TFBConnection c(HostConnectionParams(db));
        c.Connect();
        ADD_FAILURE() << "a database held by another process was opened";
    } catch (const EFBError& e) {
        EXPECT_TRUE(e.InUseByAnotherProcess()) << e.EngineMessage;
        EXPECT_EQ(e.Message.rfind("O banco de dados " + db + kEmUso, 0), 0u) << e.Message;
        EXPECT_NE(e.EngineMessage.find("already opened"), std::string::npos) << e.EngineMessage;
    }
    // The library's opening of a host's database: the same words, nothing of the engine's, and
    // no data module left over it.
    try {
        OpenHostDatabase(db);
        ADD_FAILURE() << "the library opened a database held by another process";
    } catch (const EFBError& e) {
        EXPECT_TRUE(e.InUseByAnotherProcess()) << e.EngineMessage;
        EXPECT_EQ(e.Message.rfind("O banco de dados " + db + kEmUso, 0), 0u) << e.Message;
        EXPECT_EQ(e.Message.find("already opened"), std::string::npos) << e.Message;
        EXPECT_NE(e.EngineMessage.find("already opened"), std::string::npos) << e.EngineMessage;
    }
    EXPECT_TRUE(DataModuleNames().empty());
    // The command as another program of the machine would run it, with a lock folder of its own: one
    // that shared the stopped holder's lock folder would wait on the holder's lock table, which a
    // stopped process never answers.
    const auto r = Ondrel({"--competencia", "202402", "--database", db});
    EXPECT_NE(r.Codigo, 0);
    EXPECT_NE(r.Erros.find("O banco de dados " + db + kEmUso), std::string::npos) << r.Erros;
    EXPECT_LT(std::chrono::steady_clock::now() - inicio, std::chrono::seconds(60));
    ::kill(pid, SIGKILL);
    ::kill(filho, SIGCONT);
    int estado = 0;
    ::waitpid(pid, &estado, 0);
    EsperaFimDe(filho);
}
