// A damaged database opened by the `ondrel` command: whatever the engine makes of it, even where
// it dies by a signal while reading the file, the command ends with a message of its own and exit
// code 1; a work that a signal ends is told with the signal and what it was doing; the signals
// that stop a program still reach the work.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <thread>

#include "Processo.h"
#include "support/TestDatabase.h"

using namespace ondrel::test;
namespace fs = std::filesystem;

namespace {

// How a run of the command ended: its exit code, or the signal that ended it.
struct TFimDoComando {
    int Codigo = -1;   // -1 when a signal ended it
    int Sinal = 0;
    std::string Saida;
    std::string Erros;
};

// Runs the command with its standard output on a pipe of one page, which the test reads only after
// prDurante(pid, the pipe's reading end) has returned (with what it read of the pipe); no core
// dump is left behind.
TFimDoComando Roda(const std::vector<std::string>& prArgs, const std::string& prTrava,
                   const std::function<std::string(pid_t, int)>& prDurante = {}) {
    TPastaTemp saidas("danificado-saidas");
    const std::string err = saidas / "err";
    std::vector<std::string> textos = {ONDREL_CLI};
    textos.insert(textos.end(), prArgs.begin(), prArgs.end());
    std::vector<char*> argv;
    for (std::string& t : textos) argv.push_back(t.data());
    argv.push_back(nullptr);
    std::vector<std::string> ambiente;
    for (char** e = environ; *e; ++e)
        if (std::string(*e).rfind("FIREBIRD_LOCK=", 0) != 0) ambiente.push_back(*e);
    ambiente.push_back("FIREBIRD_LOCK=" + prTrava);
    std::vector<char*> envp;
    for (std::string& t : ambiente) envp.push_back(t.data());
    envp.push_back(nullptr);
    int tubo[2];
    if (::pipe2(tubo, O_CLOEXEC) != 0) return {};
    ::fcntl(tubo[1], F_SETPIPE_SZ, 4096);
    const pid_t pid = ::fork();
    if (pid == 0) {
        const int fe = ::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const int fi = ::open("/dev/null", O_RDONLY);
        ::dup2(fi, 0);
        ::dup2(tubo[1], 1);
        ::dup2(fe, 2);
        const rlimit semCore{0, 0};
        ::setrlimit(RLIMIT_CORE, &semCore);
        ::execve(argv[0], argv.data(), envp.data());
        ::_exit(127);
    }
    ::close(tubo[1]);
    TFimDoComando r;
    if (prDurante) r.Saida = prDurante(pid, tubo[0]);
    char buf[4096];
    for (ssize_t n; (n = ::read(tubo[0], buf, sizeof buf)) != 0;)
        if (n > 0) r.Saida.append(buf, size_t(n));
        else if (errno != EINTR) break;
    ::close(tubo[0]);
    int st = 0;
    ::waitpid(pid, &st, 0);
    if (WIFEXITED(st)) r.Codigo = WEXITSTATUS(st);
    if (WIFSIGNALED(st)) r.Sinal = WTERMSIG(st);
    r.Erros = LeArquivo(err);
    return r;
}

// Reads the command's output until it has listed the tables' header: the work then lists the tables
// (reads the database), and waits to write once the pipe is full (the list is larger than the
// pipe). Answers what it read; empty when the command ended first.
std::string LeAteAListaDeTabelas(int prTubo) {
    std::string lido;
    char buf[512];
    while (lido.find("tabelas e visões:\n") == std::string::npos) {
        const ssize_t n = ::read(prTubo, buf, sizeof buf);
        if (n == 0) return "";
        if (n > 0) lido.append(buf, size_t(n));
        else if (errno != EINTR) return "";
    }
    return lido;
}

// What the command tells of a work that a signal ended while it read the database (or, with
// prAtividade, while it did something else with it); for a fault's signal, with its possible causes.
std::string MensagemDeFalha(const std::string& prBanco, const std::string& prSinal,
                            const std::string& prAtividade = "enquanto lia o banco de dados ", bool prFalha = true) {
    return "ondrel: O processo de trabalho parou com o sinal " + prSinal + " " + prAtividade + prBanco +
           "; nada foi gravado no banco de dados." +
           (prFalha ? " A causa pode ser uma falha do programa ou um dano no arquivo: verifique o banco de dados com "
                      "\"gfix -v -full " + prBanco + "\"."
                    : "") +
           "\n";
}

class OndrelDamagedDatabase : public ::testing::Test {
protected:
    // The demonstration database the damaged copies are made from.
    static void SetUpTestSuite() {
        Pasta = new TPastaTemp("danificado");
        Demo = *Pasta / "demo.fdb";
        fs::copy_file(TemplatePath(), Demo);
        fs::create_directories(*Pasta / "trava");
        auto r = Roda({"--demo", "--database", Demo, "--competencia", "202403"}, *Pasta / "trava");
        ASSERT_EQ(r.Codigo, 0) << r.Erros;
    }
    static void TearDownTestSuite() {
        delete Pasta;
        Pasta = nullptr;
    }
    // A copy of the demonstration with prBlocos blocks of 4 KB overwritten with noise at random
    // places, from prSemente; its own engine lock folder, as a process that dies leaves its locks.
    static std::string CopiaDanificada(unsigned prSemente, std::string& prTrava) {
        const std::string db = *Pasta / ("copia" + std::to_string(prSemente) + ".fdb");
        fs::copy_file(Demo, db, fs::copy_options::overwrite_existing);
        prTrava = *Pasta / ("trava" + std::to_string(prSemente));
        fs::create_directories(prTrava);
        std::fstream f(db, std::ios::in | std::ios::out | std::ios::binary);
        const size_t blocos = fs::file_size(db) / 4096;
        std::mt19937 gerador(prSemente);
        std::string bloco(4096, '\0');
        for (int i = 0; i < 60; ++i) {
            const size_t n = gerador() % blocos;
            for (char& c : bloco) c = char(gerador());
            f.seekp(std::streamoff(n * 4096));
            f.write(bloco.data(), std::streamsize(bloco.size()));
        }
        return db;
    }
    static TPastaTemp* Pasta;
    static std::string Demo;
};
TPastaTemp* OndrelDamagedDatabase::Pasta = nullptr;
std::string OndrelDamagedDatabase::Demo;

}  // namespace

