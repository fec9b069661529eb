// Mirror pay items of calculation items: the factories, every select compared and run on the real
// schema (regular against one-off calculation types), the mirror of a classification, inserts
// numbered by the database, both deletes, and the list of mirror keys.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/Classes.h"
#include "framework/SysUtils.h"
#include "payitems/PayItemsFixture.h"
#include "payitems/uCalcVEspDBMGR.h"
#include "payitems/uLists_RH.h"

using namespace ondrel;
using namespace ondrel::test;

namespace {

// type, item, classification, one-off type (0: regular)
std::string InsereItemCalc(int prCtp, int prCit, const std::string& prClass, int prTca = 0) {
    // A prTca of 0 is written as SQL null, not as 0: the selects tell regular from one-off types
    // by BDCODTCA being null, so a stored 0 would move a regular item to the one-off side.
    // Description and formula derive from the item number, so item 1 gets 'Item 1' and 'F1'
    // whatever its type.
    return "insert into KRH_BASE_TCALCITENS (BDCODCTP, BDCODCIT, BDCLASSCIT, BDDESCCIT, BDFORMCIT, BDCODTCA) values (" +
           IntToStr(prCtp) + ", " + IntToStr(prCit) + ", " + QuotedStr(prClass) + ", " +
           QuotedStr("Item " + IntToStr(prCit)) + ", " + QuotedStr("F" + IntToStr(prCit)) + ", " +
           (prTca ? IntToStr(prTca) : std::string("null")) + ")";
}

// The mirror's number BDCODCVE is given explicitly here, whereas InsertVEsp leaves that column out
// and lets the database fill it.
std::string InsereEspelho(int prCtp, int prCit, int prVer, int prCve, int prVerCve) {
    return "insert into KRH_BASE_TCALCVESP (BDCODCTP, BDCODCIT, BDCODVER, BDCODCVE, BDCODVERCVE, BDFORMULABASECVE) "
           "values (" +
           IntToStr(prCtp) + ", " + IntToStr(prCit) + ", " + IntToStr(prVer) + ", " + IntToStr(prCve) + ", " +
           IntToStr(prVerCve) + ", 'FALSE')";
}

// "type/item/base->mirror" of the open rows, in the order given.
std::string Linhas(TCalcVEspMGR& m) {
    // The walk ends at Eof, so a caller that reads fields afterwards has to call First again. Rows
    // come in the dataset's own order; the expected strings hold only if the select or an index
    // has fixed it.
    std::string s;
    for (m.First(); !m.Eof(); m.Next())
        s += (s.empty() ? "" : " ") + IntToStr(m.GetCODCTP()) + "/" + IntToStr(m.GetCODCIT()) + "/" +
             IntToStr(m.GetCODVER()) + "->" + IntToStr(m.GetBDCODVERCVE());
    return s;
}

}  // namespace

// The rows are inserted once and shared by the tests of the suite, several of which count them
// (six mirrors, five with a catalogued mirror pay item). A test that changes them has to restore
// them before it ends.
class CalcVEspTest : public DbTest {
protected:
    // This static method hides the one of DbTest, so the base setup runs only through the explicit
    // call, which has to come before the script.
    static void SetUpTestSuite() {
        DbTest::SetUpTestSuite();
        Script({"insert into KRH_BASE_TCALCTIPO (BDCODCTP, BDDESCTP) values (1, 'Folha normal')",
                "insert into KRH_BASE_TCALCTIPO (BDCODCTP, BDDESCTP) values (5, 'Complemento 13')",
                "insert into KRH_BASE_TCALCTIPO (BDCODCTP, BDDESCTP) values (9, 'Rescisão')",
                "insert into KRH_BASE_TCALCTIPO (BDCODCTP, BDDESCTP) values (7, 'PLR')",
                "insert into KRH_BASE_TTIPOCALCAVUL (BDCODTCA, BDCODCTP, BDDESCTCA) values (3, 7, 'PLR avulsa')",
                InsereVerba(100, "0.001.1.0.001", "Salário"), InsereVerba(101, "0.001.1.0.002", "Salário espelho"),
                InsereVerba(200, "0.003.0.0.001", "Adicional"), InsereVerba(201, "0.003.0.0.002", "Adicional espelho"),
                InsereVerba(300, "5.001.0.0.001", "13º"), InsereVerba(301, "5.001.0.0.002", "13º espelho"),
                InsereItemCalc(1, 1, "0.001.1"), InsereItemCalc(1, 2, "0.003.0"), InsereItemCalc(9, 1, "0.001.1"),
                InsereItemCalc(5, 1, "5.001.0"), InsereItemCalc(7, 1, "0.001.1", 3),
                InsereEspelho(1, 1, 100, 1, 101), InsereEspelho(1, 2, 200, 2, 201), InsereEspelho(9, 1, 100, 3, 101),
                InsereEspelho(5, 1, 300, 4, 301), InsereEspelho(7, 1, 100, 5, 101),
                // A mirror whose mirror pay item the catalogue lacks.
                InsereEspelho(1, 2, 100, 6, 999)});
    }
};

