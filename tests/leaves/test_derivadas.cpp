// Derived situations: the key text on both sides, the candidates of the 60-day window with the
// screen list's captions and read-only marks, the chain candidates, and the two link walks.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "framework/DBClient.h"
#include "leaves/LeavesTest.h"
#include "leaves/uKRH_EMP_TSITCOL_DECDBMgr.h"

using namespace ondrel;
using namespace ondrel::test;

namespace {

TDateTime D(int a, int m, int d) { return EncodeDate(a, m, d); }

// Builds the tail of a values list for the first two extra columns of the fixture, start date and
// days of the auxiliary certificate, and begins with a comma so that it can follow the values
// already written. An empty date becomes an unquoted null. Aux("2024-03-05", 7) gives ",
// '2024-03-05', 7".
std::string Aux(const std::string& iniAtestado, int dias) {
    return iniAtestado.empty() ? ", null, " + IntToStr(dias) : ", '" + iniAtestado + "', " + IntToStr(dias);
}

// The first three arguments are the situation that derives, the last three (the DEC columns) the
// earlier one it derives from. Swapping the halves reverses the direction of the walks tested
// below.
std::string Link(int e, int c, const std::string& d, int ed, int cd, const std::string& dd) {
    return "insert into KRH_EMP_TSITCOL_DEC (BDCODEMP, BDCODCOL, BDDATAINISEFIP, BDCODEMPDEC, BDCODCOLDEC, "
           "BDDATAINISEFIPDEC) values (" +
           IntToStr(e) + ", " + IntToStr(c) + ", '" + d + "', " + IntToStr(ed) + ", " + IntToStr(cd) + ", '" + dd + "')";
}

// Employee 1/20 enters a leave X starting 10/05/2024 (SEFIP).
void Fixture() {
    // Order matters here: Aux supplies the first two of these columns, and each call then appends
    // the benefit flag and the auxiliary type by hand. Rows without this list leave all four
    // unset, which the null branch of the window condition and the zero days of the list rely on.
    const std::string cols = ", BDDATAINIATESTADOAUX, BDDIASATESTADOAUX, BDBENEFDEFERIDO, BDCODSITAUX";
    Script({"insert into KRH_BASE_TPREPSIT (BDCODSIT, BDDESCSIT) values (10, 'Auxílio doença')",
            "insert into KRH_BASE_TPREPSIT (BDCODSIT, BDDESCSIT) values (11, 'Atestado')",
            Situacao(1, 20, "2023-01-07", 10, "2023-01-07", "2023-01-20"),
            Situacao(1, 20, "2024-03-01", 10, "2024-03-01", "2024-03-10", cols, Aux("2024-03-01", 10) + ", 'TRUE', 11"),
            Situacao(1, 20, "2024-03-05", 10, "2024-03-05", "2024-03-11", cols, Aux("2024-03-05", 7) + ", null, 11"),
            Situacao(1, 20, "2024-05-01", 10, "2024-05-01", "2024-05-10", cols, Aux("2024-05-10", 1) + ", 'FALSE', 11"),
            Situacao(1, 20, "2024-04-10", 10, "2024-04-10", "2024-04-20", cols, Aux("2024-04-10", 11) + ", 'FALSE', 11"),
            Situacao(1, 20, "2024-04-25", 10, "2024-04-25", "2024-04-28"),
            Situacao(1, 20, "2024-03-20", 10, "2024-03-20", "2024-04-01", cols, Aux("2024-03-20", 13) + ", 'TRUE', 11"),
            Situacao(1, 20, "2024-04-29", 10, "2024-04-29", ""),
            Situacao(1, 20, "2024-05-10", 10, "2024-05-10", ""),
            Situacao(2, 7, "2023-12-01", 10, "2023-12-01", "2023-12-20"),
            // 25/04 derives from 10/04; X (10/05) from 20/03; 20/03 from 2/7's 01/12/2023, which (a
            // mistaken link) derives from X again: a cycle.
            Link(1, 20, "2024-04-25", 1, 20, "2024-04-10"), Link(1, 20, "2024-05-10", 1, 20, "2024-03-20"),
            Link(1, 20, "2024-03-20", 2, 7, "2023-12-01"), Link(2, 7, "2023-12-01", 1, 20, "2024-05-10")});
}

// Collects the start dates of the candidate situations, sorted so that the comparison doesn't
// depend on the order of the rows. The dataset is left at its end, so a caller that wants to read
// rows afterwards has to go back to the first.
std::vector<TDateTime> Decs(TDAOFactory* m) {
    std::vector<TDateTime> out;
    for (m->First(); !m->Eof(); m->Next()) out.push_back(m->FN("BDDATAINISEFIPDEC").AsDateTime());
    std::sort(out.begin(), out.end());
    return out;
}

}  // namespace

