// The selections through which the other layers load the leaves, and the procedures behind
// them, on one fixture: rules that changed in 2015, an MP 936 suspension with the professional-
// qualification grant, a transfer between companies, a final termination and a termination
// preview.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "framework/uObjectDAO.h"
#include "framework/uQevLink.h"
#include "leaves/LeavesTest.h"
#include "leaves/uSitColDBMGR.h"

using namespace ondrel;
using namespace ondrel::test;

namespace {

// The thirteenth-salary selection finds this type by its description, not by its code, so the text
// stored for type 30 and the one in the expected SQL must be the same to the letter. Both are
// built from this constant.
const std::string kBolsa = "Bolsa de qualificação profissional - Art. 476-A da CLT";

// Record counts in the tests below rest on these rows: company 1 holds 11 leaves (2, 4, 2, 1 and 2
// for employees 1 to 5) and company 2 holds one. Situacao takes company, employee, SEFIP start,
// type, own start and end; an empty end is an open leave. Types 10 and 20 have dated rules while
// 30 and 40 have none, and types 20 and 30 share group 11 but differ in BDSUSPMP. A new row here
// shifts the counts of several tests.
void Fixture() {
    Script({
        "insert into KRH_BASE_TPREPSIT (BDCODSIT, BDDESCSIT, BDGRUPOSIT, BDSUBGRUPOSIT, BDCARENSIT, BDCODVER, "
        "BDTIPOPERDESIT, BDDIASPERDEPERAQUI, BDSUSPMP) values (10, 'Auxílio doença', 1, 1, 15, 300, 1, 180, 'FALSE')",
        "insert into KRH_BASE_TPREPSIT (BDCODSIT, BDDESCSIT, BDGRUPOSIT, BDCARENSIT, BDCODVER, BDTIPOPERDESIT, "
        "BDSUSPMP) values (20, 'Suspensão MP 936', 11, 0, 500, 0, 'TRUE')",
        "insert into KRH_BASE_TPREPSIT (BDCODSIT, BDDESCSIT, BDGRUPOSIT, BDTIPOPERDESIT, BDSUSPMP) values (30, '" +
            kBolsa + "', 11, 2, 'FALSE')",
        "insert into KRH_BASE_TPREPSIT (BDCODSIT, BDDESCSIT, BDGRUPOSIT, BDTIPOPERDESIT, BDSUSPMP) values (40, "
        "'Suspensão disciplinar', 7, 2, 'TRUE')",
        "insert into KRH_BASE_TPREPSIT_DIA (BDCODSIT, BDDATASTD, BDCARENSIT, BDCODVER, BDCODVER15DIAS, BDINSSINTSIT, "
        "BDNAOPRORROGAFERIAS, BDIMPRIMEDADOSSIT) values (10, '2000-01-01', 15, 300, 301, 'TRUE', 'FALSE', 'TRUE')",
        "insert into KRH_BASE_TPREPSIT_DIA (BDCODSIT, BDDATASTD, BDCARENSIT, BDCODVER, BDCODVER15DIAS, BDINSSINTSIT, "
        "BDNAOPRORROGAFERIAS) values (10, '2015-03-01', 30, 310, 311, 'FALSE', 'true')",
        "insert into KRH_BASE_TPREPSIT_DIA (BDCODSIT, BDDATASTD, BDCARENSIT, BDCODVER) values (20, '2020-04-01', 0, "
        "501)",
        // Employee 1: one leave under each rule of type 10.
        Situacao(1, 1, "2015-02-28", 10, "2015-02-28", "2015-03-10"),
        Situacao(1, 1, "2024-03-10", 10, "2024-03-10", ""),
        // Employee 2: an MP 936 suspension, the qualification grant, then a sickness leave.
        Situacao(1, 2, "2020-04-01", 20, "2020-04-01", "2020-07-31"),
        Situacao(1, 2, "2020-08-01", 30, "2020-08-01", "2020-09-30"),
        Situacao(1, 2, "2020-10-05", 10, "2020-10-05", "2020-10-20"),
        Situacao(1, 2, "2020-11-01", 40, "2020-11-01", "2020-11-03"),
        // Employee 3: a termination preview on 20/05/2024.
        Situacao(1, 3, "2024-05-01", 10, "2024-05-01", ""),
        Situacao(1, 3, "2024-06-01", 10, "2024-06-01", "2024-06-10"),
        "insert into KRH_EMP_TRESCISAO_PREVIA (BDCODEMP, BDCODCOL, BDDATARESCISAOPREV) values (1, 3, '2024-05-20')",
        // Employee 4 of company 1 went to company 2 as employee 40 on 01/01/2024.
        Situacao(1, 4, "2023-06-01", 10, "2023-06-01", "2023-06-30"),
        "insert into KRH_EMP_TTRANSCOL (BDCODEMPORIG, BDCODCOLORIG, BDCODEMPDEST, BDCODCOLDEST, BDDATATRF) values (1, "
        "4, 2, 40, '2024-01-01')",
        Situacao(2, 40, "2024-02-01", 20, "2024-02-01", "2024-02-10"),
        // Employee 5: terminated on 31/03/2024, away from 10/03.
        Situacao(1, 5, "2024-03-10", 10, "2024-03-10", ""),
        Situacao(1, 5, "2023-01-10", 10, "2023-01-10", "2023-01-20"),
        "insert into KRH_EMP_TRESCISAO (BDCODEMP, BDCODCOL, BDDATARESCISAO) values (1, 5, '2024-03-31')",
    });
}

// A copy of the few columns the tests compare, so rows can still be checked after the manager's
// cursor has moved or another selection has replaced the result.
struct Linha {
    int Emp, Col;
    TDateTime IniSefip, Fim;
};

// Walks the result from first to last in its own order and leaves the cursor at the end. A test
// that reads a field from the manager afterwards has to position it again, as the termination test
// does with SearchKey.
std::vector<Linha> Linhas(TSitColMGR* m) {
    std::vector<Linha> out;
    for (m->First(); !m->Eof(); m->Next())
        out.push_back({m->GetCODEMP(), m->GetCODCOL(), m->GetDATAINISEFIP(), m->GetDATAFIMSIT()});
    return out;
}

// Takes year, month, day, whereas the period strings passed to the selections are month/day/year:
// D(2024, 3, 31) is the same day as "03/31/2024".
TDateTime D(int a, int m, int d) { return EncodeDate(a, m, d); }

}  // namespace

// Gives each test of this file the common rows. Tests that need more add employees 6 or 9, whose
// codes the common rows do not use, so the counts expected for the other employees hold.
class SelecoesTest : public LeavesTest {
protected:
    // The base set-up comes first, and the rows are inserted on top of what it prepares.
    void SetUp() override {
        LeavesTest::SetUp();
        Fixture();
    }
};