TEST_F(CalcVEspTest, FactoriesBindTheTableOnTheirDataModulesAndDatasets) {
    TComponent owner;
    // The flag of CreateMgr chooses the data module and leaves the dataset name alone; CreateMgr2
    // stays on the consultation module but binds a second dataset, tbCalcVEsp2.
    struct {
        TCalcVEspMGR* Mgr;
        const char *Modulo, *DataSet;
    } casos[] = {{TCalcVEspMGR::CreateMgr(&owner, true), "dmRHCadastro", "tbCalcVEsp"},
                 {TCalcVEspMGR::CreateMgr(&owner, false), "dmRHConsulta", "tbCalcVEsp"},
                 {TCalcVEspMGR::CreateMgr2(&owner), "dmRHConsulta", "tbCalcVEsp2"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.DataSet);
        EXPECT_EQ(c.Mgr->DataModuleName(), c.Modulo);
        EXPECT_EQ(c.Mgr->DataSetName(), c.DataSet);
        EXPECT_EQ(c.Mgr->TableName(), "KRH_BASE_TCALCVESP");
        EXPECT_EQ(c.Mgr->GetTypePost(), tpTable);
        EXPECT_EQ(c.Mgr->Owner(), &owner);
    }
}

// Both selects take the same set of types and differ in the BDCODTCA condition, so each seeded
// mirror belongs to exactly one of them. Type 7 has one-off type 3 and shows up only in
// SelectCalc_FA, even when the set names tcalcPLR.
TEST_F(CalcVEspTest, SelectCalcTakesTheRegularTypesOfTheSetAndSelectCalcFATheOneOffOnes) {
    TComponent owner;
    auto* m = TCalcVEspMGR::CreateMgr(&owner, false);
    // The mirror number BDCODCVE is absent here because with distinct it would keep apart rows
    // that are otherwise equal. The one-off select below has the number and no distinct. Both
    // texts end in a space and the condition starts with one, so the exact comparison expects two
    // spaces before "where".
    const std::string kCalc = "select distinct BDCODCTP, BDCODCIT, BDCODVER, BDCODVERCVE, BDFORMULABASECVE, BDFORMCIT, "
                              "BDCLASSCIT from vw_calcvesp ";
    const std::string kFA = "select BDCODCTP, BDCODCIT, BDCODVER, BDCODCVE, BDCODVERCVE, BDFORMULABASECVE, BDFORMCIT, "
                            "BDCLASSCIT from vw_calcvesp ";
    struct {
        const char* Nome;
        TTipoCalculosRH Tipos;
        // The expected in-list; empty means no condition on the type, which is the outcome for the
        // empty set, tcalcTodos and tcalcMedias alike. The codes come in ascending order, not as
        // written: {tcalcRescisao, tcalcFolhaNormal} gives "1, 9".
        std::string Cond;
        std::string Regulares, Avulsos;   // the rows, ordered by type, item and base pay item
    } casos[] = {
        {"vazio", {}, "", "1/1/100->101 1/2/100->999 1/2/200->201 5/1/300->301 9/1/100->101", "7/1/100->101"},
        {"todos", {tcalcTodos}, "", "1/1/100->101 1/2/100->999 1/2/200->201 5/1/300->301 9/1/100->101",
         "7/1/100->101"},
        {"medias", {tcalcMedias}, "", "1/1/100->101 1/2/100->999 1/2/200->201 5/1/300->301 9/1/100->101",
         "7/1/100->101"},
        {"normal e rescisão", {tcalcRescisao, tcalcFolhaNormal}, "1, 9",
         "1/1/100->101 1/2/100->999 1/2/200->201 9/1/100->101", ""},
        {"plr", {tcalcPLR}, "7", "", "7/1/100->101"},
    };
    // One manager serves both selects, so each command text and its rows are checked before the
    // next select replaces them.
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nome);
        m->SelectCalc(c.Tipos);
        EXPECT_EQ(m->GetCommandText(), kCalc + (c.Cond.empty() ? " where BDCODTCA is null "
                                                               : " where BDCODTCA is null and BDCODCTP in (" + c.Cond + ") "));
        // The statement has no order by, so the index makes the row order predictable. BDCODVER is
        // needed as third key because item 2 of type 1 has two mirrors, with bases 100 and 200,
        // and the one with base 200 was inserted first.
        m->SetIndexFieldNamesProperty("BDCODCTP;BDCODCIT;BDCODVER");
        EXPECT_EQ(Linhas(*m), c.Regulares);
        m->SelectCalc_FA(c.Tipos);
        EXPECT_EQ(m->GetCommandText(),
                  kFA + (c.Cond.empty() ? " where BDCODTCA is not null "
                                        : " where BDCODTCA is not null and BDCODCTP in (" + c.Cond + ") "));
        m->SetIndexFieldNamesProperty("BDCODCTP;BDCODCIT;BDCODVER");
        EXPECT_EQ(Linhas(*m), c.Avulsos);
    }
    // The item's formula comes along with the rows of a calculation.
    m->SelectCalc({tcalc13Salario, tcalcComplemento13});
    EXPECT_EQ(m->GetCommandText(), kCalc + " where BDCODTCA is null and BDCODCTP in (4, 5) ");
    // Type 4 has no seeded rows, so the only row is 5/1/300 and its formula can be read without
    // moving the cursor.
    EXPECT_EQ(m->GetFORMCIT(), "F1");
}

