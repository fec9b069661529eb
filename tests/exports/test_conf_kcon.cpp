// The accounting-module configuration: the selects of the screen and of the exports, compared
// as written and run on the schema, and the delete.
#include <gtest/gtest.h>

#include <memory>

#include "exports/accounting/uConfKCONDBMGR.h"
#include "exports/accounting/uConfKCONVerbasDBMGR.h"
#include "support/Roteiro.h"
#include "support/TestDatabase.h"

using namespace ondrel;
using namespace ondrel::test;

namespace {

// Company 5 has a full configuration row and company 6 only its two codes. Both have pay-item
// rows, but company 6 uses item 999, which the fixture leaves out of the catalogue, so an inner
// and a left join give different counts.
class ConfKCONTest : public DbTest {
protected:
    void SetUp() override {
        // The deletes come first because each test runs this again and would otherwise insert the
        // same rows twice. The catalogue loses just 901 and 902, so its other items stay. The
        // pay-item inserts name no columns, so their values depend on the column order of the
        // table.
        Script({"delete from KRH_EMP_CONF_KCON", "delete from KRH_EMP_CONF_KCON_VERBAS",
                "delete from KRH_BASE_TVERBAS where BDCODVER in (901, 902)",
                "insert into KRH_BASE_TVERBAS (BDCODVER, BDDESCVER, BDCLAVER) values (901, 'Salário', '0.001.0.001')",
                "insert into KRH_BASE_TVERBAS (BDCODVER, BDDESCVER, BDCLAVER) values (902, 'INSS', '5.001.0.001')",
                "insert into KRH_EMP_CONF_KCON (BDCODEMP, BDCODKCON, BDCTALIQCOL, BDDESCCTALIQCOL) values (5, 55, 110, "
                "'Líquido')",
                "insert into KRH_EMP_CONF_KCON (BDCODEMP, BDCODKCON) values (6, 66)",
                "insert into KRH_EMP_CONF_KCON_VERBAS values (5, 902, 501, 'TRUE')",
                "insert into KRH_EMP_CONF_KCON_VERBAS values (5, 901, 0, 'TRUE')",
                "insert into KRH_EMP_CONF_KCON_VERBAS values (6, 999, 0, 'FALSE')"});
    }
    // Walks the result from First to Eof, so the cursor is left at the end. A caller that wants to
    // read fields afterwards must call First or run the select again.
    static int Linhas(TDAOFactory& prMgr) {
        int n = 0;
        for (prMgr.First(); !prMgr.Eof(); prMgr.Next()) ++n;
        return n;
    }
};

}  // namespace

// Zero is the one value here that drops the where clause. A negative code is still written into
// the query and matches no row, unlike in the grid select, where -1 reads like zero.
TEST_F(ConfKCONTest, SelectConsultaFiltersOnAnyCodeButZero) {
    struct Caso {
        int Emp;
        const char* Sql;
        int Linhas;
    };
    const Caso casos[] = {
        {0, "select * from KRH_EMP_CONF_KCON", 2},
        {-1, "select * from KRH_EMP_CONF_KCON where BDCODEMP = -1 ", 0},
        {5, "select * from KRH_EMP_CONF_KCON where BDCODEMP = 5 ", 1},
    };
    std::unique_ptr<TConfKCONMGR> m(TConfKCONMGR::CreateMgr(nullptr, false));
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.Emp);
        m->SelectConsulta(c.Emp);
        EXPECT_EQ(m->GetCommandText(), c.Sql);
        EXPECT_EQ(Linhas(*m), c.Linhas);
    }
    // Run again because the counting loop left the cursor past the last row.
    m->SelectConsulta(5);
    EXPECT_EQ(m->GetCODKCON(), 55);
    EXPECT_EQ(m->GetCTALIQCOL(), 110);
    EXPECT_EQ(m->GetDESCCTALIQCOL(), "Líquido");
    EXPECT_EQ(m->GetCTA13SAL(), 0);
    // a company without a row reads as zeros
    m->SelectConsulta(7);
    EXPECT_EQ(m->GetCODKCON(), 0);
    EXPECT_EQ(m->GetCTALIQCOL(), 0);
}

