#pragma once
// A private Firebird server on loopback for one test (scripts/fbserver.sh): its own folder,
// configuration, lock folder and security database made by the engine with a SYSDBA password of
// its own, so it starts for any user. It ends with the object, or with the process that made it
// when that process is killed. Where it cannot start, Senha is empty and Motivo says why, and the
// test is skipped with that reason (ONDREL_PULA_SEM_SERVIDOR).
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include <unistd.h>

#include "support/BuildPaths.h"

namespace ondrel::test {

class TServidorFirebird {
public:
    std::string Pasta, Senha, Motivo;

    // prPasta: a folder of the test that the server makes and removes; prPorta: a free port.
    TServidorFirebird(const std::string& prPasta, int prPorta) : Pasta(prPasta) {
        const std::string erros = Pasta + ".erros";
        const std::string cmd = "bash " + std::string(ONDREL_SCRIPTS_DIR) + "/fbserver.sh start '" + Pasta + "' " +
                                std::to_string(prPorta) + " " + std::to_string(::getpid()) + " 2>'" + erros + "'";
        FILE* p = ::popen(cmd.c_str(), "r");
        if (!p) {
            Motivo = "fbserver.sh was not started";
            return;
        }
        char buf[128] = {0};
        std::string senha = std::fgets(buf, sizeof buf, p) ? buf : "";
        const int st = ::pclose(p);
        std::ifstream f(erros);
        Motivo = std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
        std::remove(erros.c_str());
        while (!senha.empty() && (senha.back() == '\n' || senha.back() == '\r')) senha.pop_back();
        if (st != 0 || senha.empty()) {
            Motivo = "the test Firebird server did not start: " + (Motivo.empty() ? std::string("no reason given") : Motivo);
            return;
        }
        Senha = senha;
        Motivo.clear();
    }
    ~TServidorFirebird() {
        if (!Senha.empty())
            (void)std::system(("bash " + std::string(ONDREL_SCRIPTS_DIR) + "/fbserver.sh stop '" + Pasta + "'").c_str());
    }
    TServidorFirebird(const TServidorFirebird&) = delete;
    TServidorFirebird& operator=(const TServidorFirebird&) = delete;
};

}  // namespace ondrel::test

// Skips the test, with the reason, when its server could not start.
#define ONDREL_PULA_SEM_SERVIDOR(servidor) \
    if ((servidor).Senha.empty()) GTEST_SKIP() << (servidor).Motivo