TEST_F(CalcVEspTest, ConsultationsJoinTheDescriptions) {
    TComponent owner;
    auto* m = TCalcVEspMGR::CreateMgr(&owner, false);
    // The arguments are the calculation type and the base pay item; a 0 drops that condition, as
    // the call with (0, 0) further down shows by returning all six mirrors.
    m->SelectConsulta(1, 100);
    EXPECT_EQ(m->GetCommandText(),
              "select X.BDCODCTP, X.BDCODCIT, X.BDCODVER, X.BDCODCVE, X.BDCODVERCVE, X.BDFORMULABASECVE, V.BDDESCVER, "
              "I.BDDESCCIT from KRH_BASE_TCALCVESP X left outer join KRH_BASE_TVERBAS V on (V.BDCODVER = "
              "X.BDCODVERCVE) inner join KRH_BASE_TCALCITENS I on (I.BDCODCTP = X.BDCODCTP and I.BDCODCIT = "
              "X.BDCODCIT) where X.BDCODCTP = 1 and X.BDCODVER = 100 order by X.BDCODCTP, X.BDCODCIT, X.BDCODVER, "
              "X.BDCODVERCVE");
    // The mirror missing from the catalogue is still listed, without description.
    EXPECT_EQ(Linhas(*m), "1/1/100->101 1/2/100->999");
    // Linhas left the cursor at the end, so it must go back before the fields are read.
    m->First();
    EXPECT_EQ(m->GetDESCVER(), "Salário espelho");
    EXPECT_EQ(m->FN("BDDESCCIT").AsString(), "Item 1");
    m->Next();
    // The left join yields a null description for mirror 999, which the getter returns as empty
    // text.
    EXPECT_EQ(m->GetDESCVER(), "");
    m->SelectConsulta(0, 0);
    EXPECT_EQ(m->RecordCount(), 6);

    // Here both pay items are joined with inner joins, under the aliases BDDESCVERBASE and
    // BDDESCVERESP. Type 1 has three mirrors, and the one pointing to 999 drops out, leaving two.
    m->SelectConsulta2(1);
    EXPECT_EQ(m->GetCommandText(),
              "select X.BDCODCTP, X.BDCODVER, X.BDCODVERCVE, T.BDDESCTP, VB.BDDESCVER BDDESCVERBASE, VE.BDDESCVER "
              "BDDESCVERESP from KRH_BASE_TCALCVESP X inner join KRH_BASE_TCALCTIPO T on (T.BDCODCTP = X.BDCODCTP) "
              "inner join KRH_BASE_TVERBAS VB on (VB.BDCODVER = X.BDCODVER) inner join KRH_BASE_TVERBAS VE on "
              "(VE.BDCODVER = X.BDCODVERCVE) where X.BDCODCTP = 1 order by X.BDCODCTP, X.BDCODVER, X.BDCODVERCVE");
    // The row whose mirror pay item is missing is left out.
    ASSERT_EQ(m->RecordCount(), 2);
    EXPECT_EQ(m->FN("BDDESCTP").AsString(), "Folha normal");
    EXPECT_EQ(m->FN("BDDESCVERBASE").AsString(), "Salário");
    EXPECT_EQ(m->FN("BDDESCVERESP").AsString(), "Salário espelho");
    // Type 0 lifts the filter, but the inner joins still drop the mirror to 999: five of the six
    // rows remain.
    m->SelectConsulta2(0);
    EXPECT_EQ(m->RecordCount(), 5);
}