// Copies damaged at random (60 blocks of 4 KB) are opened by the command: each run ends with a
// message of the command and exit code 1, never with the command dying by a signal. Where the
// engine died while reading the file, the message names the signal and what the work was doing,
// and advises checking the file with gfix.
TEST_F(OndrelDamagedDatabase, RandomlyDamagedCopiesEndWithTheMessageNeverACrash) {
    int porSinal = 0;
    for (unsigned semente = 4; semente <= 15; ++semente) {
        SCOPED_TRACE("semente " + std::to_string(semente));
        std::string trava;
        const std::string db = CopiaDanificada(semente, trava);
        auto r = Roda({"--database", db, "--competencia", "202403"}, trava);
        EXPECT_EQ(r.Sinal, 0) << r.Erros;
        EXPECT_EQ(r.Codigo, 1) << r.Erros;
        // The command's own message (the engine's text may span lines).
        EXPECT_NE(r.Erros.find("ondrel: "), std::string::npos) << r.Erros;
        EXPECT_TRUE(r.Erros.ends_with("\n")) << r.Erros;
        if (r.Erros.find("O processo de trabalho parou com o sinal") != std::string::npos) {
            ++porSinal;
            bool conhecida = false;
            for (const char* sinal : {"11 (SIGSEGV, falha de segmentação)", "6 (SIGABRT, abortado)"})
                for (const char* atividade :
                     {"enquanto lia o banco de dados ", "enquanto calculava a competência 03/2024 com o banco de dados "})
                    conhecida = conhecida || r.Erros.ends_with(MensagemDeFalha(db, sinal, atividade));
            EXPECT_TRUE(conhecida) << r.Erros;
        }
        fs::remove(db);
        fs::remove_all(trava);
    }
    std::printf("cópias em que o processo de trabalho morreu por um sinal: %d de 12\n", porSinal);
}

// The process that reads the database of a healthy copy dies by a signal (sent here while it waits
// to write the list of the tables): the command names the signal and what the work was doing, for
// a fault's signal advises checking the file with gfix without calling it damaged, and ends with
// exit code 1. A signal that stops a program, sent to the command, reaches the work: the command ends
// with the stop's exit code and never calls the database damaged.
TEST_F(OndrelDamagedDatabase, WorkDyingBySignalIsToldAndStopSignalsReachTheWork) {
    struct Caso {
        int Sinal;
        bool AoTrabalho;        // sent to the process that reads the database, else to the command
        const char* Mensagem;   // the signal as the message names it
    };
    const Caso casos[] = {{SIGSEGV, true, "11 (SIGSEGV, falha de segmentação)"},
                          {SIGABRT, true, "6 (SIGABRT, abortado)"},
                          {SIGKILL, true, "9 (SIGKILL, encerrado à força)"},
                          {SIGUSR1, true, "10 (SIGUSR1)"},
                          {SIGTERM, false, "15 (SIGTERM, pedido de término)"},
                          {SIGINT, false, "2 (SIGINT, interrupção)"}};
    for (const Caso& c : casos) {
        const std::string nome = sigabbrev_np(c.Sinal);
        SCOPED_TRACE(nome + (c.AoTrabalho ? " ao trabalho" : " ao comando"));
        const std::string db = *Pasta / "inteiro.fdb";
        fs::copy_file(Demo, db, fs::copy_options::overwrite_existing);
        const std::string trava = *Pasta / ("trava-" + nome);
        fs::create_directories(trava);
        std::vector<pid_t> trabalho;
        bool escreveu = false;
        auto r = Roda({"--database", db, "--competencia", "202403", "--tabelas"}, trava, [&](pid_t prPid, int prTubo) {
            std::string lido = LeAteAListaDeTabelas(prTubo);
            escreveu = !lido.empty();
            if (!escreveu) return lido;
            trabalho = FilhosDe(prPid);
            // (the command itself where it reads the database in its own process)
            ::kill(c.AoTrabalho && !trabalho.empty() ? trabalho.front() : prPid, c.Sinal);
            return lido;
        });
        ASSERT_TRUE(escreveu) << r.Erros;
        EXPECT_EQ(trabalho.size(), 1u) << "the command reads the database in a process of its own";
        EXPECT_EQ(r.Saida.rfind("Banco de dados: " + db + "\n", 0), 0u) << r.Saida.substr(0, 200);
        EXPECT_EQ(r.Sinal, 0);
        if (c.AoTrabalho) {
            EXPECT_EQ(r.Codigo, 1);
            EXPECT_EQ(r.Erros, MensagemDeFalha(db, c.Mensagem, "enquanto lia o banco de dados ",
                                               c.Sinal != SIGKILL && c.Sinal != SIGUSR1));
        } else {
            EXPECT_EQ(r.Codigo, 128 + c.Sinal);
            EXPECT_EQ(r.Erros, "ondrel: interrompido pelo usuário com o sinal " + std::string(c.Mensagem) +
                                   " enquanto lia o banco de dados " + db + "; nada foi gravado no banco de dados.\n");
        }
        fs::remove_all(trava);
    }
}
