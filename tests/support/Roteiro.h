#pragma once
// Small helpers of the tests that set up data: a script run on the suite's database, the session
// competence month set for one scope, and the statements a manager runs, recorded as written.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "framework/uObjectDAO.h"
#include "framework/uPublicas.h"

namespace ondrel::test {

// Runs the statements in one transaction; the test fails with the database's message otherwise.
inline void Script(const std::vector<std::string>& prLinhas) {
    ASSERT_EQ(TDAOFactory::Executa_Script(prLinhas), "");
}

// Drops a table (or procedure, view) and, before it, every view, procedure, function and trigger
// that reads it, transitively: for a test that needs the database to fail on a missing object.
inline void RemoveComDependentes(const std::string& prNome) {
    std::vector<std::string> wDrops;
    std::set<std::string> wVistos;
    std::function<void(const std::string&, int)> visita = [&](const std::string& nome, int tipo) {
        if (!wVistos.insert(nome).second) return;
        std::vector<std::pair<std::string, int>> wDependentes;
        {
            TSQLMGRDoPool q;
            q->CommandText("select distinct trim(RDB$DEPENDENT_NAME) as NOME, RDB$DEPENDENT_TYPE as TIPO from "
                           "RDB$DEPENDENCIES where RDB$DEPENDED_ON_NAME = " + QuotedStr(nome),
                           0);
            for (q->First(); !q->Eof(); q->Next())
                wDependentes.emplace_back(q->FieldByName("NOME").AsString(), q->FieldByName("TIPO").AsInteger());
        }
        for (const auto& [n, t] : wDependentes)
            if (n != nome) visita(n, t);
        switch (tipo) {
            case 0: wDrops.push_back("drop table " + nome); break;
            case 1: wDrops.push_back("drop view " + nome); break;
            case 2: wDrops.push_back("drop trigger " + nome); break;
            case 5: wDrops.push_back("drop procedure " + nome); break;
            case 15: wDrops.push_back("drop function " + nome); break;
            default: break;
        }
    };
    int wTipo = 0;
    {
        TSQLMGRDoPool q;
        q->CommandText("select count(*) as N from RDB$PROCEDURES where RDB$PROCEDURE_NAME = " + QuotedStr(prNome), 0);
        if (q->FieldByName("N").AsInteger() > 0) wTipo = 5;
    }
    visita(prNome, wTipo);
    for (const std::string& d : wDrops) {
        const std::string erro = TDAOFactory::Executa_Script(std::vector<std::string>{d});
        if (!erro.empty()) FAIL() << d << ": " << erro;
    }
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