TEST_F(CalcVEspTest, TheMirrorOfAClassificationIsThatOfTheFirstRowItPrefixes) {
    TComponent owner;
    auto* m = TCalcVEspMGR::CreateMgr(&owner, false);
    // Nothing open yet.
    EXPECT_EQ(m->GetVerbaPorClassificacao("0.001"), 0);
    // The open rows have the classifications 0.001.1, 0.003.0 and 5.001.0. Two mirrors, 999 and
    // 201, share 0.003.0, so classification alone would not settle which of them comes first; the
    // cases below avoid asking for it.
    m->SelectCalc({tcalcFolhaNormal, tcalcComplemento13});
    struct {
        const char* Texto;
        int Espelho;
    } casos[] = {
        {"0.001", 101},     // a prefix
        {"0.001.1", 101},   // the whole classification
        {"5.001", 301},
        {"0.002", 0},       // sorts before 0.003.0 but does not prefix it
        {"0.0015", 0},      // sorts after the 0.001 rows, before 0.003.0
        {"9", 0},           // after every row
        {"", 101},          // the empty text prefixes the first row
    };
    // The rows are not selected again between cases, so an answer must not depend on where the
    // previous search left the cursor: after "9" finds nothing, the empty text still gives 101.
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Texto);
        EXPECT_EQ(m->GetVerbaPorClassificacao(c.Texto), c.Espelho);
    }
    // A one-off type's rows answer among themselves.
    m->SelectCalc_FA({});
    // Only the row of type 7 is open, with classification 0.001.1. The regular rows under 0.003
    // are no longer there to be found.
    EXPECT_EQ(m->GetVerbaPorClassificacao("0.001"), 101);
    EXPECT_EQ(m->GetVerbaPorClassificacao("0.003"), 0);
    // No rows open: 0.
    m->SelectCalc({tcalcFerias});
    EXPECT_TRUE(m->IsEmpty());
    EXPECT_EQ(m->GetVerbaPorClassificacao("0.001"), 0);
}

