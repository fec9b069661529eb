// Statements with their literals written into the text run through a prepared form shared by
// every text that differs only in those literals. Each case states what is lifted, and runs
// both ways on a real database: the rows must be the same.
#include <gtest/gtest.h>

#include <memory>

#include "framework/FBClient.h"
#include "framework/FBLiterals.h"
#include "framework/uConexao.h"
#include "framework/uObjectDAO.h"
#include "support/TestDatabase.h"

using namespace ondrel;
using ondrel::test::DbTest;

namespace {

// Every row and column of a select, as text.
std::string Linhas(const std::string& sql) {
    TClientDataSet ds;
    GetDataModule("dmQEV").Connection().Query(sql, {}, ds);
    std::string r;
    for (ds.First(); !ds.Eof(); ds.Next()) {
        for (int i = 0; i < ds.FieldCount(); ++i) r += ds.Fields(i).AsString() + "|";
        r += "\n";
    }
    return r;
}

}  // namespace

class LiteralLifting : public DbTest {
protected:
    static void SetUpTestSuite() {
        DbTest::SetUpTestSuite();
        ASSERT_EQ(TDAOFactory::Executa_Script(std::vector<std::string>{
                      "create table TLEVANTA (BDCOD integer not null primary key, BDNOME varchar(20), "
                      "BDVALOR numeric(18,4), BDDATA date, BDQTD double precision, BDMOMENTO timestamp, BDSIGLA char(2), "
                      "BDHORA time)"}),
                  "");
        ASSERT_EQ(TDAOFactory::Executa_Script(std::vector<std::string>{
                      "insert into TLEVANTA values (1, 'Ana', 10.5, '01/10/2024', 0.12345, '01/15/2024 10:30:00', 'SP', "
                      "'08:30')",
                      "insert into TLEVANTA values (2, 'it''s', -1.25, '01/31/2024', 2, '01/31/2024 23:59:59', 'RJ', "
                      "'23:59:59.5')",
                      "insert into TLEVANTA values (3, null, 0, '02/01/2024', -3.5, null, 'S', '00:00:00')",
                      "insert into TLEVANTA values (5, '5', 1234.5678, '12/31/2023', 5, '01/01/2024', null, null)"}),
                  "");
    }
};

