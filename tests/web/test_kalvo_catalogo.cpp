// The exchange catalogue of the web product: its selections as given, run on the schema, and the
// reading of its flags.
#include <gtest/gtest.h>

#include <memory>

#include "support/Roteiro.h"
#include "support/TestDatabase.h"
#include "web/uKRH_BASE_TLISTAJSONKALVODBMGR.h"

using namespace ondrel;
using namespace ondrel::test;

namespace {

// Checks the catalogue manager in two ways: the text of each select it builds, compared character
// by character, and the rows that select returns on five prepared records. The static functions
// give the text, the Select methods of an instance run it, and Codigos collects the codes found.
// The same records then serve for the reading of the two flags, so a change to their values
// affects the expected rows and the expected flags together.
class KalvoCatalogoTest : public DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        // The five catalogue rows differ in BDREGERAR: ' true ' with spaces, 'True', null, empty
        // and 'FALSE'. After upper, coalesce and trim the first two equal 'TRUE', which is why the
        // regeneration selects find 5 and 6 alone.
        Script({"insert into KRH_KALVO_TTIPO_ARQ (BDCODTIPO, BDDESCRICAO) values (54, 'Afastamentos (situações)')",
                "insert into KRH_KALVO_TTIPO_ARQ (BDCODTIPO, BDDESCRICAO) values (12, 'Motivos de afastamento')",
                "insert into KRH_BASE_TLISTAJSONKALVO (BDCODKALVO, BDCODTIPO, BDNOMARQJSON, BDREGERAR, BDENVIAIMAGEM) "
                "values (5, 54, 'json_afastamento.php', ' true ', 'TRUE')",
                "insert into KRH_BASE_TLISTAJSONKALVO (BDCODKALVO, BDCODTIPO, BDNOMARQJSON, BDREGERAR, BDENVIAIMAGEM) "
                "values (6, 12, 'json_motivo_afastamento.php', 'True', '')",
                "insert into KRH_BASE_TLISTAJSONKALVO (BDCODKALVO, BDCODTIPO, BDREGERAR) values (7, 12, null)",
                "insert into KRH_BASE_TLISTAJSONKALVO (BDCODKALVO, BDCODTIPO, BDREGERAR) values (8, 12, '')",
                "insert into KRH_BASE_TLISTAJSONKALVO (BDCODKALVO, BDCODTIPO, BDREGERAR) values (9, 54, 'FALSE')"});
    }
    void TearDown() override {
        Script({"delete from KRH_BASE_TLISTAJSONKALVO", "delete from KRH_KALVO_TTIPO_ARQ"});
        DbTest::TearDown();
    }
    static std::vector<int> Codigos(TKRH_BASE_TLISTAJSONKALVOMGR& m) {
        std::vector<int> r;
        for (m.First(); !m.Eof(); m.Next()) r.push_back(m.GetCODKALVO());
        // The selects carry no order by, so the codes are sorted before they are compared.
        std::sort(r.begin(), r.end());
        return r;
    }
};

}  // namespace

TEST_F(KalvoCatalogoTest, SelectionsAreTheOnesGivenAndChooseTheirRows) {
    using M = TKRH_BASE_TLISTAJSONKALVOMGR;
    EXPECT_EQ(M::GetSQLSelect_Consulta(), "select X.*, Y.BDDESCRICAO from KRH_BASE_TLISTAJSONKALVO X join "
                                          "KRH_KALVO_TTIPO_ARQ Y on (Y.BDCODTIPO = X.BDCODTIPO) ");
    EXPECT_EQ(M::GetSQLSelect_Consulta_Regerar(),
              "select X.*, Y.BDDESCRICAO from KRH_BASE_TLISTAJSONKALVO X join KRH_KALVO_TTIPO_ARQ Y on (Y.BDCODTIPO = "
              "X.BDCODTIPO) where trim(coalesce(upper(BDREGERAR), 'FALSE')) = 'TRUE' ");
    TComponent dono;
    // Declared after dono, so the manager is destroyed before the owner it was created with.
    std::unique_ptr<M> m(M::CreateMgr(&dono, false));
    struct Caso {
        int Codigo;
        const char* Edit;
        const char* EditRegerar;
        std::vector<int> Linhas, LinhasRegerar;
    };
    // Codes 0 and -1 both leave out the condition on BDCODKALVO and select the whole table. Code 9
    // shows the two conditions joined: the plain select finds it, the regeneration select does
    // not, because its flag is 'FALSE'. The two spaces before "and" belong to the expected text.
    const Caso casos[] = {
        {0, "select * from KRH_BASE_TLISTAJSONKALVO",
         "select * from KRH_BASE_TLISTAJSONKALVO where trim(coalesce(upper(BDREGERAR), 'FALSE')) = 'TRUE' ",
         {5, 6, 7, 8, 9}, {5, 6}},
        {-1, "select * from KRH_BASE_TLISTAJSONKALVO",
         "select * from KRH_BASE_TLISTAJSONKALVO where trim(coalesce(upper(BDREGERAR), 'FALSE')) = 'TRUE' ",
         {5, 6, 7, 8, 9}, {5, 6}},
        {5, "select * from KRH_BASE_TLISTAJSONKALVO where BDCODKALVO = 5",
         "select * from KRH_BASE_TLISTAJSONKALVO where trim(coalesce(upper(BDREGERAR), 'FALSE')) = 'TRUE'  and "
         "BDCODKALVO = 5",
         {5}, {5}},
        {9, "select * from KRH_BASE_TLISTAJSONKALVO where BDCODKALVO = 9",
         "select * from KRH_BASE_TLISTAJSONKALVO where trim(coalesce(upper(BDREGERAR), 'FALSE')) = 'TRUE'  and "
         "BDCODKALVO = 9",
         {9}, {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.Codigo);
        EXPECT_EQ(M::GetSQLSelect_Edit(c.Codigo), c.Edit);
        EXPECT_EQ(M::GetSQLSelect_Edit_Regerar(c.Codigo), c.EditRegerar);
        m->Select_Edit(c.Codigo);
        EXPECT_EQ(Codigos(*m), c.Linhas);
        m->Select_Edit_Regerar(c.Codigo);
        EXPECT_EQ(Codigos(*m), c.LinhasRegerar);
    }
    m->Select_Consulta();
    EXPECT_EQ(Codigos(*m), (std::vector<int>{5, 6, 7, 8, 9}));
    m->Select_Consulta_Regerar();
    EXPECT_EQ(Codigos(*m), (std::vector<int>{5, 6}));
    // Without an order by, either row may be the one read here, so the expected description
    // follows its code: type 54 for row 5, type 12 for row 6.
    EXPECT_EQ(m->FN("BDDESCRICAO").AsString(), m->GetCODKALVO() == 5 ? "Afastamentos (situações)" : "Motivos de afastamento");
    // the flags
    m->Select_Edit(0);
    for (m->First(); !m->Eof(); m->Next()) {
        SCOPED_TRACE(m->GetCODKALVO());
        // The reading in code has to agree with the condition in SQL: ' true ' and 'True' count as
        // set; null, empty and 'FALSE' do not.
        EXPECT_EQ(m->GetREGERAR_Bool(), m->GetCODKALVO() == 5 || m->GetCODKALVO() == 6);
        // Row 5 alone was given 'TRUE'; row 6 holds an empty text and the other inserts name no
        // value.
        EXPECT_EQ(m->GetENVIAIMAGEM_Bool(), m->GetCODKALVO() == 5);
    }
}