TEST_F(SelecoesTest, PeriodLoadReadInPlaceByEmployee) {
    TComponent owner;
    auto* m = TSitColMGR::CreateMgrFirst0(&owner, false);
    // The recorder is created before the selection so that the statements it runs are among those
    // searched below.
    SQLGravado sql;
    m->SelectSitRef("BDCODEMP = 1", "", "03/01/2024", "03/31/2024", false, false, false);
    // The manager keeps the procedure call as its command text even though another path fetched
    // the rows. The comparison test further down relies on this: it runs that very text to get the
    // rows to compare with. Empty filters go into the call as null.
    EXPECT_EQ(m->GetCommandText(),
              " select * from krh_sp_dados_situacao('BDCODEMP = 1',null,'03/01/2024','03/31/2024','False','False') "
              "order by BDCODEMP, BDCODCOL, BDDATAINISEFIP ");
    // The rows are joined from the leaves and the settings read apart; the procedure does not run.
    EXPECT_TRUE(std::none_of(sql.Textos().begin(), sql.Textos().end(), [](const std::string& t) {
        return t.find("krh_sp_dados_situacao") != std::string::npos;
    }));
    // The leaves touching March: employee 1's open one and employee 5's.
    ASSERT_EQ(m->RecordCount(), 2);
    // Positions the cursor on employee 5's row, which the reads below depend on; a failed search
    // stops the test here instead of checking another row.
    ASSERT_TRUE(m->SearchCol(1, 5));
    EXPECT_EQ(m->GetDATAINISEFIP(), D(2024, 3, 10));
    EXPECT_EQ(m->GetGrupoSit(), gpsDoenca);
    // The leave starts on 10/03/2024 and the latest rule of type 10 not after that day is the one
    // of 2015: codes 310 and 311 and 30 days. The catalogue row of the type says 300 and 15, so
    // these values also show that a dated rule takes precedence over it.
    EXPECT_EQ(m->GetVerbaDesconto(), 310) << "the rule in force at the leave's start (from 01/03/2015)";
    EXPECT_EQ(m->GetVerbaCarencia(), 311);
    EXPECT_EQ(m->FN("BDCARENSIT").AsInteger(), 30);
    EXPECT_FALSE(m->GetINSSINTSIT());
    // The 2015 rule stores this mark as 'true' in lower case; the selection hands it out in
    // capitals, so callers can compare with 'TRUE'.
    EXPECT_EQ(m->FN("BDNAOPRORROGAFERIAS").AsString(), "TRUE");
    EXPECT_EQ(m->FN("BDSUSPENSAO").AsString(), "FALSE");
    EXPECT_EQ(m->FN("BDDESCSIT").AsString(), "Auxílio doença");
    // The dated rules of the fixture do not set this column, so the 180 comes from the type's
    // catalogue row.
    EXPECT_EQ(m->FN("BDDIASPERDEPERAQUI").AsInteger(), 180);

    // Without dates every leave, each employee's rows together and in SEFIP order.
    m->SelectSitRef("BDCODEMP = 1", "", "", "", false, false, false);
    EXPECT_EQ(m->GetCommandText(),
              " select * from krh_sp_dados_situacao('BDCODEMP = 1',null,null,null,'False','False') order by BDCODEMP, "
              "BDCODCOL, BDDATAINISEFIP ");
    // The 2 + 4 + 2 + 1 + 2 leaves of employees 1 to 5; company 2's leave stays out.
    ASSERT_EQ(m->RecordCount(), 11);
    ASSERT_TRUE(m->SearchCol(1, 1));
    std::vector<TDateTime> inicios;
    std::vector<int> verbas;
    // The loop starts at the employee's first row and stops at the first row of someone else, so
    // it sees both leaves only if the rows of one employee are contiguous. The end is tested
    // before the codes are read.
    while (!m->Eof() && m->GetCODEMP() == 1 && m->GetCODCOL() == 1) {
        inicios.push_back(m->GetDATAINISEFIP());
        verbas.push_back(m->GetVerbaDesconto());
        // Only the rule of 2000 carries the INSS mark. The leave of 28/02/2015 starts one day
        // before the next rule and still gets it; the one of 2024 does not.
        EXPECT_EQ(m->GetINSSINTSIT(), m->GetDATAINISEFIP() == D(2015, 2, 28));
        m->Next();
    }
    EXPECT_EQ(inicios, (std::vector<TDateTime>{D(2015, 2, 28), D(2024, 3, 10)}));
    EXPECT_EQ(verbas, (std::vector<int>{300, 310})) << "28/02/2015 is judged by the rule of 2000";
    ASSERT_TRUE(m->SearchCol(1, 2));
    EXPECT_EQ(m->GetDATAINISEFIP(), D(2020, 4, 1));
    EXPECT_EQ(m->FN("BDSUSPENSAO").AsString(), "TRUE");
    // Types 20 and 40 both have BDSUSPMP 'TRUE', yet this mark is expected to differ between them.
    // Type 20 has BDTIPOPERDESIT 0 and type 40 has 2, which is why the fixture needs both.
    EXPECT_EQ(m->FN("BDNAOALTPERAQUIMP936").AsString(), "TRUE") << "a suspension whose type does not extend the period";
    // BDDATASTD tells which rule was applied. The leave starts on the very day of the rule, so the
    // comparison with the start date includes equality.
    EXPECT_EQ(m->FN("BDDATASTD").AsDateTime(), D(2020, 4, 1));
    // The steps from here follow the SEFIP order of employee 2: type 20 in April, 30 in August, 10
    // in October and 40 in November. The two moves in a row further down skip the sickness leave.
    m->Next();
    // Type 30 is in the same group as type 20 but has BDSUSPMP 'FALSE', so the group alone does
    // not make a leave a suspension.
    EXPECT_EQ(m->FN("BDSUSPENSAO").AsString(), "FALSE");
    EXPECT_EQ(m->GetVerbaDesconto(), 0) << "a type without rules: the catalogue's own setting";
    m->Next();
    m->Next();
    EXPECT_EQ(m->GetCODSIT(), 40);
    EXPECT_EQ(m->FN("BDNAOALTPERAQUIMP936").AsString(), "FALSE") << "a suspension that extends the period";
}