TEST_F(LiteralLifting, SameRowsAsTheTextAsWritten) {
    const std::string base = "select BDCOD, BDNOME, BDVALOR, BDDATA, BDQTD, BDMOMENTO, BDSIGLA, BDHORA from TLEVANTA ";
    struct Caso {
        std::string Sql;
        const char* Chave;   // nullptr: nothing is lifted
        size_t Valores;
    };
    const Caso casos[] = {
        {base + "where BDCOD = 2", "where BDCOD = ?", 1},
        {base + "where BDVALOR > -1.5 order by BDCOD", "where BDVALOR > ? order by BDCOD", 1},
        {base + "where BDVALOR >= - 1.25", "where BDVALOR >= ?", 1},
        {base + "where BDNOME = 'it''s'", "where BDNOME = ?", 1},
        {base + "where BDDATA between '01/01/2024' and '01/31/2024' order by 1", "where BDDATA between ? and ? order by 1", 2},
        {base + "where BDMOMENTO >= '01/15/2024 10:30:00' order by 1", "where BDMOMENTO >= ? order by 1", 1},
        {base + "where BDDATA = '2024-02-01'", "where BDDATA = ?", 1},
        {base + "where BDHORA = '08:30'", "where BDHORA = ?", 1},
        {base + "where BDHORA >= '8:30:00.0000' order by 1", "where BDHORA >= ? order by 1", 1},
        {base + "where BDHORA = '23:59:59.5'", "where BDHORA = ?", 1},
        {base + "where BDHORA = '00:00:00'", "where BDHORA = ?", 1},
        {base + "where BDCOD in (1, 3, 5) order by 1", "where BDCOD in (?, ?, ?) order by 1", 3},
        // The input arguments of a selectable procedure (text arguments also into a text blob).
        {"select * from SP_TFERIADOS(202001, 202412)", "from SP_TFERIADOS(?, ?)", 2},
        {"select E.BDCODEMP from KRH_SP_FERIAS_FILTRADAS('BDCODEMP = 1', 'BDCODCOL = 2', 'X') E",
         "KRH_SP_FERIAS_FILTRADAS(?, ?, ?) E", 3},
        {"select first 2 BDCOD from TLEVANTA where BDCOD >= 1 order by BDCOD",
         "select first 2 BDCOD from TLEVANTA where BDCOD >= ? order by BDCOD", 1},
        {base + "where BDQTD = 0.12345", "where BDQTD = ?", 1},
        {base + "where BDSIGLA = 'S'", "where BDSIGLA = ?", 1},
        {base + "where BDVALOR * 2 > 3 order by 1", "where BDVALOR * 2 > ? order by 1", 1},
        // Lifted, but the value would not bind as the literal reads: the text runs as written.
        {base + "where BDCOD = 1.5", "where BDCOD = ?", 1},
        {base + "where BDCOD = '2'", "where BDCOD = ?", 1},
        {base + "where BDDATA = 'today'", "where BDDATA = ?", 1},
        {base + "where BDHORA < 'now' order by 1", "where BDHORA < ? order by 1", 1},
        // Never lifted.
        {base + "where BDNOME is null", nullptr, 0},
        {base + "where 1 = 0", nullptr, 0},
        {base + "where BDNOME like 'A%'", nullptr, 0},
        {base + "where BDNOME = 'A' || 'na'", nullptr, 0},
        {"select BDCOD, 'x' as K, 7 as N from TLEVANTA where BDCOD + 1 = BDCOD + 1 order by 1", nullptr, 0},
    };
    auto& conn = GetDataModule("dmQEV").Connection();
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Sql);
        TSQLParametrizado p;
        bool levantou = LevantaLiterais(c.Sql, p);
        ASSERT_EQ(levantou, c.Chave != nullptr);
        if (c.Chave) {
            EXPECT_NE(p.Chave.find(c.Chave), std::string::npos) << p.Chave;
            EXPECT_EQ(p.Valores.size(), c.Valores);
        }
        std::string escrito;
        conn.SetLiftLiterals(false);
        try {
            escrito = Linhas(c.Sql);
        } catch (...) {
            conn.SetLiftLiterals(true);
            throw;
        }
        conn.SetLiftLiterals(true);
        EXPECT_EQ(Linhas(c.Sql), escrito);
    }
    // Values of the lifted literals.
    TSQLParametrizado p;
    ASSERT_TRUE(LevantaLiterais(base + "where BDVALOR > -1.5 and BDNOME = 'it''s' and BDCOD <> 12345678901", p));
    ASSERT_EQ(p.Valores.size(), 3u);
    EXPECT_EQ(p.Valores[0].AsCurrency(), Currency::FromRaw(-15000));
    EXPECT_EQ(p.Valores[1].AsString(), "it's");
    EXPECT_EQ(p.Valores[2].AsInt64(), 12345678901);
}

TEST_F(LiteralLifting, WritesAndErrorsKeepTheTextAsWritten) {
    TSQLMGRDoPool q;
    q->CommandText("update TLEVANTA set BDQTD = 2.5, BDNOME = 'Beto' where BDCOD = 3", 1);
    EXPECT_EQ(Linhas("select BDQTD, BDNOME from TLEVANTA where BDCOD = 3"), "2,5|Beto|\n");
    // A failure at execution (division by zero) and one at preparing (an unknown column): the
    // error carries the text as the caller wrote it.
    const std::string erros[] = {"select 1 / (BDCOD - 1) as X from TLEVANTA where BDCOD = 1",
                                 "select BDCOD from TLEVANTA where BDCOD = 1 and BDNAOEXISTE = 2"};
    for (const auto& sql : erros) {
        SCOPED_TRACE(sql);
        try {
            q->CommandText(sql);
            ADD_FAILURE() << "expected an error";
        } catch (const EFBError& e) {
            EXPECT_EQ(e.Sql, sql);
        }
    }
}