class DerivadasTest : public LeavesTest {
protected:
    // Runs before each test, so each one starts from the same situations and links. The base class
    // prepares first, and only then are the fixture's rows inserted.
    void SetUp() override {
        LeavesTest::SetUp();
        Fixture();
    }
};

// The boolean picks the data module, true for the Cadastro one and false for the Consulta one,
// while the kind of factory picks the post type. Dataset and table names must stay the same for
// all six.
TEST_F(DerivadasTest, FactoriesAndTheLinksOfASituation) {
    TComponent owner;
    const std::string cad = "dmRHEmpresaCadastro", cons = "dmRHEmpresaConsulta";
    struct Caso {
        TKRH_EMP_TSITCOL_DECMGR* Mgr;
        std::string Modulo;
        TTypePost Post;
    } casos[] = {{TKRH_EMP_TSITCOL_DECMGR::CreateMgr(&owner, true), cad, tpTable},
                 {TKRH_EMP_TSITCOL_DECMGR::CreateMgr(&owner, false), cons, tpTable},
                 {TKRH_EMP_TSITCOL_DECMGR::CreateMgrFirst0(&owner, true), cad, tpFirst0},
                 {TKRH_EMP_TSITCOL_DECMGR::CreateMgrFirst0(&owner, false), cons, tpFirst0},
                 {TKRH_EMP_TSITCOL_DECMGR::CreateIntCalcMgr(&owner, false), cons, tpTable},
                 {TKRH_EMP_TSITCOL_DECMGR::CreateMediasMgr(&owner, true), cad, tpTable}};
    for (const Caso& c : casos) {
        EXPECT_EQ(c.Mgr->DataModuleName(), c.Modulo);
        EXPECT_EQ(c.Mgr->DataSetName(), "tbKRH_EMP_TSITCOL_DEC");
        EXPECT_EQ(c.Mgr->TableName(), "KRH_EMP_TSITCOL_DEC");
        EXPECT_EQ(c.Mgr->GetTypePost(), c.Post);
    }
    // Created before the select, because its last recorded statement is what the next check reads.
    SQLGravado sql;
    auto* m = casos[0].Mgr;
    // Filters by the deriving side of the link, so it returns what this leave derives from and not
    // what derives from it. Dates are written month first in the SQL: 10 May becomes '05/10/2024'.
    m->Select_Sit(1, 20, D(2024, 5, 10));
    EXPECT_EQ(sql.Ultimo(),
              "select * from KRH_EMP_TSITCOL_DEC where (BDCODEMP = 1) and (BDCODCOL = 20) and (BDDATAINISEFIP = "
              "'05/10/2024') order by BDCODEMPDEC, BDCODCOLDEC, BDDATAINISEFIPDEC");
    ASSERT_EQ(m->RecordCount(), 1);
    EXPECT_EQ(m->GetDATAINISEFIPDEC(), D(2024, 3, 20));
}