// The period's leaves joined in memory are the procedure's rows: the same columns with the same
// types, the same values, in the same order, for each shape of filter and period. Among them a
// leave without its own start (the SEFIP start judges the settings), one that begins on the day a
// rule begins, one before a type's first rule and one of a type without rules; a filter over the
// connection's multi-selection table.
TEST_F(SelecoesTest, PeriodLeavesJoinedInMemoryAreTheProceduresRows) {
    // Employee 6 supplies the edge cases: the leave of 2016 loses its own start through the
    // update, which must follow its insert; the one of 07/01/2019 precedes the first rule of type
    // 20; the one of 01/04/2020 starts on that rule's day. The last two rows pick employees 2 and
    // 6 for the filter over the multi-selection table.
    Script({Situacao(1, 6, "2016-01-04", 10, "2016-01-04", "2016-01-20"),
            Situacao(1, 6, "2019-01-07", 20, "2019-01-07", "2019-01-10"),
            Situacao(1, 6, "2020-04-01", 20, "2020-04-01", ""),
            "update KRH_EMP_TSITCOL set BDDATAINISIT = null where BDCODEMP = 1 and BDCODCOL = 6 and BDDATAINISEFIP = "
            "'2016-01-04'",
            "insert into TEMP_FILTRO_COLCON_REL (BDCOMP, BDCODEMP, BDCODCOL) values ('EDCODCOL', 1, 2)",
            "insert into TEMP_FILTRO_COLCON_REL (BDCOMP, BDCODEMP, BDCODCOL) values ('EDCODCOL', 1, 6)"});
    // An empty string means no filter or an open bound. Each combination must select at least one
    // row, because the loop rejects an empty result; a new case has to be chosen with that in
    // mind.
    const struct {
        const char *Emp, *Col, *Ini, *Fim;
    } casos[] = {
        {"BDCODEMP = 1", "", "", ""},
        {"BDCODEMP = 1", "", "03/01/2024", "03/31/2024"},
        {"BDCODEMP = 1", "BDCODCOL = 2", "01/01/2020", "12/31/2020"},
        {"", "BDCODCOL in (1, 6)", "", "12/31/2019"},
        {"BDCODEMP = 1", "(BDCODCOL between 2 and 6)", "06/01/2020", ""},
        {"SIT.BDCODEMP = 2", "", "", ""},
        {"", "", "", ""},
        // The employees picked in an edit, in the connection's multi-selection table.
        {"BDCODEMP = 1", "BDCODCOL in (select F.BDCODCOL from TEMP_FILTRO_COLCON_REL F where F.BDCOMP = 'EDCODCOL')",
         "", ""},
    };
    TComponent owner;
    // One manager serves the whole loop, so each selection also has to replace the result and the
    // command text of the one before.
    auto* m = TSitColMGR::CreateMgr(&owner, false, false);
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.Emp) + " | " + c.Col + " | " + c.Ini + " | " + c.Fim);
        m->SelectSitRef(c.Emp, c.Col, c.Ini, c.Fim, false, false, false);
        // A second query from the pool runs the procedure call itself, leaving the manager's
        // joined rows untouched for the comparison. The second argument of CommandText is 0 for
        // this select; the inserts and deletes in this file pass 1.
        TSQLMGRDoPool p;
        p->CommandText(m->GetCommandText(), 0);
        TClientDataSet& a = *m->GetInstanceFactory();
        TClientDataSet& b = *p->GetInstanceFactory();
        // This stops the test on a mismatch because the loops below use one index for both
        // datasets; with differing column counts they would read past the shorter one.
        ASSERT_EQ(a.FieldDefs().size(), b.FieldDefs().size());
        for (size_t i = 0; i < a.FieldDefs().size(); ++i) {
            EXPECT_EQ(a.FieldDefs()[i].Name, b.FieldDefs()[i].Name) << i;
            EXPECT_EQ(a.FieldDefs()[i].DataType, b.FieldDefs()[i].DataType) << a.FieldDefs()[i].Name;
            EXPECT_EQ(a.FieldDefs()[i].Size, b.FieldDefs()[i].Size) << a.FieldDefs()[i].Name;
        }
        // The row loop watches only the end of b, so equal counts must be certain before both
        // cursors advance together.
        ASSERT_EQ(a.RecordCount(), b.RecordCount());
        // Two empty results would agree without comparing a single value, so a case that selects
        // nothing counts as a failure.
        ASSERT_GT(b.RecordCount(), 0);
        for (a.First(), b.First(); !b.Eof(); a.Next(), b.Next())
            for (int i = 0; i < b.FieldCount(); ++i) {
                // Null is compared apart from the text, since a null and an empty string could
                // read the same through AsString.
                EXPECT_EQ(a.Fields(i).IsNull(), b.Fields(i).IsNull()) << b.Fields(i).FieldName();
                EXPECT_EQ(a.Fields(i).AsString(), b.Fields(i).AsString()) << b.Fields(i).FieldName();
            }
    }
    // A filter the procedure refuses is refused the same way.
    try {
        m->SelectSitRef("BDCODEMP = 1; delete from KRH_EMP_TSITCOL", "", "", "", false, false, false);
        // Reached only when the selection raised nothing. The failure is recorded without an
        // exception, so the handler below does not swallow it.
        ADD_FAILURE() << "a refused filter ran";
    } catch (const Exception& e) {
        // Looks for a part of the message, so text around it may vary while the reason for the
        // refusal must stay. That is also why a plain check for an exception would not do here.
        EXPECT_NE(e.Message.find("Filtro de empresa ou colaborador recusado"), std::string::npos) << e.Message;
    }
}

TEST_F(SelecoesTest, ThirteenthInFullLeavesOutSuspensionsAndTheGrant) {
    TComponent owner;
    auto* m = TSitColMGR::CreateMgr(&owner, false, false);
    SQLGravado sql;
    // The sixth argument is the thirteenth-salary option. With it the selection does go to the
    // procedure, with the exclusions added in the where clause, so the statement can be read from
    // the recorder and not only from the command text.
    m->SelectSitRef("BDCODEMP = 1", "BDCODCOL = 2", "01/01/2020", "12/31/2020", false, true, false);
    EXPECT_EQ(sql.Ultimo(),
              " select * from krh_sp_dados_situacao('BDCODEMP = 1','BDCODCOL = 2','01/01/2020','12/31/2020','False',"
              "'False') where BDSUSPENSAO = 'FALSE'   and BDCODSIT not in (select bdcodsit from KRH_BASE_TPREPSIT where "
              "bddescsit = '" +
                  kBolsa + "')  order by BDCODEMP, BDCODCOL, BDDATAINISEFIP ");
    const std::vector<Linha> l = Linhas(m);
    // Of the four leaves of employee 2 in 2020, types 20 and 40 fall to BDSUSPENSAO and type 30,
    // which is no suspension, to the description of the grant. The sickness leave of 05/10
    // remains.
    ASSERT_EQ(l.size(), 1u);
    EXPECT_EQ(l[0].IniSefip, D(2020, 10, 5));
    // The same manager and period without the option: the exclusions of the previous call must not
    // linger.
    m->SelectSitRef("BDCODEMP = 1", "BDCODCOL = 2", "01/01/2020", "12/31/2020", false, false, false);
    EXPECT_EQ(m->RecordCount(), 4) << "without the option every row, in the same order";
}

TEST_F(SelecoesTest, DebugDumpOnlyUnderProjectDebug) {
    namespace fs = std::filesystem;
    // The process number in the name keeps test processes that run at the same time out of each
    // other's directory.
    const fs::path dir = fs::temp_directory_path() / ("ondrel-leaves-debug-" + std::to_string(::getpid()));
    // A directory left by an earlier process with the same number could already hold the dump and
    // make the check for its absence fail.
    fs::remove_all(dir);
    // The directory is set while the switch is off, so the missing file below is due to the switch
    // and not to the lack of a place to write.
    SetProjectDebug(false, dir.string());
    TComponent owner;
    auto* m = TSitColMGR::CreateMgr(&owner, false, false);
    m->SelectSitRef("BDCODEMP = 1", "", "", "", false, false, false);
    EXPECT_FALSE(fs::exists(dir / "SelectSitCalcMeses.sql"));
    SetProjectDebug(true, dir.string());
    // SelectSitRef writes its dump under the name SelectSitCalcMeses.sql; the name does not follow
    // the method, unlike that of SelectPrepSitRef.
    m->SelectSitRef("BDCODEMP = 1", "", "", "", true, false, false);
    m->SelectPrepSitRef("BDCODEMP = 1", "", "", "", false);
    // The switch outlives the manager's calls, so it is turned off again before the results are
    // checked.
    SetProjectDebug(false);
    EXPECT_TRUE(fs::exists(dir / "SelectSitCalcMeses.sql"));
    EXPECT_TRUE(fs::exists(dir / "SelectPrepSitRef.sql"));
    fs::remove_all(dir);
}

