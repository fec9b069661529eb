// The Dynamics export log: the transaction numbers a file holds, the next number of a company by
// competence, the export number the database gives and the file kept as it was written.
#include <gtest/gtest.h>

#include <memory>

#include "exports/accounting/uKRH_BASE_TEXPDYNAMICSDBMGR.h"
#include "framework/Classes.h"
#include "support/Roteiro.h"
#include "support/TestDatabase.h"

using namespace ondrel;
using namespace ondrel::test;

namespace {

// Rows are removed after each test because the tests count the whole table: four distinct export
// numbers in one, three records in the other. A leftover row would break those counts.
class DynamicsTest : public DbTest {
protected:
    void TearDown() override { Script({"delete from KRH_BASE_TEXPDYNAMICS"}); }
    static TStringList Arquivo(const std::vector<std::string>& prLinhas) {
        TStringList l;
        for (const std::string& s : prLinhas) l.Add(s);
        return l;
    }
};

}  // namespace

// The start number comes from the first line of the file and the end number from the last line
// that begins with 10. Where the line or its digits do not serve, the number is 1: the file that
// opens with a header gives 1 to 9, although its first transaction is 5.
TEST_F(DynamicsTest, TransactionNumbersOfAFile) {
    std::unique_ptr<TKRH_BASE_TEXPDYNAMICSMGR> m(TKRH_BASE_TEXPDYNAMICSMGR::CreateMgr(nullptr, true));
    struct Caso {
        const char* Nome;
        std::vector<std::string> Linhas;
        int Inicio, Fim;
    };
    const Caso casos[] = {
        {"numbers with blanks", {"10xxxxxx 123resto", "20 detalhe", "10xxxxxx0130", "30 rodape"}, 123, 130},
        {"first line not a transaction", {"00 cabecalho", "10xxxxxx0005", "10xxxxxx0009"}, 1, 9},
        {"no transaction line", {"00 cabecalho", "20 detalhe"}, 1, 1},
        {"not a number", {"10xxxxxxABCD"}, 1, 1},
    };
    // Each case is stored under its own month, 202401 to 202404, so the query below finds exactly
    // the row just inserted.
    int ref = 202401;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.Nome);
        // The apostrophe in the path checks that the text reaches the database whole and does not
        // end the SQL literal early.
        m->InsertExportacao(1, ref, "/dados/exp'ortacao.txt", Arquivo(c.Linhas));
        TSQLMGRDoPool q;
        q->CommandText("select * from KRH_BASE_TEXPDYNAMICS where BDREFEXP = " + IntToStr(ref), 0);
        ASSERT_FALSE(q->Eof());
        EXPECT_EQ(q->FN("BDIDINICIO").AsInteger(), c.Inicio);
        EXPECT_EQ(q->FN("BDIDFINAL").AsInteger(), c.Fim);
        EXPECT_GT(q->FN("BDCODEXP").AsInteger(), 0);
        EXPECT_EQ(q->FN("BDDESTINO").AsString(), "/dados/exp'ortacao.txt");
        std::string bytes;
        // The stored file has a line break after each line, the last one included.
        for (const std::string& l : c.Linhas) bytes += l + "\r\n";
        EXPECT_EQ(q->FN("BDARQUIVO").AsString(), bytes);
        ++ref;
    }
    TSQLMGRDoPool q;
    // Four inserts with four distinct numbers: the database gave each export its own.
    q->CommandText("select count(distinct BDCODEXP) N from KRH_BASE_TEXPDYNAMICS", 0);
    EXPECT_EQ(q->FN("N").AsInteger(), 4);
}

// The next number is one above the end of the latest export at or before the asked month, within
// the same company. With none it is 1.
TEST_F(DynamicsTest, NextTransactionNumberByCompetence) {
    std::unique_ptr<TKRH_BASE_TEXPDYNAMICSMGR> m(TKRH_BASE_TEXPDYNAMICSMGR::CreateMgr(nullptr, true));
    EXPECT_EQ(m->GetNovoIDTransacao(1, 202403), 1);
    m->InsertExportacao(1, 202401, "a.txt", Arquivo({"10xxxxxx0001", "10xxxxxx0020"}));
    m->InsertExportacao(1, 202403, "b.txt", Arquivo({"10xxxxxx0021", "10xxxxxx0057"}));
    m->InsertExportacao(2, 202403, "c.txt", Arquivo({"10xxxxxx0900"}));
    struct Caso {
        int Ref, Esperado;
    };
    // March ends at 57, so March and December give 58. February sees just January's 20 and gives
    // 21, and December 2023 precedes both exports and gives 1. The 900 of company 2 does not
    // count.
    for (const Caso& c : {Caso{202403, 58}, Caso{202412, 58}, Caso{202402, 21}, Caso{202312, 1}}) {
        SCOPED_TRACE(c.Ref);
        EXPECT_EQ(m->GetNovoIDTransacao(1, c.Ref), c.Esperado);
    }
    m->SelectConsulta(2);
    EXPECT_EQ(m->RecordCount(), 1);
    // Company 0 lists the exports of both companies.
    m->SelectConsulta(0);
    EXPECT_EQ(m->RecordCount(), 3);
}
