#pragma once
// A private Firebird server on loopback for one test (scripts/fbserver.sh): its own folder,
// configuration, lock folder and security database made by the engine with a SYSDBA password of
// its own, and a port the script chose free, below the kernel's ephemeral ports, on which the
// server it started (by its pid) listens; so it starts for any user, beside any other run. It
// ends with the object, or with the process that made it when that process is killed.
// Where it cannot start, Senha is empty and Motivo says why: the test fails with that reason
// (ONDREL_EXIGE_SERVIDOR), for a broken script or set-up is a fault; it is skipped only on a
// machine where the server program is not installed.
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "support/BuildPaths.h"

namespace ondrel::test {

// A word for the shell: between single quotes, each of its own quotes closed, escaped, reopened.
inline std::string CitaShell(const std::string& prTexto) {
    std::string r = "'";
    for (char c : prTexto) r += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return r + "'";
}

// The server program the script starts; without it no test server can start on this machine.
inline constexpr const char* kProgramaServidor = "/usr/sbin/firebird";

class TServidorFirebird {
public:
    std::string Pasta, Senha, Motivo;
    int Porta = 0;
    // Whether the machine lacks the server program (the only reason to skip).
    bool SemServidor = false;

    // prPasta: a folder of the test that the server makes and removes.
    explicit TServidorFirebird(const std::string& prPasta) : Pasta(prPasta) {
        struct stat st {};
        if (::stat(kProgramaServidor, &st) != 0) {
            SemServidor = true;
            Motivo = std::string("servidor Firebird não instalado (") + kProgramaServidor + ")";
            return;
        }
        const std::string erros = Pasta + ".erros";
        const std::string cmd = "bash " + CitaShell(std::string(ONDREL_SCRIPTS_DIR) + "/fbserver.sh") + " start " +
                                CitaShell(Pasta) + " 0 " + std::to_string(::getpid()) + " 2>" + CitaShell(erros);
        FILE* p = ::popen(cmd.c_str(), "r");
        if (!p) {
            Motivo = "fbserver.sh não pôde ser executado";
            return;
        }
        char buf[128] = {0};
        std::string senha = std::fgets(buf, sizeof buf, p) ? buf : "";
        const int estado = ::pclose(p);
        std::ifstream f(erros);
        Motivo = std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
        std::remove(erros.c_str());
        while (!senha.empty() && (senha.back() == '\n' || senha.back() == '\r')) senha.pop_back();
        std::ifstream fp(Pasta + "/server.port");
        fp >> Porta;
        if (estado != 0 || senha.empty() || Porta <= 0) {
            Motivo = "o servidor Firebird de teste não iniciou: " +
                     (Motivo.empty() ? std::string("sem motivo informado") : Motivo);
            if (!senha.empty()) Para();
            return;
        }
        Senha = senha;
        Motivo.clear();
    }
    ~TServidorFirebird() {
        if (!Senha.empty()) Para();
    }
    TServidorFirebird(const TServidorFirebird&) = delete;
    TServidorFirebird& operator=(const TServidorFirebird&) = delete;

private:
    void Para() {
        (void)std::system(
            ("bash " + CitaShell(std::string(ONDREL_SCRIPTS_DIR) + "/fbserver.sh") + " stop " + CitaShell(Pasta)).c_str());
    }
};

}  // namespace ondrel::test

// A test that needs its server: skipped where the machine has no server program, failed with the
// script's reason where it did not start.
#define ONDREL_EXIGE_SERVIDOR(servidor)                                       \
    do {                                                                      \
        if ((servidor).SemServidor) GTEST_SKIP() << (servidor).Motivo;        \
        if ((servidor).Senha.empty()) GTEST_FAIL() << (servidor).Motivo;      \
    } while (0)