TEST_F(SelecoesTest, TransferOriginAndTerminationPreviewModes) {
    TComponent owner;
    auto* m = TSitColMGR::CreateMgr(&owner, false, false);
    // Company 2's employee 40 with the leaves of the contract it came from.
    m->SelectSitRef("BDCODEMP = 2", "", "", "", true, false, false);
    // The fifth argument brings in the leaves of the contract of origin. Employee 4's leave of
    // June 2023 comes back under company 2 and employee 40, the codes of the destination, and
    // stands first because the rows follow the SEFIP start.
    std::vector<Linha> l = Linhas(m);
    ASSERT_EQ(l.size(), 2u);
    EXPECT_EQ(l[0].Emp, 2);
    EXPECT_EQ(l[0].Col, 40);
    EXPECT_EQ(l[0].IniSefip, D(2023, 6, 1));
    m->SelectSitRef("BDCODEMP = 2", "", "", "", false, false, false);
    EXPECT_EQ(m->RecordCount(), 1) << "only its own";

    // Employee 3 in the preview: the open leave ends on the preview date, the later one is gone.
    m->SelectSitRef("BDCODEMP = 1", "BDCODCOL = 3", "", "", false, false, true);
    l = Linhas(m);
    ASSERT_EQ(l.size(), 1u);
    // The open leave of 01/05 is cut at the preview date, 20/05. The leave of 01/06 would start
    // after it and is dropped.
    EXPECT_EQ(l[0].Fim, D(2024, 5, 20));
    // Without the preview argument the same filter gives both leaves, although the row in the
    // preview table is still there.
    m->SelectSitRef("BDCODEMP = 1", "BDCODCOL = 3", "", "", false, false, false);
    EXPECT_EQ(m->RecordCount(), 2);

    // The same selection for the termination month, by the final or the preview table.
    SQLGravado sql;
    m->SelectSitRef2("BDCODEMP = 1", "", 202403);
    // The fourth argument of the procedure chooses the termination table: 0 for the final one, 1
    // for the preview, as the call for 202405 further down shows.
    EXPECT_EQ(sql.Ultimo(), "select * from krh_sp_dados_situacao2('BDCODEMP = 1',null,202403,0,'TRUE')");
    l = Linhas(m);
    // The month picks the employee by the termination date, not the leaves by their period: the
    // leave of January 2023 comes along with the one open in March.
    ASSERT_EQ(l.size(), 2u) << "employee 5, terminated in March";
    EXPECT_EQ(l[0].Col, 5);
    // Collecting the rows left the cursor at the end, and this statement has no order by, so the
    // leave is looked up by its start instead of by position.
    m->SearchKey("BDDATAINISEFIP", {Variant(D(2024, 3, 10))});
    EXPECT_EQ(m->GetDATAFIMSIT(), D(2024, 3, 31)) << "an open leave ends on the termination date";
    m->SelectSitRef2PreviaResc("BDCODEMP = 1", "", 202405);
    EXPECT_EQ(sql.Ultimo(), "select * from krh_sp_dados_situacao2('BDCODEMP = 1',null,202405, 1,'TRUE')");
    l = Linhas(m);
    ASSERT_EQ(l.size(), 1u);
    // Only employee 3 has a preview in May. Of the two leaves, the one starting in June is again
    // left out and the open one ends on the preview date.
    EXPECT_EQ(l[0].Col, 3);
    EXPECT_EQ(l[0].Fim, D(2024, 5, 20));
    m->SelectSitRef2("BDCODEMP = 1", "", 202405);
    EXPECT_TRUE(m->IsEmpty()) << "no final termination in May";

    // The vacation schedule's selection: the same rows with their settings.
    m->SelectPrepSitRef("BDCODEMP = 2", "BDCODCOL = 40", "", "", true);
    EXPECT_EQ(sql.Ultimo(),
              "select * from krh_sp_dados_prepsituacao('BDCODEMP = 2','BDCODCOL = 40',null,null,'True') order by "
              "BDCODEMP, BDCODCOL, BDDATAINISEFIP ");
    // With the last argument true the leave from company 1 is included. It has the earlier SEFIP
    // start, so the two marks below are read from it: type 10 under the rule of 2015, which sets
    // BDNAOPRORROGAFERIAS as 'true' and leaves BDIMPRIMEDADOSSIT unset, read as 'FALSE'.
    ASSERT_EQ(m->RecordCount(), 2);
    EXPECT_EQ(m->FN("BDIMPRIMEDADOSSIT").AsString(), "FALSE");
    EXPECT_EQ(m->FN("BDNAOPRORROGAFERIAS").AsString(), "TRUE");
}