TEST_F(CalcVEspTest, InsertsAreNumberedByTheDatabaseAndDeletesTakeOneTypeOrAll) {
    TComponent owner;
    auto* m = TCalcVEspMGR::CreateMgr(&owner, true);
    std::vector<std::string> sql;
    // The observer writes into the local vector by reference, so it has to be removed before the
    // vector goes out of scope. Removing it right after the inserts also keeps the later selects
    // out of the list.
    SetObservadorSQL([&](const std::string& t) { sql.push_back(t); });
    m->InsertVEsp(9, 1, 300, 301, "TRUE");
    // The apostrophe would end the SQL literal early if it were not escaped; that this row was
    // stored shows in the count of three below.
    m->InsertVEsp(1, 2, 300, 301, "it's");
    SetObservadorSQL(nullptr);
    // An assertion that stops the test, because front() on an empty vector is undefined.
    ASSERT_FALSE(sql.empty());
    EXPECT_EQ(sql.front(), "insert into KRH_BASE_TCALCVESP (BDCODCTP, BDCODCIT, BDCODVER, BDCODVERCVE, "
                           "BDFORMULABASECVE) values (9, 1, 300, 301,'TRUE')");
    // Base 300 now has the seeded mirror of type 5 plus the two just inserted, for types 9 and 1.
    m->SelectConsulta(0, 300);
    ASSERT_EQ(m->RecordCount(), 3);
    std::vector<int> numeros;
    for (m->First(); !m->Eof(); m->Next()) numeros.push_back(m->GetCODCVE());
    // Only distinctness is checked, over the three possible pairs, so the test does not depend on
    // which numbers the database hands out.
    EXPECT_NE(numeros[0], numeros[1]);
    EXPECT_NE(numeros[1], numeros[2]);
    EXPECT_NE(numeros[0], numeros[2]);
    m->SelectConsulta(9, 300);
    EXPECT_EQ(m->GetFORMULABASECVE(), "TRUE");
    EXPECT_TRUE(m->GetFORMULABASECVE_Bool());

    // One type: the base pay item keeps its mirrors elsewhere.
    m->DeleteVEsp(300, 9);
    EXPECT_EQ(m->GetCommandText(), "delete from KRH_BASE_TCALCVESP where BDCODVER = 300 and BDCODCTP = 9");
    m->SelectConsulta(0, 300);
    EXPECT_EQ(Linhas(*m), "1/2/300->301 5/1/300->301");
    // Type 0: every type.
    m->DeleteVEsp(300, 0);
    EXPECT_EQ(m->GetCommandText(), "delete from KRH_BASE_TCALCVESP where BDCODVER = 300");
    m->SelectConsulta(0, 300);
    EXPECT_TRUE(m->IsEmpty());
    // Mirrors of another base are untouched: 1/1, 1/2, 9/1 and 7/1 still have base 100.
    m->SelectConsulta(0, 100);
    EXPECT_EQ(m->RecordCount(), 4);
    // Put the complement's mirror back for the other tests of the suite.
    Script({InsereEspelho(5, 1, 300, 4, 301)});
}

TEST(ListVEsp, FindObjAnswersTheFirstItemWithTheThreeKeys) {
    TListVEsp l;
    // This object serves as a search key and is not added to the list, so a match can come only
    // from comparing the three fields, not the addresses.
    TItemEsp procura;
    procura.FCodCtp = 1;
    procura.FCodCit = 2;
    procura.FCodCve = 3;
    EXPECT_EQ(l.FindObj(&procura), -1);
    auto item = [](int ctp, int cit, int cve) {
        auto* i = new TItemEsp;
        i->FCodCtp = ctp;
        i->FCodCit = cit;
        i->FCodCve = cve;
        return i;
    };
    // The first three items each miss the key 1/2/3 in a single field, so a search that ignored
    // one of the fields would stop too early.
    EXPECT_EQ(l.Add(item(1, 2, 4)), 0);
    EXPECT_EQ(l.Add(item(1, 3, 3)), 1);
    EXPECT_EQ(l.Add(item(2, 2, 3)), 2);
    EXPECT_EQ(l.Add(item(1, 2, 3)), 3);
    // A duplicate is accepted and gets its own index; the search still answers 3, the earlier of
    // the two.
    EXPECT_EQ(l.Add(item(1, 2, 3)), 4);
    EXPECT_EQ(l.FindObj(&procura), 3);
    EXPECT_EQ(l.GetItemEsp(3)->FCodCve, 3);
    // Index 5 equals Count, one past the last item, and gives null.
    EXPECT_EQ(l.GetItemEsp(5), nullptr);
    EXPECT_EQ(l.Count(), 5);
}