TEST_F(LiteralLifting, ManyTextsShareOnePreparedFormAndTheCacheStaysBounded) {
    auto& conn = GetDataModule("dmQEV").Connection();
    const size_t antes = conn.PreparedCount();
    for (int i = 0; i < 500; ++i) Linhas("select BDCOD from TLEVANTA where BDCOD = " + std::to_string(i));
    EXPECT_LE(conn.PreparedCount(), antes + 1);
    // Times of day too.
    const size_t antesHora = conn.PreparedCount();
    for (int i = 0; i < 60; ++i) Linhas("select BDCOD from TLEVANTA where BDHORA = '08:" + std::to_string(i) + "'");
    EXPECT_LE(conn.PreparedCount(), antesHora + 1);
    EXPECT_EQ(Linhas("select BDCOD from TLEVANTA where BDHORA = '8:30'"), "1|\n");
    // Texts that lift nothing, beyond the cache's bound: the least used go, results stay right.
    for (int i = 0; i < int(TFBConnection::kMaxStatements) + 50; ++i) {
        std::string r = Linhas("select BDCOD + " + std::to_string(i) + " from TLEVANTA where BDCOD = 2");
        ASSERT_EQ(r, std::to_string(i + 2) + "|\n");
    }
    EXPECT_LE(conn.PreparedCount(), TFBConnection::kMaxStatements);
    EXPECT_EQ(Linhas("select BDNOME from TLEVANTA where BDCOD = 2"), "it's|\n");
}

// A script of inserts that differ only in their values (the report filters write one per
// employee) runs through one prepared form; what would not bind as written runs as written, and a
// failure anywhere leaves nothing of the script.
TEST_F(LiteralLifting, ScriptsOfInsertsShareOnePreparedForm) {
    TSQLParametrizado p;
    ASSERT_TRUE(LevantaLiterais("insert into TLEVANTA (BDCOD, BDNOME) values (7, 'it''s')", p));
    EXPECT_EQ(p.Chave, "insert into TLEVANTA (BDCOD, BDNOME) values (?, ?)");
    ASSERT_TRUE(LevantaLiterais("update or insert into TLEVANTA (BDCOD, BDVALOR) values (-7, 1.5) matching (BDCOD)", p));
    EXPECT_EQ(p.Chave, "update or insert into TLEVANTA (BDCOD, BDVALOR) values (?, ?) matching (BDCOD)");
    for (const char* fixo : {"insert into TLEVANTA (BDCOD) values (1 + 2)", "insert into TLEVANTA (BDCOD) values (abs(1))"})
        EXPECT_FALSE(LevantaLiterais(fixo, p)) << fixo;

    std::vector<std::string> s;
    for (int i = 100; i < 400; ++i)
        s.push_back("insert into TLEVANTA (BDCOD, BDNOME, BDVALOR, BDDATA) values (" + std::to_string(i) + ", 'N" +
                    std::to_string(i) + "', " + std::to_string(i) + ".25, '01/" + std::to_string(10 + i % 18) +
                    "/2024');");
    // A date that only the engine reads, and a quote inside a text.
    s.push_back("insert into TLEVANTA (BDCOD, BDNOME, BDDATA) values (400, 'it''s', 'today');");
    s.push_back("COMMIT WORK;");
    ASSERT_EQ(TDAOFactory::Executa_Script(s), "");
    EXPECT_EQ(Linhas("select count(*), sum(BDVALOR) from TLEVANTA where BDCOD between 100 and 399"), "300|74925|\n");
    EXPECT_EQ(Linhas("select BDNOME, BDDATA from TLEVANTA where BDCOD = 137"), "N137|21/01/2024|\n");
    EXPECT_EQ(Linhas("select BDNOME from TLEVANTA where BDCOD = 400"), "it's|\n");

    // The last insert repeats a key: none of the script stays.
    std::vector<std::string> falha = {"insert into TLEVANTA (BDCOD, BDNOME) values (500, 'a');",
                                      "insert into TLEVANTA (BDCOD, BDNOME) values (501, 'b');",
                                      "insert into TLEVANTA (BDCOD, BDNOME) values (500, 'c');", "COMMIT WORK;"};
    EXPECT_NE(TDAOFactory::Executa_Script(falha), "");
    EXPECT_EQ(Linhas("select count(*) from TLEVANTA where BDCOD >= 500"), "0|\n");
}