TEST_F(SelecoesTest, OneEmployeesSelectionsOfAMonth) {
    // The leave of type 10 with SEFIP start 01/04 and own start 28/03 tells the selections apart:
    // with 31/03 as the upper bound, those that compare BDDATAINISIT keep it and those that
    // compare BDDATAINISEFIP drop it. The leave of 10/05 starts after the latest bound used here
    // and must not appear.
    Script({Situacao(1, 9, "2024-01-10", 10, "2024-01-10", "2024-01-20"),
            Situacao(1, 9, "2024-03-10", 10, "2024-03-10", "2024-04-15"),
            Situacao(1, 9, "2024-04-01", 10, "2024-03-28", "2024-04-05"),
            Situacao(1, 9, "2024-03-12", 10, "2024-03-12", ""),
            Situacao(1, 9, "2024-05-10", 10, "2024-05-10", "")});
    TComponent owner;
    auto* m = TSitColMGR::CreateMgr(&owner, false, false);
    SQLGravado sql;
    // One selection, its exact statement and the leaves it must return, named by SEFIP start. For
    // Select_LastSit on 31/03, three leaves are running: those begun on 10/03, 12/03 and 28/03.
    // The latest own start wins, and it shows as 01/04. Select_LastSit_ContSind on 10/04 wants
    // closed leaves only; of those ended on 20/01 and 05/04 it takes the second.
    struct Caso {
        std::string Nome;
        std::function<void()> Abre;
        std::string SQL;
        std::vector<TDateTime> Inicios;   // SEFIP starts, in the order of the result (sorted when it has none)
        // False for a statement without an order by: the database may return its rows in whatever
        // order, so the starts are sorted before the comparison.
        bool Ordenado = true;
    } casos[] = {
        {"Seletc_Calculo", [&] { m->Seletc_Calculo(1, 9, "03/31/2024"); },
         "select * from KRH_EMP_TSITCOL where BDCODEMP = 1 and BDCODCOL = 9 and BDDATAINISIT <= '03/31/2024' and "
         "(BDDATAFIMSIT is null or (BDDATAFIMSIT <= '03/31/2024'))",
         // Begun by the day and open or ended by it: not 10/03-15/04 nor 28/03-05/04.
         {D(2024, 1, 10), D(2024, 3, 12)}, false},
        {"Select_RelMedias", [&] { m->Select_RelMedias(1, 9, "03/01/2024", "03/31/2024"); },
         "select * from KRH_EMP_TSITCOL where BDCODEMP = 1 and BDCODCOL = 9 and BDDATAINISIT <= '03/31/2024' and "
         "(BDDATAFIMSIT is null or (BDDATAFIMSIT >= '03/01/2024')) order by BDDATAINISIT DESC ",
         {D(2024, 4, 1), D(2024, 3, 12), D(2024, 3, 10)}},
        {"Select_SitPeriodo", [&] { m->Select_SitPeriodo(1, 9, "03/01/2024", "03/31/2024"); },
         "select * from KRH_EMP_TSITCOL where (BDCODEMP = 1) and (BDCODCOL = 9) and (BDDATAINISEFIP <= '03/31/2024') "
         "and ((BDDATAFIMSIT is null) or (BDDATAFIMSIT >= '03/01/2024'))  order by BDDATAINISIT",
         // The SEFIP start counts: 01/04 (begun 28/03) is not a March leave here.
         {D(2024, 3, 10), D(2024, 3, 12)}},
        {"Select_LancamentoFaltas", [&] { m->Select_LancamentoFaltas(1, 9, "03/01/2024", "03/31/2024"); },
         "select X.BDCODSIT,X.BDCODEMP,X.BDCODCOL,X.BDDATAINISEFIP,X.BDDATAINISIT,X.BDDATAFIMSIT,X.BDDIASSIT,"
         "X.BDNBENEFICIOSIT,X.BDDATAPERICIASIT,X.BDDATAPARTOSIT,Y.BDDESCSIT from KRH_EMP_TSITCOL X, KRH_BASE_TPREPSIT Y "
         "where X.BDCODSIT = Y.BDCODSIT and X.BDCODEMP = 1 and X.BDCODCOL = 9 and X.BDDATAINISIT <= '03/31/2024' and "
         "(X.BDDATAFIMSIT is null or (X.BDDATAFIMSIT >= '03/01/2024'))",
         {D(2024, 3, 10), D(2024, 3, 12), D(2024, 4, 1)}, false},
        {"Select_LastSit", [&] { m->Select_LastSit(1, 9, "03/31/2024"); },
         "select first 1 X.*, Y.BDDESCSIT, Y.BDGRUPOSIT from KRH_EMP_TSITCOL X, KRH_BASE_TPREPSIT Y  where Y.BDCODSIT = "
         "X.BDCODSIT and X.BDCODEMP = 1 and X.BDCODCOL = 9 and X.BDDATAINISIT <= '03/31/2024' and ((BDDATAFIMSIT is "
         "null) or (BDDATAFIMSIT >= '03/31/2024'))  order by X.BDDATAINISIT DESC",
         {D(2024, 4, 1)}},
        {"Select_LastSit_ContSind", [&] { m->Select_LastSit_ContSind(1, 9, "04/10/2024"); },
         "select first 1 X.*, Y.BDDESCSIT, Y.BDGRUPOSIT from KRH_EMP_TSITCOL X, KRH_BASE_TPREPSIT Y  where Y.BDCODSIT = "
         "X.BDCODSIT and X.BDCODEMP = 1 and X.BDCODCOL = 9 and X.BDDATAINISIT <= '04/10/2024' and BDDATAFIMSIT is not "
         "null and BDDATAFIMSIT <= '04/10/2024' order by X.BDDATAINISIT DESC",
         {D(2024, 4, 1)}},
        {"SelectProcessoCalculo", [&] { m->SelectProcessoCalculo(1, 9, "01/01/2024", "04/30/2024"); },
         "select * from krh_sp_dados_situacao('BDCODEMP = 1', 'BDCODCOL = 9','01/01/2024','04/30/2024') order by "
         "BDDATAINISEFIP DESC, BDCODSIT",
         {D(2024, 4, 1), D(2024, 3, 12), D(2024, 3, 10), D(2024, 1, 10)}},
    };
    for (Caso& c : casos) {
        SCOPED_TRACE(c.Nome);
        // Runs the selection just before the recorder is read, so the last statement recorded
        // belongs to this case.
        c.Abre();
        EXPECT_EQ(sql.Ultimo(), c.SQL);
        std::vector<TDateTime> inicios;
        for (m->First(); !m->Eof(); m->Next()) inicios.push_back(m->GetDATAINISEFIP());
        if (!c.Ordenado) std::sort(inicios.begin(), inicios.end());
        EXPECT_EQ(inicios, c.Inicios);
    }

    // The month becomes its last day, 30/04/2024. The closed leaves of employee 9 end on 20/01,
    // 05/04 and 15/04, so the maximum is 15/04; open leaves do not count. The result has only the
    // codes and the end date, so no other column can be read from it.
    m->Select_UltimaSituacao(1, 9, 202404);
    EXPECT_EQ(sql.Ultimo(),
              "select BDCODEMP,BDCODCOL,MAX(BDDATAFIMSIT) BDDATAFIMSIT from KRH_EMP_TSITCOL where BDCODEMP = 1 and "
              "BDCODCOL = 9 and BDDATAFIMSIT is not null and BDDATAFIMSIT <= '04/30/2024' group by BDCODEMP,BDCODCOL ");
    ASSERT_EQ(m->RecordCount(), 1);
    EXPECT_EQ(m->GetDATAFIMSIT(), D(2024, 4, 15));
    // No leave ended by December 2023. Because the statement groups by the codes, it then gives no
    // row at all, where a bare MAX would give one row with null.
    m->Select_UltimaSituacao(1, 9, 202312);
    EXPECT_TRUE(m->IsEmpty());
}

TEST_F(SelecoesTest, AveragesAndContributorBases) {
    // Admission dates run against the employee codes, 2005 for employee 5 and 2010 for employee 1,
    // so an order by code cannot pass for an order by admission. BDCONTRCOL 1 makes employee 5 the
    // contributor.
    Script({"insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDCONTRCOL, BDDATAADMCOL) values (1, 1, 0, '2010-05-01')",
            "insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDCONTRCOL, BDDATAADMCOL) values (1, 5, 1, '2005-02-01')"});
    TComponent owner;
    auto* m = TSitColMGR::CreateMgr(&owner, false, false);
    SQLGravado sql;
    // The month is spread to its first and last day in the procedure call. Here an empty employee
    // filter is passed as an empty string, not as null as in SelectSitRef.
    m->Select_Calc_Medias("BDCODEMP = 1", "", 202403);
    EXPECT_EQ(sql.Ultimo(),
              "select SIT.BDCODEMP, SIT.BDCODCOL, SIT.BDDATAINISIT, COL.BDDATAADMCOL from krh_sp_dados_situacao("
              "'BDCODEMP = 1', '','03/01/2024','03/31/2024') SIT, KRH_EMP_TCOLCON COL where SIT.BDCODEMP = COL.BDCODEMP "
              "and SIT.BDCODCOL = COL.BDCODCOL order by COL.BDDATAADMCOL, SIT.BDCODEMP, SIT.BDCODCOL, SIT.BDDATAINISIT ");
    std::vector<int> cols;
    for (m->First(); !m->Eof(); m->Next()) cols.push_back(m->GetCODCOL());
    // Both employees have a leave open since 10/03/2024; the other employees have no row in
    // KRH_EMP_TCOLCON, which the join requires.
    EXPECT_EQ(cols, (std::vector<int>{5, 1})) << "by admission date";

    // Contributor 5 with a leave whose rule (of 2000, up to the month's end) carries the INSS mark.
    m->Select_ConsultaBasesContribuinte(1, 5, 202301);
    EXPECT_EQ(sql.Ultimo(),
              "select SIT.BDCODEMP, SIT.BDCODCOL, SIT.BDDATAINISIT, SIT.BDDATAFIMSIT, PSIT2.BDGRUPOSIT from "
              "KRH_EMP_TSITCOL SIT join ( select PST.BDCODSIT, PST.BDINSSINTSIT, MAX(PST.BDDATASTD) BDDATASTD from "
              "KRH_BASE_TPREPSIT_DIA PST where PST.BDDATASTD <= '01/31/2023' group by PST.BDCODSIT, PST.BDINSSINTSIT) "
              "PSIT on (PSIT.BDCODSIT = SIT.BDCODSIT) join KRH_BASE_TPREPSIT PSIT2 on (PSIT2.BDCODSIT = SIT.BDCODSIT) "
              "join KRH_EMP_TCOLCON COL on (COL.BDCODEMP = SIT.BDCODEMP and COL.BDCODCOL = SIT.BDCODCOL) where "
              "UPPER(COALESCE(PSIT.BDINSSINTSIT, 'FALSE')) = 'TRUE' and COALESCE(COL.BDCONTRCOL, 0) = 1 and "
              "SIT.BDDATAINISIT <= '01/31/2023' and ((SIT.BDDATAFIMSIT is null) or (SIT.BDDATAFIMSIT >= '01/01/2023')) "
              "and SIT.BDCODEMP = 1 and SIT.BDCODCOL = 5");
    ASSERT_EQ(m->RecordCount(), 1);
    EXPECT_EQ(m->GetDATAINISIT(), D(2023, 1, 10));
    // Employee 1 has an open leave of the same type in that month, so it is BDCONTRCOL 0 that
    // leaves the result empty and not the period.
    m->Select_ConsultaBasesContribuinte(1, 1, 202403);
    EXPECT_TRUE(m->IsEmpty()) << "an employee, not a contributor";
}

