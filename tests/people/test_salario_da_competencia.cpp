// The salary row in force at the end of the session's competence month (VW_KRH_EMP_TCOLCON_CALCDIA):
// of the rows dated and taking effect by the month's last day, the latest date, then the latest
// effect, then the last written; one row per contract, the table's own columns.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/SysUtils.h"
#include "framework/uObjectDAO.h"
#include "framework/uPublicas.h"
#include "support/Roteiro.h"
#include "support/TestDatabase.h"

using namespace ondrel;
using ondrel::test::DbTest;
using ondrel::test::Script;

namespace {

// One salary row: employee, date, effect date ("" for none: its own date), salary, and the number
// it is written with (0: the database's next one). Rows are written in this order.
struct TLinha {
    int Col;
    const char *Data, *Efeito;
    int Salario, Seq;
};

const TLinha kHistoricos[] = {
    // 1: one row.
    {1, "2024-01-01", "", 1000, 0},
    // 2: three rows of one date; two share the latest effect: the one written last counts.
    {2, "2024-03-01", "2024-03-01", 1000, 0},
    {2, "2024-03-01", "2024-03-10", 1100, 0},
    {2, "2024-03-01", "2024-03-10", 1200, 0},
    // 3: a date whose only row takes effect the next month leaves the earlier date in force.
    {3, "2024-02-01", "", 1000, 0},
    {3, "2024-03-01", "2024-04-01", 1500, 0},
    // 4: a date after the month, taking effect inside it, does not count for the month.
    {4, "2024-02-01", "", 1000, 0},
    {4, "2024-04-10", "2024-03-01", 2000, 0},
    // 5: a row dated 20/03 taking effect on 01/03.
    {5, "2024-01-01", "", 1000, 0},
    {5, "2024-03-20", "2024-03-01", 1300, 0},
    // 6: one date, one change in force in March and one from May.
    {6, "2024-03-01", "2024-03-01", 1000, 0},
    {6, "2024-03-01", "2024-05-01", 1400, 0},
    // 7: one date and effect, numbers given out of writing order: the highest number counts.
    {7, "2024-03-01", "", 1700, 900000},
    {7, "2024-03-01", "", 1600, 800000},
    // 8: two dates written with the same number: only the latest date's row.
    {8, "2024-01-01", "", 1000, 5},
    {8, "2024-02-01", "", 1100, 5},
    // 9: nothing dated before May.
    {9, "2024-05-01", "", 1900, 0},
    // 10: a year of monthly rows, each taking effect on its own date.
    {10, "2023-05-01", "", 1001, 0}, {10, "2023-06-01", "", 1002, 0}, {10, "2023-07-01", "", 1003, 0},
    {10, "2023-08-01", "", 1004, 0}, {10, "2023-09-01", "", 1005, 0}, {10, "2023-10-01", "", 1006, 0},
    {10, "2023-11-01", "", 1007, 0}, {10, "2023-12-01", "", 1008, 0}, {10, "2024-01-01", "", 1009, 0},
    {10, "2024-02-01", "", 1010, 0}, {10, "2024-03-01", "", 1011, 0}, {10, "2024-04-01", "", 1012, 0},
};

// The view's rows for a competence ("" unset): employee -> salaries (one each when right).
std::map<int, std::vector<int>> Vigentes(const std::string& prAnoMes) {
    TComponent owner;
    std::unique_ptr<TSQLMGR> q(TSQLMGR::CreateMgr(&owner));
    q->CommandText("select rdb$set_context('USER_SESSION', 'W_ANOMES', " +
                       (prAnoMes.empty() ? std::string("null") : QuotedStr(prAnoMes)) + ") from rdb$database",
                   0);
    q->CommandText("select BDCODCOL, BDSALBASECOL from VW_KRH_EMP_TCOLCON_CALCDIA where BDCODEMP = 1 order by 1", 0);
    std::map<int, std::vector<int>> r;
    for (q->First(); !q->Eof(); q->Next())
        r[q->FieldByName("BDCODCOL").AsInteger()].push_back(int(q->FieldByName("BDSALBASECOL").AsFloat()));
    return r;
}

}  // namespace