// The outer join keeps item 999 of company 6 although the catalogue has no such item. Codes 0 and
// -1 both read the rows of both companies, so the expected list is 901, 902, 999.
TEST_F(ConfKCONTest, GridFiltersOnlyPositiveCodesAndKeepsUnknownPayItems) {
    // This text ends in a blank and the parts added to it begin with one. The double blank belongs
    // to the expected query, since the comparison is exact.
    const std::string base =
        "select conf.bdcodemp, conf.bdcodver, ver.bddescver, conf.bdcodser, conf.bdsumsalser from "
        "KRH_EMP_CONF_KCON_VERBAS conf left outer join KRH_BASE_TVERBAS ver on ver.bdcodver = conf.bdcodver ";
    struct Caso {
        int Emp;
        std::string Sql;
        std::vector<int> Verbas;
    };
    const Caso casos[] = {
        {0, base + " order by conf.bdcodver ", {901, 902, 999}},
        {-1, base + " order by conf.bdcodver ", {901, 902, 999}},
        {5, base + " where conf.bdcodemp = 5 order by conf.bdcodver ", {901, 902}},
    };
    std::unique_ptr<TConfKCONVerbasMGR> m(TConfKCONVerbasMGR::CreateMgr(nullptr, false));
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.Emp);
        m->SelectConsultaGrid(c.Emp);
        EXPECT_EQ(m->GetCommandText(), c.Sql);
        std::vector<int> v;
        for (m->First(); !m->Eof(); m->Next()) {
            v.push_back(m->GetCODVER());
            // The outer join finds no description for 999, and the null field reads as an empty
            // string.
            if (m->GetCODVER() == 999) { EXPECT_EQ(m->FN("BDDESCVER").AsString(), ""); }
        }
        EXPECT_EQ(v, c.Verbas);
    }
}

// The caller's condition names a bare company column. The select upper-cases it and puts CONF. in
// front, so "bdcodemp = 5" becomes "CONF.BDCODEMP = 5". With an empty condition the where clause
// is left out altogether.
TEST_F(ConfKCONTest, FinancialSelectQualifiesTheCompanyColumnAndDropsUnknownPayItems) {
    std::unique_ptr<TConfKCONVerbasMGR> m(TConfKCONVerbasMGR::CreateMgr(nullptr, false));
    const std::string base =
        "select CONF.*, VER.BDCLAVER from KRH_EMP_CONF_KCON_VERBAS CONF join KRH_BASE_TVERBAS VER on "
        "(VER.BDCODVER = CONF.BDCODVER) ";
    m->SelectExportacaoFinanceiro("bdcodemp = 5");
    EXPECT_EQ(m->GetCommandText(), base + " where CONF.BDCODEMP = 5");
    EXPECT_EQ(Linhas(*m), 2);
    // Linhas ended at Eof, so the cursor must go back before a field is read.
    m->First();
    EXPECT_EQ(m->FN("BDCLAVER").AsString().empty(), false);
    m->SelectExportacaoFinanceiro("");
    EXPECT_EQ(m->GetCommandText(), base);
    EXPECT_EQ(Linhas(*m), 2);   // 999 is not in the catalogue
    // Adding company 6 to the list does not change the count of 2: its single row is item 999,
    // which the inner join drops.
    m->SelectExportacaoFinanceiro("BDCODEMP in (5, 6)");
    EXPECT_EQ(m->GetCommandText(), base + " where CONF.BDCODEMP IN (5, 6)");
    EXPECT_EQ(Linhas(*m), 2);
}

TEST_F(ConfKCONTest, DeleteRemovesOnlyThatCompany) {
    std::unique_ptr<TConfKCONMGR> m(TConfKCONMGR::CreateMgr(nullptr, true));
    m->DeleteConfKCON(5);
    EXPECT_EQ(m->GetCommandText(), "delete from KRH_EMP_CONF_KCON where BDCODEMP = 5");
    // Code 0 reads without a filter, so the one row left proves both that company 5 is gone and
    // that company 6 was not touched.
    m->SelectConsulta(0);
    ASSERT_EQ(Linhas(*m), 1);
    m->First();
    EXPECT_EQ(m->GetCODEMP(), 6);
}