TEST_F(SelecoesTest, VacationScheduleStabilitiesAndInterruption) {
    // The worker classes serve the schedule selection: 1 for employee 1 and 3 for employee 5. The
    // vacation of employee 9, from 10/07 to 29/07/2024, and the four leaves around it serve the
    // interruption check: one ends the day before it, one inside it, one after it, and one is
    // open.
    Script({"insert into KRH_EMP_TCOLCON_VINC (BDCODEMP, BDCODCOL, BDREFCOL, BDCODCLA) values (1, 1, 201001, 1)",
            "insert into KRH_EMP_TCOLCON_VINC (BDCODEMP, BDCODCOL, BDREFCOL, BDCODCLA) values (1, 5, 201001, 3)",
            "insert into KRH_EMP_TFERIAS (BDCODEMP, BDCODCOL, BDINIPERAQUISFE, BDCODFE, BDINIGOZORECIBOFE, "
            "BDFIMPERGOZOFE) values (1, 9, '2023-07-01', 1, '2024-07-10', '2024-07-29')",
            Situacao(1, 9, "2024-07-01", 10, "2024-07-01", "2024-07-09"),
            Situacao(1, 9, "2024-07-05", 10, "2024-07-05", "2024-07-12"),
            Situacao(1, 9, "2024-07-20", 10, "2024-07-20", "2024-08-10"),
            Situacao(1, 9, "2024-08-01", 10, "2024-08-01", "")});
    TComponent owner;
    auto* m = TSitColMGR::CreateMgr(&owner, false, false);
    SQLGravado sql;
    // The common head of the schedule statement, up to the employee code that each expectation
    // appends. It joins the rule with the greatest BDDATASTD of the type, whatever the start of
    // the leave, unlike SelectSitRef, which takes the rule in force on that start.
    const std::string cabeca =
        "select X.*, Y.BDDESCSIT, UPPER(COALESCE(ST.BDNAOPRORROGAFERIAS, 'FALSE')) BDNAOPRORROGAFERIAS, "
        "UPPER(COALESCE(ST.BDIMPRIMEDADOSSIT, 'FALSE')) BDIMPRIMEDADOSSIT from KRH_EMP_TSITCOL X join KRH_BASE_TPREPSIT "
        "Y on (Y.BDCODSIT = X.BDCODSIT) join (select BDCODSIT, MAX(BDDATASTD) BDDATASTD from KRH_BASE_TPREPSIT_DIA group "
        "by BDCODSIT) STDIA on (STDIA.BDCODSIT = X.BDCODSIT) join KRH_BASE_TPREPSIT_DIA ST on (ST.BDCODSIT = X.BDCODSIT "
        "and ST.BDDATASTD = STDIA.BDDATASTD) join VW_KRH_EMP_TCOLCON_VINC Z on (Z.BDCODEMP = X.BDCODEMP and Z.BDCODCOL "
        "= X.BDCODCOL) where X.BDCODEMP = 1 and X.BDCODCOL = ";
    m->Select_EscalaFerias(1, 1, "03/01/2024", "03/31/2024", 202403);
    EXPECT_EQ(sql.Textos().back(), cabeca + "1 and X.BDDATAINISIT <= '03/31/2024' and (X.BDDATAFIMSIT is null or "
                                            "(X.BDDATAFIMSIT >= '03/01/2024'))  and (Z.BDCODCLA <> 3)");
    sql.Limpa();
    ASSERT_EQ(m->RecordCount(), 1);
    EXPECT_EQ(m->FN("BDNAOPRORROGAFERIAS").AsString(), "TRUE") << "the latest rule of the type";
    EXPECT_EQ(m->FN("BDIMPRIMEDADOSSIT").AsString(), "FALSE");
    // An empty last date drops the condition on the start. From 01/01/2015 on, the leave ended on
    // 10/03/2015 and the open one of 2024 both qualify.
    m->Select_EscalaFerias(1, 1, "01/01/2015", "", 202403);
    EXPECT_EQ(m->RecordCount(), 2) << "no upper bound on the start";
    // Employee 5 has an open leave in that period too; only the class condition removes it.
    m->Select_EscalaFerias(1, 5, "01/01/2015", "", 202403);
    EXPECT_TRUE(m->IsEmpty()) << "worker class 3 is left out";

    // The stabilities of employee 40 include those earned as employee 4 of company 1.
    m->Select_VerificaEstabilidades(2, 40);
    EXPECT_EQ(sql.Ultimo(),
              "select SIT.BDCODEMP, SIT.BDCODCOL, SIT.BDDIASSIT, SIT.BDCODSIT, SIT.BDDATAINISEFIP, SIT.BDDATAINISIT, "
              "SIT.BDDATAFIMSIT, SIT.BDDATAPARTOSIT, PSIT.BDGRUPOSIT from KRH_EMP_TSITCOL SIT, KRH_BASE_TPREPSIT PSIT "
              "where PSIT.BDCODSIT = SIT.BDCODSIT and SIT.BDCODEMP = 2 and SIT.BDCODCOL = 40 union all select "
              "TRANS.BDCODEMPDEST, TRANS.BDCODCOLDEST, SIT.bddiassit ,SIT.BDCODSIT, SIT.BDDATAINISEFIP, SIT.BDDATAINISIT, "
              "SIT.BDDATAFIMSIT, SIT.BDDATAPARTOSIT, PSIT.BDGRUPOSIT from KRH_EMP_TSITCOL SIT join KRH_BASE_TPREPSIT PSIT "
              "on (PSIT.BDCODSIT = SIT.BDCODSIT) join KRH_EMP_TTRANSCOL TRANS on (TRANS.BDCODEMPORIG = SIT.BDCODEMP and "
              "TRANS.BDCODCOLORIG = SIT.BDCODCOL) where TRANS.BDCODEMPDEST = 2 and TRANS.BDCODCOLDEST = 40");
    std::vector<Linha> l = Linhas(m);
    ASSERT_EQ(l.size(), 2u);
    // Packs both codes into one number: 2 * 100 + 40 = 240. The leave earned as employee 4 of
    // company 1 must also come back under the destination codes, through the second half of the
    // union.
    for (const Linha& x : l) EXPECT_EQ(x.Emp * 100 + x.Col, 240);

    // A date inside the vacation enjoyed from 10/07: the leaves reaching it, at most five.
    m->Select_SitInterrompeFerias(1, 9, D(2024, 7, 15));
    // The bound is the start of the vacation that contains the date, or the date itself if there
    // is none. For 15/07 it is 10/07: the leave ended on 09/07 falls out, those ended on 12/07 and
    // 10/08 stay. A null end never satisfies the comparison, so the open leave is not returned.
    EXPECT_EQ(sql.Ultimo(),
              "select first 5 * from KRH_EMP_TSITCOL where (BDCODEMP = 1) and (BDCODCOL = 9) and (BDDATAFIMSIT >= "
              "COALESCE((select first 1 BDINIGOZORECIBOFE from KRH_EMP_TFERIAS where (BDCODEMP = 1) and (BDCODCOL = 9) "
              "and (BDINIGOZORECIBOFE is NOT NULL) and ('07/15/2024' between BDINIGOZORECIBOFE and BDFIMPERGOZOFE) ), "
              "'07/15/2024')) order by BDCODEMP, BDCODCOL, BDDATAINISEFIP");
    l = Linhas(m);
    ASSERT_EQ(l.size(), 2u) << "ending on or after 10/07; the open one is not selected";
    EXPECT_EQ(l[0].IniSefip, D(2024, 7, 5));
    EXPECT_EQ(l[1].IniSefip, D(2024, 7, 20));
    // 05/08 is after the vacation's end, so the inner select finds nothing and COALESCE falls back
    // to 05/08. Only the leave ended on 10/08 reaches it.
    m->Select_SitInterrompeFerias(1, 9, D(2024, 8, 5));
    EXPECT_EQ(m->RecordCount(), 1) << "outside a vacation the date itself is the bound";
}