class SalarioDaCompetenciaTest : public DbTest {
protected:
    static void SetUpTestSuite() {
        DbTest::SetUpTestSuite();
        std::vector<std::string> s = {"insert into TEMPRESAS (BDCODEMP, BDNOMEMP) values (1, 'Empresa Um')"};
        for (const TLinha& l : kHistoricos)
            s.push_back("insert into KRH_EMP_TCOLCON_CALCDIA (BDCODEMP, BDCODCOL, BDDATACOL, BDSEQCALCDIA, "
                        "BDDATAEFEITO, BDSALBASECOL, BDCONTRCOL) values (1, " + IntToStr(l.Col) + ", '" + l.Data +
                        "', " + (l.Seq ? IntToStr(l.Seq) : std::string("null")) + ", " +
                        (*l.Efeito ? "'" + std::string(l.Efeito) + "'" : std::string("null")) + ", " +
                        IntToStr(l.Salario) + ", 0)");
        // Another company's row never shows in company 1.
        s.push_back("insert into KRH_EMP_TCOLCON_CALCDIA (BDCODEMP, BDCODCOL, BDDATACOL, BDSALBASECOL) values "
                    "(2, 1, '2024-01-01', 9999)");
        Script(s);
    }
};

TEST_F(SalarioDaCompetenciaTest, OneRowPerContractByDateThenEffectThenLastWritten) {
    using M = std::map<int, std::vector<int>>;
    const struct {
        const char* AnoMes;
        M Esperado;
    } kCasos[] = {
        {"202312", {{10, {1008}}}},
        {"202402", {{1, {1000}}, {3, {1000}}, {4, {1000}}, {5, {1000}}, {8, {1100}}, {10, {1010}}}},
        {"202403",
         {{1, {1000}}, {2, {1200}}, {3, {1000}}, {4, {1000}}, {5, {1300}}, {6, {1000}}, {7, {1700}}, {8, {1100}},
          {10, {1011}}}},
        {"202404",
         {{1, {1000}}, {2, {1200}}, {3, {1500}}, {4, {2000}}, {5, {1300}}, {6, {1000}}, {7, {1700}}, {8, {1100}},
          {10, {1012}}}},
        {"202405",
         {{1, {1000}}, {2, {1200}}, {3, {1500}}, {4, {2000}}, {5, {1300}}, {6, {1400}}, {7, {1700}}, {8, {1100}},
          {9, {1900}}, {10, {1012}}}},
        // A month number above 12 reads as the year's December; no competence set: the latest.
        {"202413",
         {{1, {1000}}, {2, {1200}}, {3, {1500}}, {4, {2000}}, {5, {1300}}, {6, {1400}}, {7, {1700}}, {8, {1100}},
          {9, {1900}}, {10, {1012}}}},
        {"",
         {{1, {1000}}, {2, {1200}}, {3, {1500}}, {4, {2000}}, {5, {1300}}, {6, {1400}}, {7, {1700}}, {8, {1100}},
          {9, {1900}}, {10, {1012}}}},
        // A competence before any date (as a blank month is stored): no row, no error.
        {"0", {}},
    };
    for (const auto& c : kCasos) {
        SCOPED_TRACE(std::string("W_ANOMES ") + c.AnoMes);
        EXPECT_EQ(Vigentes(c.AnoMes), c.Esperado);
    }
}

TEST_F(SalarioDaCompetenciaTest, TheTablesOwnColumns) {
    TSQLMGRDoPool q;
    const auto Colunas = [&](const char* prTabela) {
        q->CommandText("select list(trim(RDB$FIELD_NAME), ',') L from (select RDB$FIELD_NAME from "
                       "RDB$RELATION_FIELDS where RDB$RELATION_NAME = '" + std::string(prTabela) +
                           "' order by RDB$FIELD_POSITION)",
                       0);
        return q->FieldByName("L").AsString();
    };
    EXPECT_EQ(Colunas("VW_KRH_EMP_TCOLCON_CALCDIA"), Colunas("KRH_EMP_TCOLCON_CALCDIA"));
}
