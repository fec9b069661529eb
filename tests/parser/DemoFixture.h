#pragma once
// Suites that run on the demonstration company: each on its own database copy, with the
// demonstration written for one competence month, and the month's calculation context that keeps
// the HR parser as its own.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "calc/uRHCOLAB_CONTR.h"
#include "framework/uObjectDAO.h"
#include "framework/uPublicas.h"
#include "host/uDemo.h"
#include "parser/uCalculoMes.h"
#include "parser/uParserRH.h"
#include "support/TestDatabase.h"

namespace ondrel::test {

class TContextoDemoRH : public TRHCOLAB_CONTR {
public:
    using TRHCOLAB_CONTR::TRHCOLAB_CONTR;
    TParserFormulaQEV* GetParser() override { return new TParserFormulaRH(nullptr); }
};

template <int Competencia>
class DemoDbTest : public DbTest {
protected:
    static void SetUpTestSuite() {
        DbTest::SetUpTestSuite();
        WP_REFERENCIA = Competencia;
        std::FILE* nada = std::fopen("/dev/null", "w");
        const int falhas = ExecutaDemo(nada, nada, true);
        std::fclose(nada);
        ASSERT_EQ(falhas, 0);
    }
    static void TearDownTestSuite() {
        WP_REFERENCIA = 0;
        DbTest::TearDownTestSuite();
    }
};

// Every row a query answers, its columns joined by blanks: as the dataset gives them, or with
// prNumeros as numbers (null as "null"), so that 158.4 and 158.40 read alike.
inline std::vector<std::string> Linhas(const std::string& prSql, bool prNumeros = false) {
    TSQLMGRDoPool q;
    q->CommandText(prSql, 0);
    TClientDataSet& ds = *q->GetInstanceFactory();
    std::vector<std::string> r;
    for (ds.First(); !ds.Eof(); ds.Next()) {
        std::string l;
        for (int i = 0; i < ds.FieldCount(); ++i) {
            if (i) l += " ";
            if (!prNumeros) {
                l += ds.Fields(i).AsString();
            } else if (ds.Fields(i).IsNull()) {
                l += "null";
            } else {
                char b[32];
                std::snprintf(b, sizeof b, "%.10g", ds.Fields(i).AsFloat());
                l += b;
            }
        }
        r.push_back(l);
    }
    return r;
}

// The pay item prVerba of employee prCol in a calculated month; null when he has none.
inline const TVerbaMes* Verba(const TCalculoMes& prMes, int prCol, int prVerba) {
    for (const TColaboradorMes& c : prMes.Colaboradores)
        if (c.CodCol == prCol)
            for (const TVerbaMes& v : c.Verbas)
                if (v.Verba == prVerba) return &v;
    return nullptr;
}

}  // namespace ondrel::test