TEST_F(SelecoesTest, ExperienceContractsOfTheSelectedCompanies) {
    TComponent owner;
    auto* m = TSitColMGR::CreateMgr(&owner, false, false);
    // The selection tables belong to the connection that reads them.
    m->CommandText("insert into TMP_EMPRESAS_SELECT (BDCODEMP) values (1)", 1);
    // Both tables are filled through the manager itself and before the recorder exists, so the
    // inserts are not among the recorded statements.
    m->CommandText("insert into TEMP_FILTRO_COLCON_REL (BDCOMP, BDCODEMP, BDCODCOL) values ('EDCODCOL', 1, 2)", 1);
    SQLGravado sql;
    // The two filter arguments do not reach the statement: the companies come from
    // TMP_EMPRESAS_SELECT. Any text can therefore be passed here.
    m->Select_ContratoExperiencia("ignorado", "ignorado", 202012, "12/31/2020", false);
    EXPECT_EQ(sql.Textos().back(),
              "select SIT.BDCODEMP,SIT.BDCODCOL,SIT.BDCODSIT, SIT.BDDATAINISIT, SIT.BDDATAFIMSIT, PSIT.BDDESCSIT from "
              "KRH_EMP_TSITCOL SIT join TMP_EMPRESAS_SELECT EF on (EF.BDCODEMP = SIT.BDCODEMP) join KRH_BASE_TPREPSIT PSIT "
              "on (PSIT.BDCODSIT = SIT.BDCODSIT) where SIT.BDDATAINISIT <= '12/31/2020' order by "
              "SIT.BDCODEMP,SIT.BDCODCOL,SIT.BDDATAINISIT ");
    // The dataset's index repeats the order by of the statement, so the rows keep the same order
    // on the client side.
    EXPECT_EQ(m->GetIndexFieldNamesProperty(), "BDCODEMP;BDCODCOL;BDDATAINISIT");
    // Employee 1's leave of 2015 and the four of employee 2. The statement has no lower bound, so
    // a leave ended years before is included.
    EXPECT_EQ(m->RecordCount(), 5) << "company 1's leaves begun by the end of 2020";
    // True adds the join with the multi-selection table, which narrows the companies' leaves to
    // the picked employees.
    m->Select_ContratoExperiencia("", "", 202012, "12/31/2020", true);
    EXPECT_NE(sql.Textos().back().find(" join TEMP_FILTRO_COLCON_REL FREL on (FREL.BDCODEMP = SIT.BDCODEMP and "
                                       "FREL.BDCODCOL = SIT.BDCODCOL) join KRH_BASE_TPREPSIT"),
              std::string::npos);
    EXPECT_EQ(m->RecordCount(), 4) << "only the picked employee 2";
    // The rows were put on the manager's connection, so they are removed to keep a later selection
    // on it from seeing them. The last test of the file expects the multi-selection table to have
    // no employee picked.
    m->CommandText("delete from TMP_EMPRESAS_SELECT", 1);
    m->CommandText("delete from TEMP_FILTRO_COLCON_REL", 1);
}

TEST_F(SelecoesTest, UnionContributionsOfAYear) {
    // The rows cover both sources, the payroll and the RAIS cards, with decoys for each condition:
    // the salary item 1 has an unrelated BDCLAVER, the 48 belong to 2023, and each card has a zero
    // in one of its two amounts.
    Script({"insert into KRH_BASE_TVERBAS (BDCODVER, BDDESCVER, BDCLAVER) values (700, 'Contribuição sindical', "
            "'0.004.0.1.001')",
            "insert into KRH_BASE_TVERBAS (BDCODVER, BDDESCVER, BDCLAVER) values (701, 'Taxa assistencial', "
            "'0.710.0.3.001')",
            "insert into KRH_BASE_TVERBAS (BDCODVER, BDDESCVER, BDCLAVER) values (1, 'Salário', '0.001.0.1.001')",
            // March split between two service takers
            "insert into KRHF_EMP_TVERBATOMADOR (BDCODEMP, BDCODCOL, BDREFTOMADOR, BDORDEM, BDCODVER, BDREFVFT, "
            "BDVALVFT) values (1, 1, 202403, 2, 700, 1, 52.30)",
            "insert into KRHF_EMP_TVERBATOMADOR (BDCODEMP, BDCODCOL, BDREFTOMADOR, BDORDEM, BDCODVER, BDREFVFT, "
            "BDVALVFT) values (1, 1, 202403, 1, 700, 1, 10)",
            "insert into KRHF_EMP_TVERBAFN (BDCODEMP, BDCODCOL, BDREFFN, BDCODVER, BDVALVFN) values (1, 1, 202404, 701, "
            "20)",
            "insert into KRHF_EMP_TVERBATOMADOR (BDCODEMP, BDCODCOL, BDREFTOMADOR, BDORDEM, BDCODVER, BDVALVFT) "
            "values (1, 1, 202403, 2, 1, 3000)",
            "insert into KRHF_EMP_TVERBAFN (BDCODEMP, BDCODCOL, BDREFFN, BDCODVER, BDVALVFN) values (1, 1, 202303, 700, "
            "48)",
            "insert into KRHF_EMP_TFICHARAIS (BDCODEMP, BDCODCOL, BDREFFRAIS, BDCONTRSINDFRAIS, BDCONTASSISTFRAIS) "
            "values (1, 1, 202401, 45, 0)",
            "insert into KRHF_EMP_TFICHARAIS (BDCODEMP, BDCODCOL, BDREFFRAIS, BDCONTRSINDFRAIS, BDCONTASSISTFRAIS) "
            "values (1, 1, 202402, 0, 15)"});
    TComponent owner;
    auto* m = TSitColMGR::CreateMgr(&owner, false, false);
    SQLGravado sql;
    // The statements for the two contributions differ only in the year and class conditions and in
    // the amount column of the card, so the common pieces are kept apart and put together in each
    // expectation.
    const std::string colunas =
        "select X.BDCODEMP, X.BDCODCOL, X.BDREFFN, X.BDCODVER, X.BDREFVFN_SUM, X.BDREFAUXVFN_SUM, X.BDREFVFN_MAX, "
        "X.BDREFAUXVFN_MAX,  X.BDVALVFN, X.BDVALVIFN, X.BDIGNREFVFN, X.BDIGNREFAVFN, X.BDIGNVALVFN, X.BDORVERBA from "
        "VWRH_UNION_FN_FT_MES X join KRH_BASE_TVERBAS Y on (Y.BDCODVER = X.BDCODVER) where X.BDCODEMP = 1 and "
        "X.BDCODCOL = 1 and ";
    // Ends in "R." so that the name of the card's amount column can be appended. The nulls fill
    // the payroll columns a card does not have, since both halves of a union need the same number
    // of columns.
    const std::string rais =
        "union all select R.BDCODEMP, R.BDCODCOL, R.BDREFFRAIS BDREFFN, null BDCODVER, null BDREFVFN_SUM, null "
        "BDREFAUXVFN_SUM, null BDREFVFN_MAX, null BDREFAUXVFN_MAX, R.";
    const std::string nulos =
        " BDVALVFN, null BDVALVIFN, null BDIGNREFVFN, null BDIGNREFAVFN, null BDIGNVALVFN, null BDORVERBA from "
        "KRHF_EMP_TFICHARAIS R where R.BDCODEMP = 1 and R.BDCODCOL = 1 and ";

    // Only the year of the last argument counts: 202403 becomes 2024, so the card of January is
    // selected as well.
    m->Select_LastContSindSit(1, 1, 0, 202403);
    EXPECT_EQ(sql.Ultimo(), colunas +
                                "SUBSTRING(X.BDREFFN FROM 1 for 4) = 2024 and ((Y.BDCLAVER starting with '0.004.0.1') or "
                                "(Y.BDCLAVER starting with '0.710.0.1'))  and CAST((SUBSTRING(BDREFFN from 1 for 4)) AS "
                                "INTEGER) = 2024" +
                                rais + "BDCONTRSINDFRAIS" + nulos +
                                "SUBSTRING(R.BDREFFRAIS from 1 for 4) = 2024 and R.BDCONTRSINDFRAIS > 0");
    std::vector<std::pair<int, Currency>> valores;
    for (m->First(); !m->Eof(); m->Next())
        valores.emplace_back(m->FN("BDREFFN").AsInteger(), m->FN("BDVALVFN").AsCurrency());
    // A union all without an order by promises no order, so the pairs are sorted by month before
    // the comparison.
    std::sort(valores.begin(), valores.end());
    // March has 52.30 and 10 for two takers, summed to 62.30. The card of 202402 has 0 in this
    // contribution and is left out by the condition on amounts above zero. StrToCurr takes the
    // comma as decimal separator here.
    EXPECT_EQ(valores, (std::vector<std::pair<int, Currency>>{{202401, Currency(45)}, {202403, StrToCurr("62,3")}}))
        << "the payroll (its takers summed) and the RAIS card of 2024";

    // The range goes from 2023 to 2024, but the statement asks only for the year of the last
    // month. The two rows are the 20 of the payroll in April and the 15 of the card in February.
    m->Select_LastTaxAssistSit(1, 1, 202301, 202412);
    EXPECT_EQ(sql.Ultimo(), colunas +
                                "SUBSTRING(X.BDREFFN FROM 1 FOR 4) = 2024 and ((Y.BDCLAVER starting with '0.004.0.3') or "
                                "(Y.BDCLAVER starting with '0.710.0.3'))  and CAST((SUBSTRING(BDREFFN from 1 for 4)) AS "
                                "INTEGER) = 2024" +
                                rais + "BDCONTASSISTFRAIS" + nulos +
                                "SUBSTRING(R.BDREFFRAIS FROM 1 FOR 4) = 2024 and R.BDCONTASSISTFRAIS > 0");
    EXPECT_EQ(m->RecordCount(), 2);
    m->Select_LastContSindSit(1, 1, 0, 202212);
    EXPECT_TRUE(m->IsEmpty());
}