// The literal built in C++ and the expression evaluated by the database are compared with each
// other in the chain query, so they have to agree to the character. Months and days carry no
// leading zero on either side: 7 January 2023 ends in 2023.1.7, and a padded 01.07 on one side
// would stop matching.
TEST_F(DerivadasTest, KeyTextIsTheSameOnBothSides) {
    EXPECT_EQ(TKRH_EMP_TSITCOL_DECMGR::GetChave(1, 20, D(2023, 1, 7)), "'1.20.2023.1.7'");
    EXPECT_EQ(TKRH_EMP_TSITCOL_DECMGR::GetChave(12, 345, D(2024, 3, 5)), "'12.345.2024.3.5'");
    const std::string chaveSQL = TKRH_EMP_TSITCOL_DECMGR::GetChaveSQL("BDCODEMP", "BDCODCOL", "BDDATAINISEFIP");
    EXPECT_EQ(chaveSQL,
              "CAST(BDCODEMP AS VARCHAR(6)) ||'.'|| CAST(BDCODCOL AS VARCHAR(8)) ||'.'|| CAST(EXTRACT(YEAR FROM "
              "BDDATAINISEFIP) as VARCHAR(4)) ||'.'|| CAST(EXTRACT(MONTH FROM BDDATAINISEFIP) as VARCHAR(2)) ||'.'|| "
              "CAST(EXTRACT(DAY FROM BDDATAINISEFIP) as VARCHAR(2))");
    TSQLMGRDoPool q;
    // Evaluates the expression on a stored row, the fixture's leave of 7 January 2023, so that the
    // database's own casts are tested and not just the text of the SQL.
    q->CommandText("select " + chaveSQL + " BDCHAVE from KRH_EMP_TSITCOL where BDCODEMP = 1 and BDCODCOL = 20 and " +
                       "BDDATAINISEFIP = '01/07/2023'",
                   0);
    // The database returns the bare key, whereas GetChave already includes the quotes of an SQL
    // literal; hence QuotedStr on one side only.
    EXPECT_EQ(QuotedStr(q->FN("BDCHAVE").AsString()), TKRH_EMP_TSITCOL_DECMGR::GetChave(1, 20, D(2023, 1, 7)));
}

