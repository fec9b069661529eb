// Record-card groups: the averages' pay items over the configured classes (exact statement,
// duplicates kept, the card of others left out) and each card's listing with its captions.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "framework/Classes.h"
#include "framework/SysUtils.h"
#include "payitems/PayItemsFixture.h"
#include "payitems/uKRH_BASE_TCONF_FICHADBMGR.h"
#include "payitems/uKRH_BASE_TCONF_FICHA_HEDBMGR.h"
#include "payitems/uKRH_BASE_TCONF_FICHA_HNDBMGR.h"
#include "payitems/uKRH_BASE_TCONF_FICHA_OUTDBMGR.h"
#include "payitems/uKRH_BASE_TCONF_FICHA_RVDBMGR.h"

using namespace ondrel;
using namespace ondrel::test;

namespace {
// The four card tables share these columns and differ only in the suffix. Rows go to configuration
// 1, and nothing here ties the class to the pay item, which the case with pay item 99 and an empty
// class relies on.
std::string Cartao(const std::string& prSufixo, int prVer, const std::string& prCla) {
    return "insert into KRH_BASE_TCONF_FICHA_" + prSufixo + " (BDCODCFICHA, BDCODVER, BDCLAVER) values (1, " +
           IntToStr(prVer) + ", " + QuotedStr(prCla) + ")";
}
}  // namespace

// The catalogue of six pay items is inserted once for the suite, while the card tables are emptied
// before each test.
class ConfFichaTest : public DbTest {
protected:
    static void SetUpTestSuite() {
        DbTest::SetUpTestSuite();
        Script({InsereVerba(1, "0.006"), InsereVerba(11, "0.006.0.1.001", "Hora extra 50%"),
                InsereVerba(12, "0.006.0.1.002"), InsereVerba(13, "0.007.0.1.001"), InsereVerba(14, "0.008.0.1.001"),
                InsereVerba(15, "0.009.0.1.001")});
    }
    // Also called directly inside the averages test, to clear the cards between cases that share
    // one test body.
    void SetUp() override {
        Script({"delete from KRH_BASE_TCONF_FICHA_HE", "delete from KRH_BASE_TCONF_FICHA_RV",
                "delete from KRH_BASE_TCONF_FICHA_HN", "delete from KRH_BASE_TCONF_FICHA_OUT"});
    }
    // The averages' pay items, sorted, as "code".
    static std::vector<int> Medias() {
        TComponent owner;
        auto* m = TKRH_BASE_TCONF_FICHAMGR::CreateMgr(&owner, false);
        m->Select_Medias();
        std::vector<int> out;
        for (m->First(); !m->Eof(); m->Next()) out.push_back(m->FN("BDCODVER").AsInteger());
        // The statement has no order by, so sorting makes the comparison stable; duplicates are
        // kept because their number is part of what is checked.
        std::sort(out.begin(), out.end());
        return out;
    }
};

TEST_F(ConfFichaTest, AveragesOverConfiguredClasses) {
    TComponent owner;
    auto* m = TKRH_BASE_TCONF_FICHAMGR::CreateMgr(&owner, true);
    m->Select_Medias();
    // The constant 0, 1 or 2 keeps the union from merging equal rows of different cards. Pay item
    // 13 in HE and HN stays as two rows, (13, 0) and (13, 2), and the join then returns it twice.
    EXPECT_EQ(m->GetCommandText(),
              "Select W.BDCODVER, W.BDCLAVER from KRH_BASE_TVERBAS W join ( select BDCODVER, BDCLAVER, 0 BDTIPOFICHA "
              "from KRH_BASE_TCONF_FICHA_HE union select BDCODVER, BDCLAVER, 1 from KRH_BASE_TCONF_FICHA_RV union "
              "select BDCODVER, BDCLAVER, 2 from KRH_BASE_TCONF_FICHA_HN ) R on (W.BDCLAVER starting with "
              "R.BDCLAVER) ");
    // With no card rows the inner join gives nothing, although the catalogue is filled.
    EXPECT_TRUE(Medias().empty());
    struct Caso {
        std::vector<std::string> Linhas;
        std::vector<int> Esperado;
    } casos[] = {
        // A title class brings the title and every pay item below it.
        {{Cartao("HE", 1, "0.006")}, {1, 11, 12}},
        // A full code: that pay item only.
        {{Cartao("RV", 13, "0.007.0.1.001")}, {13}},
        // One class in two cards: each pay item twice.
        {{Cartao("HE", 13, "0.007.0.1.001"), Cartao("HN", 13, "0.007.0.1.001")}, {13, 13}},
        // The card of others takes no part.
        {{Cartao("OUT", 14, "0.008.0.1.001")}, {}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Linhas.front());
        SetUp();
        Script(c.Linhas);
        EXPECT_EQ(Medias(), c.Esperado);
    }
    // An empty class matches the whole catalogue.
    SetUp();
    // The join compares classes only, so it does not matter that pay item 99 is not in the
    // catalogue: every class starts with the empty text and all six items come back.
    Script({Cartao("HN", 99, "")});
    EXPECT_EQ(Medias().size(), 6u);
}

TEST_F(ConfFichaTest, EachCardListsItsRowsWithCaptions) {
    // HE also gets a row of configuration 2, which its listing has to leave out to show a single
    // row like the others.
    Script({Cartao("HE", 11, "0.006.0.1.001"), Cartao("RV", 11, "0.006.0.1.001"), Cartao("HN", 11, "0.006.0.1.001"),
            Cartao("OUT", 11, "0.006.0.1.001"),
            "insert into KRH_BASE_TCONF_FICHA_HE (BDCODCFICHA, BDCODVER, BDCLAVER) values (2, 12, '0.006.0.1.002')"});
    TComponent owner;
    std::vector<TDAOFactory*> cartoes;
    auto* he = TKRH_BASE_TCONF_FICHA_HEMGR::CreateMgr(&owner, true);
    he->Select_Cadastro();
    auto* rv = TKRH_BASE_TCONF_FICHA_RVMGR::CreateMgr(&owner, false);
    rv->Select_Cadastro();
    auto* hn = TKRH_BASE_TCONF_FICHA_HNMGR::CreateMgr(&owner, false);
    hn->Select_Cadastro();
    auto* out = TKRH_BASE_TCONF_FICHA_OUTMGR::CreateMgrFirst0(&owner, false);
    out->Select_Cadastro();
    EXPECT_EQ(he->DataSetName(), "tbKRH_BASE_TCONF_FICHA_HE");
    EXPECT_EQ(he->DataModuleName(), "dmRHCadastro");
    EXPECT_EQ(out->DataModuleName(), "dmRHConsulta");
    EXPECT_EQ(out->GetTypePost(), tpFirst0);
    // The managers are of different classes, so they are handled through their common base and the
    // fields are read by name.
    for (TDAOFactory* c : std::vector<TDAOFactory*>{he, rv, hn, out}) {
        SCOPED_TRACE(c->TableName());
        ASSERT_EQ(c->RecordCount(), 1);  // configuration 1 only
        // Code and description are each available twice, under a caption and under the column
        // name, and both must give the same value.
        EXPECT_EQ(c->FN("Código").AsInteger(), 11);
        EXPECT_EQ(c->FN("BDCODVER").AsInteger(), 11);
        EXPECT_EQ(c->FN("Descrição da verba").AsString(), "Hora extra 50%");
        EXPECT_EQ(c->FN("BDDESCVER").AsString(), "Hora extra 50%");
    }
    // Checked on HE because it is the only card that holds rows of two configurations.
    EXPECT_EQ(he->GetCODCFICHA(), 1);
}