// Filters by code run as statements prepared once; any other filter of the system runs through
// dynamic SQL. Both give the same rows in every mode.
TEST_F(SelecoesTest, CodeFiltersAndOtherFiltersGiveTheSameRows) {
    TComponent owner;
    auto* m = TSitColMGR::CreateMgr(&owner, false, false);
    // Turns each row into one text with its codes, dates, discount code and marks, so comparing
    // two lists checks the values, the number of rows and their order at once.
    auto chaves = [&] {
        std::vector<std::string> out;
        for (m->First(); !m->Eof(); m->Next())
            out.push_back(IntToStr(m->GetCODEMP()) + "/" + IntToStr(m->GetCODCOL()) + " " +
                          DateToStr(m->GetDATAINISEFIP()) + "-" + DateToStr(m->GetDATAFIMSIT()) + " " +
                          IntToStr(m->GetVerbaDesconto()) + " " + m->FN("BDSUSPENSAO").AsString() +
                          m->FN("BDINSSINTSIT").AsString());
        return out;
    };
    // The same selection written twice: Emp and Col in the form that names a code, EmpOutro and
    // ColOutro in another form that selects the same rows. In the case of employee 40 up to
    // 31/12/2023 the only row is the leave brought from company 1, so the filter applies to the
    // destination codes.
    struct Caso {
        std::string Emp, Col, EmpOutro, ColOutro, Ini, Fim;
        bool Origem, Previa;
        size_t Linhas;
    } casos[] = {
        {"BDCODEMP = 1", "", "BDCODEMP in (1)", "", "", "", false, false, 11},
        {"SIT.BDCODEMP=1", "", "bdcodemp between 1 and 1", "", "03/01/2024", "03/31/2024", false, false, 2},
        {"BDCODEMP = 1", "BDCODCOL = 3", "BDCODEMP in (1)", "BDCODCOL in (3)", "", "", false, true, 1},
        {"BDCODEMP = 1", "BDCODCOL = 3", "BDCODEMP in (1)", "BDCODCOL in (3)", "05/15/2024", "", false, true, 1},
        {"BDCODEMP = 2", "", "BDCODEMP in (2)", "", "", "", true, false, 2},
        {"", "BDCODCOL = 40", "", "BDCODCOL in (40)", "", "12/31/2023", true, false, 1},
        {"", "", "BDCODEMP > 0", "", "", "", true, true, 12},   // 13 leaves, one after a preview
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.Emp + " | " + c.Col + " | " + c.Ini + "-" + c.Fim);
        m->SelectSitRef(c.Emp, c.Col, c.Ini, c.Fim, c.Origem, false, c.Previa);
        // The rows are copied before the second selection, which replaces them in the same
        // manager.
        const std::vector<std::string> porCodigo = chaves();
        EXPECT_EQ(porCodigo.size(), c.Linhas);
        m->SelectSitRef(c.EmpOutro, c.ColOutro, c.Ini, c.Fim, c.Origem, false, c.Previa);
        EXPECT_EQ(chaves(), porCodigo);
    }
    // A filter that is no condition of the system is refused before it runs.
    EXPECT_THROW(m->SelectSitRef("BDCODEMP = 1) or (1 = 1", "", "", "", false, false, false), Exception);
    EXPECT_THROW(m->SelectSitRef("BDCODEMP = 1; delete from KRH_EMP_TSITCOL", "", "", "", false, false, false),
                 Exception);
    // A subselect over another table is refused, whereas the same form over TEMP_FILTRO_COLCON_REL
    // is accepted by the next call: the table named in it makes the difference.
    EXPECT_THROW(m->SelectSitRef("", "BDCODCOL in (select BDCODCOL from KRH_EMP_TCOLCON)", "", "", false, false, false),
                 Exception);
    m->SelectSitRef("", "BDCODCOL in (select F.BDCODCOL from TEMP_FILTRO_COLCON_REL F where F.BDCOMP = 'EDCODCOL')",
                    "", "", false, false, false);
    EXPECT_TRUE(m->IsEmpty()) << "a condition over the multi-selection table runs (no employee picked)";
}