TEST_F(DerivadasTest, CandidatesOfTheSixtyDayWindow) {
    TComponent owner;
    auto* m = TKRH_EMP_TSITCOL_DECMGR::CreateMgr(&owner, false);
    const std::string base = m->InternalGetSQL_Possiveis(1, 20);
    // The link table is joined from the candidate's side with an outer join: the unsuffixed key
    // columns name the leave that already derives from the candidate, and are null when there is
    // none. The DEC columns describe the candidate itself. A candidate with several links would
    // come once for each.
    EXPECT_EQ(base,
              "select SD.BDCODEMP, SD.BDCODCOL, SD.BDDATAINISEFIP, SITCOL.BDCODEMP as BDCODEMPDEC, SITCOL.BDCODCOL as "
              "BDCODCOLDEC, SITCOL.BDCODSIT as BDCODSITDEC, SITCOL.BDDATAINISEFIP as BDDATAINISEFIPDEC, SIT.BDDESCSIT "
              "as BDDESCSITDEC, SITCOL.BDDATAINIATESTADOAUX as BDDATAINIATESTAUXDEC, SITCOL.BDDIASATESTADOAUX as "
              "BDDIASATESTAUXDEC, SITCOL.BDDATAFIMATESTADOAUX as BDDATAFIMATESTAUXDEC, SITCOL.BDCODDOE as BDCODDOEDEC, "
              "SITCOL.BDDATAINIAFASTAUX as BDDATAINIAFASTAUXDEC, SITCOL.BDDIASAFASTAUX as BDDIASAFASTAUXDEC, "
              "SITCOL.BDDATAFIMAFASTAUX as BDDATAFIMAFASTAUXDEC, SITCOL.BDCODSITAUX as BDCODSITAUXDEC, "
              "SITAUX.BDDESCSIT as BDDESCSITAUXDEC, SITCOL.BDBENEFDEFERIDO as BDBENEFDEFERIDODEC from KRH_EMP_TSITCOL "
              "SITCOL left outer join KRH_BASE_TPREPSIT SIT on (SIT.BDCODSIT = SITCOL.BDCODSIT) left outer join "
              "KRH_BASE_TPREPSIT SITAUX on (SITAUX.BDCODSIT = SITCOL.BDCODSITAUX) left outer join KRH_EMP_TSITCOL_DEC "
              "SD on (SD.BDCODEMPDEC = SITCOL.BDCODEMP) and (SD.BDCODCOLDEC = SITCOL.BDCODCOL) and "
              "(SD.BDDATAINISEFIPDEC = SITCOL.BDDATAINISEFIP) where (SITCOL.BDCODEMP = 1) and (SITCOL.BDCODCOL = 20)");
    const std::string janela = m->GetSQL_Possiveis(1, 20, D(2024, 5, 10));
    // The window counts back 60 days from the leave's start, both ends included: 10 May less 60
    // days is 11 March. The "is null" branch is needed because a comparison with null is not true
    // in SQL; without it the leave of 25/04, which has no auxiliary certificate, would be lost.
    EXPECT_EQ(janela, base + " and (SITCOL.BDDATAFIMSIT between '03/11/2024' and '05/10/2024') and "
                             "((SITCOL.BDDATAINIATESTADOAUX <> '05/10/2024') or SITCOL.BDDATAINIATESTADOAUX is null)");
    m->CommandText(janela, 0);
    // Ended 11/03 (the window's first day), 01/04, 20/04 and 28/04; not 10/03, not the open ones,
    // not the one whose auxiliary certificate starts on 10/05.
    EXPECT_EQ(Decs(m), (std::vector<TDateTime>{D(2024, 3, 5), D(2024, 3, 20), D(2024, 4, 10), D(2024, 4, 25)}));

    SQLGravado sql;
    m->Select_Possiveis_ListView(1, 20, D(2024, 5, 10));
    // The list wraps the window query unchanged. A row is read-only when its candidate is linked
    // to some leave other than the one being edited; with no link, or a link to this same leave,
    // it stays FALSE. The outer SITAUX is joined through the linking leave, so BDCODSITAUX and
    // BDCODSITAUXDEC are the types of two different situations.
    EXPECT_EQ(sql.Ultimo(),
              "select T.BDCODSITAUXDEC as \"Cód. Situação\", T.BDDESCSITAUXDEC as \"Descrição da situação\", "
              "T.BDDATAINIATESTAUXDEC as \"Data inicial do atestado\", T.BDDIASATESTAUXDEC as \"Dias atestado\", "
              "T.BDDATAFIMATESTAUXDEC as \"Data final do atestado\", T.BDCODDOEDEC as \"Código CID\", "
              "T.BDDATAINIAFASTAUXDEC as \"Data inicial afastamento\", T.BDDIASAFASTAUXDEC as \"Dias afastamentos\", "
              "T.BDDATAFIMAFASTAUXDEC as \"Data final afastamento\", CASE WHEN (COALESCE(T.BDBENEFDEFERIDODEC,'') = "
              "'TRUE') THEN 'Sim' ELSE 'Não' END as \"Benefício deferido\", CASE WHEN ((T.BDCODEMP is not null) and "
              "((T.BDCODEMP <> 1) or (T.BDCODCOL <> 20) or (T.BDDATAINISEFIP <> '05/10/2024'))) THEN 'TRUE' ELSE "
              "'FALSE' END as BDREADONLY, SITAUX.BDCODSIT as BDCODSITAUX, SITAUX.BDDESCSIT as BDDESCSITAUX, T.* from (" +
                  janela +
                  ") T left outer join KRH_EMP_TSITCOL SITCOL on (SITCOL.BDCODEMP = T.BDCODEMP) and (SITCOL.BDCODCOL "
                  "= T.BDCODCOL) and (SITCOL.BDDATAINISEFIP = T.BDDATAINISEFIP) left outer join KRH_BASE_TPREPSIT "
                  "SITAUX on (SITAUX.BDCODSIT = SITCOL.BDCODSITAUX) order by BDCODEMPDEC, BDCODCOLDEC, "
                  "BDDATAINISEFIPDEC");
    // One expected row of the list, in the order of the query's "order by", which is why the loop
    // below steps through the dataset without sorting. Dias is 0 where the column is null, as for
    // 25/04.
    struct Linha {
        TDateTime Dec;
        std::string Beneficio, SomenteLeitura;
        int Dias;
    } esperadas[] = {
        {D(2024, 3, 5), "Não", "FALSE", 7},    // no derived situation; an empty benefit flag
        {D(2024, 3, 20), "Sim", "FALSE", 13},  // linked to this very leave
        {D(2024, 4, 10), "Não", "TRUE", 11},   // taken by the leave of 25/04
        {D(2024, 4, 25), "Não", "FALSE", 0},
    };
    // Stops the test on a wrong count, since the loop would otherwise read past the last row.
    ASSERT_EQ(m->RecordCount(), 4);
    m->First();
    for (const Linha& e : esperadas) {
        SCOPED_TRACE(DateToStr(e.Dec));
        EXPECT_EQ(m->FN("BDDATAINISEFIPDEC").AsDateTime(), e.Dec);
        EXPECT_EQ(m->FN("Benefício deferido").AsString(), e.Beneficio);
        EXPECT_EQ(m->FN("BDREADONLY").AsString(), e.SomenteLeitura);
        EXPECT_EQ(m->FN("Dias atestado").AsInteger(), e.Dias);
        m->Next();
    }
    m->First();
    // Back on the row of 05/03, whose own auxiliary type is 11.
    EXPECT_EQ(m->FN("Cód. Situação").AsInteger(), 11);
    EXPECT_EQ(m->FN("Descrição da situação").AsString(), "Atestado");
    m->Next();
    // Row of 20/03: its own auxiliary type is 11, but this column belongs to the leave linked to
    // it, 10/05, which was stored without one, and null reads as 0.
    EXPECT_EQ(m->FN("BDCODSITAUX").AsInteger(), 0) << "the auxiliary type of the derived situation (none stored)";
}

