#pragma once
// Small helpers of the tests that set up data: a script run on the suite's database, the session
// competence month set for one scope, and the statements a manager runs, recorded as written.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/uObjectDAO.h"
#include "framework/uPublicas.h"

namespace ondrel::test {

// Runs the statements in one transaction; the test fails with the database's message otherwise.
inline void Script(const std::vector<std::string>& prLinhas) {
    ASSERT_EQ(TDAOFactory::Executa_Script(prLinhas), "");
}

// The competence month WP_REFERENCIA set for the scope, and the previous one back at its end.
class Competencia {
public:
    explicit Competencia(int prRef) : FSalvo(WP_REFERENCIA) { WP_REFERENCIA = prRef; }
    ~Competencia() { WP_REFERENCIA = FSalvo; }
    Competencia(const Competencia&) = delete;
    Competencia& operator=(const Competencia&) = delete;

private:
    int FSalvo;
};

// Records every statement text opened or executed while it lives.
class SQLGravado {
public:
    SQLGravado() {
        SetObservadorSQL([this](const std::string& s) { FTextos.push_back(s); });
    }
    ~SQLGravado() { SetObservadorSQL(nullptr); }
    SQLGravado(const SQLGravado&) = delete;
    SQLGravado& operator=(const SQLGravado&) = delete;
    const std::vector<std::string>& Textos() const { return FTextos; }
    // The last statement run, and forget the others.
    std::string Ultimo() {
        std::string s = FTextos.empty() ? std::string() : FTextos.back();
        FTextos.clear();
        return s;
    }
    void Limpa() { FTextos.clear(); }

private:
    std::vector<std::string> FTextos;
};

}  // namespace ondrel::test