TEST_F(DerivadasTest, WalksOverTheLinksStopAtACycle) {
    TSQLMGRDoPool q;
    // Runs a walk and turns each row into company/employee/date@level, in the order returned.
    // "2/7/01/12/2023@2" is employee 7 of company 2, the leave of 1 December 2023, two links away
    // from the start.
    auto chaves = [&](const std::string& sql) {
        q->CommandText(sql, 0);
        std::vector<std::string> out;
        for (q->First(); !q->Eof(); q->Next())
            out.push_back(q->FN("BDCODEMP").AsString() + "/" + q->FN("BDCODCOL").AsString() + "/" +
                          DateToStr(q->FN("BDDATAINISEFIP").AsDateTime()) + "@" + q->FN("BDNIVEL").AsString());
        return out;
    };
    // From 10/05 the first link leads to 20/03 (level 1) and the next to employee 2/7 (level 2),
    // so the walk crosses companies. The third link points back to the start and adds no row.
    EXPECT_EQ(chaves("select * from SP_KRH_EMP_TSITCOLDEC_RECURSIVO(1, 20, '05/10/2024', 'FALSE')"),
              (std::vector<std::string>{"1/20/20/03/2024@1", "2/7/01/12/2023@2"}))
        << "the earlier situations, each once, the cycle back to 10/05 stopped";
    // With 'TRUE' the starting situation itself comes first, at level 0.
    EXPECT_EQ(chaves("select * from SP_KRH_EMP_TSITCOLDEC_RECURSIVO(1, 20, '05/10/2024', 'TRUE')").front(),
              "1/20/10/05/2024@0");
    // This walk follows links only towards the earlier situations. The leave of 10/04 derives from
    // nothing, so it yields no rows although 25/04 derives from it.
    EXPECT_TRUE(chaves("select * from SP_KRH_EMP_TSITCOLDEC_RECURSIVO(1, 20, '04/10/2024', 'FALSE')").empty());
    EXPECT_EQ(chaves("select * from SP_KRH_EMP_TSITCOL_VINCULADOS(1, 20, '04/10/2024')"),
              (std::vector<std::string>{"1/20/25/04/2024@1"}))
        << "linked the other way too";
    // Both neighbours of 20/03 have level 1: 10/05, which derives from it, and the 2/7 leave it
    // derives from.
    EXPECT_EQ(chaves("select * from SP_KRH_EMP_TSITCOL_VINCULADOS(1, 20, '03/20/2024')"),
              (std::vector<std::string>{"1/20/10/05/2024@1", "2/7/01/12/2023@1"}));
    EXPECT_TRUE(chaves("select * from TMP_KRH_SITCOLDEC_VISITA").empty()) << "no scratch rows are left";
}

TEST_F(DerivadasTest, CandidatesOfTheChainFollowTheTicks) {
    TComponent owner;
    // Opened with true because this dataset is edited; the candidates below come from a separate
    // manager created with false.
    auto* links = TKRH_EMP_TSITCOL_DECMGR::CreateMgr(&owner, true);
    links->Select_Sit(1, 20, D(2024, 5, 10));
    // The user ticks the leave of 05/03 as well (not yet saved).
    links->Append();
    links->SetCODEMP(1);
    links->SetCODCOL(20);
    links->SetDATAINISEFIP(D(2024, 5, 10));
    links->SetCODEMPDEC(1);
    links->SetCODCOLDEC(20);
    links->SetDATAINISEFIPDEC(D(2024, 3, 5));
    links->Post();

    auto* m = TKRH_EMP_TSITCOL_DECMGR::CreateMgr(&owner, false);
    // Reads the links from the dataset and not from the table, which is how a tick that has not
    // been saved can affect the candidates. Each row of it adds two branches to the union.
    const std::string sql = m->GetSQL_Possiveis_DataSet(1, 20, D(2024, 5, 10), links);
    EXPECT_TRUE(links->Eof()) << "the links are left at their end";
    const std::string chave = TKRH_EMP_TSITCOL_DECMGR::GetChaveSQL("BDCODEMP", "BDCODCOL", "BDDATAINISEFIP");
    // The literal keys from the one-row RDB$DATABASE are what bring in the ticked leaves
    // themselves, as the linked walk returns only their neighbours. The condition on the start
    // date keeps the edited leave out, which would otherwise return as a neighbour of 20/03.
    EXPECT_EQ(sql,
              m->InternalGetSQL_Possiveis(1, 20) + " and (SITCOL.BDDATAINISEFIP <> '05/10/2024') and (" +
                  TKRH_EMP_TSITCOL_DECMGR::GetChaveSQL("SITCOL.BDCODEMP", "SITCOL.BDCODCOL", "SITCOL.BDDATAINISEFIP") +
                  " in (select " + chave +
                  " as BDCHAVE from SP_KRH_EMP_TSITCOLDEC_RECURSIVO(1,20,'05/10/2024','FALSE') union all select "
                  "'1.20.2024.3.20' as BDCHAVE from RDB$DATABASE union all select " +
                  chave +
                  " as BDCHAVE from SP_KRH_EMP_TSITCOL_VINCULADOS(1,20,'03/20/2024') union all select "
                  "'1.20.2024.3.5' as BDCHAVE from RDB$DATABASE union all select " +
                  chave + " as BDCHAVE from SP_KRH_EMP_TSITCOL_VINCULADOS(1,20,'03/05/2024')))")
        << "the stored link first, then the one ticked now";
    // The links still stand at their end from the call above, yet both ticks must count, so the
    // select has to start again from the first row. The 2/7 leave is in the chain too, but the
    // base query restricts the result to employee 1/20.
    m->Select_Grid_Cadastro(1, 20, D(2024, 5, 10), links);
    EXPECT_EQ(Decs(m), (std::vector<TDateTime>{D(2024, 3, 5), D(2024, 3, 20)}))
        << "the employee's situations in the chain and the ticked one, not the leave itself";

    // Without links only the chain of the situation itself.
    auto* vazio = TKRH_EMP_TSITCOL_DECMGR::CreateMgr(&owner, false);
    // An employee without links gives an open dataset with no rows, so the union keeps just its
    // first branch. For 25/04 that is the single step to 10/04.
    vazio->Select_Sit(9, 9, D(2024, 1, 1));
    m->Select_Grid_Cadastro(1, 20, D(2024, 4, 25), vazio);
    EXPECT_EQ(Decs(m), (std::vector<TDateTime>{D(2024, 4, 10)}));
    links->Cancel();
}
