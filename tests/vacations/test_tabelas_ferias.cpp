// The proportional and part-time vacation tables: bindings, the statements and their rows.
#include <gtest/gtest.h>

#include <memory>

#include "framework/Classes.h"
#include "vacations/FeriasTest.h"
#include "vacations/uKRH_BASE_TTABFERPARCIALDBMGR.h"
#include "vacations/uKRH_BASE_TTABFERPROPDBMGR.h"

using namespace ondrel;
using namespace ondrel::test;

namespace {

// Checks two vacation lookup tables through their managers: the data module and table each one
// binds to, the select it builds and the order its rows come back in. Each test inserts its own
// rows, selects them through a manager and steps with Next. TearDown empties both tables, since
// the order checks count on no other rows being there.
class TabelasFeriasTest : public DbTest {
protected:
    void TearDown() override {
        Script({"delete from KRH_BASE_TTABFERPROP", "delete from KRH_BASE_TTABFERPARCIAL"});
    }
};

}  // namespace

TEST_F(TabelasFeriasTest, ProportionalTableInCodeOrder) {
    // Code 2 is inserted before code 1, so reading code 1 first shows that the order comes from
    // the select.
    Script({"insert into KRH_BASE_TTABFERPROP (BDCODTFP, BD30TFP, BD24TFP, BD18TFP, BD12TFP) values (2, 5, 4, 3, 2)",
            "insert into KRH_BASE_TTABFERPROP (BDCODTFP, BD30TFP, BD24TFP, BD18TFP, BD12TFP) values (1, 2.5, 2, 1.5, 1)"});
    TComponent owner;
    // The flag changes the data module alone: true gives dmRHCadastro and false dmRHConsulta, with
    // the same data set and table.
    for (bool wCad : {true, false}) {
        TKRH_BASE_TTABFERPROPMGR* m = TKRH_BASE_TTABFERPROPMGR::CreateMgr(&owner, wCad);
        EXPECT_EQ(m->DataModuleName(), wCad ? "dmRHCadastro" : "dmRHConsulta");
        EXPECT_EQ(m->DataSetName(), "tbKRH_BASE_TTABFERPROP");
        EXPECT_EQ(m->TableName(), "KRH_BASE_TTABFERPROP");
        EXPECT_EQ(m->GetTypePost(), tpTable);
        EXPECT_TRUE(m->Inicializa());
    }
    TKRH_BASE_TTABFERPROPMGR* m = TKRH_BASE_TTABFERPROPMGR::CreateMgr(&owner, false);
    m->Select_Tabela();
    EXPECT_EQ(m->GetCommandText(), "select * from KRH_BASE_TTABFERPROP order by BDCODTFP");
    EXPECT_EQ(m->GetCODTFP(), 1);
    EXPECT_EQ(m->Get30TFP(), Currency(2.5));
    EXPECT_EQ(m->Get12TFP(), Currency(1));
    m->Next();
    EXPECT_EQ(m->Get24TFP(), Currency(4));
    EXPECT_EQ(m->Get18TFP(), Currency(3));
}

TEST_F(TabelasFeriasTest, PartTimeTableByAbsenceBand) {
    // Band 1 gets 25 before 22, so the second sort key is what puts 22 first. The band 2 row also
    // has 25 and must stay out, which the Eof after two steps confirms.
    Script({"insert into KRH_BASE_TTABFERPARCIAL (BDCODFALTATFPP, BDCOL01TFPP, BDCOL02TFPP, BDCOL07TFPP) values "
            "(1, 25, 18, 8)",
            "insert into KRH_BASE_TTABFERPARCIAL (BDCODFALTATFPP, BDCOL01TFPP, BDCOL02TFPP, BDCOL07TFPP) values "
            "(1, 22, 16, 7)",
            "insert into KRH_BASE_TTABFERPARCIAL (BDCODFALTATFPP, BDCOL01TFPP, BDCOL02TFPP) values (2, 25, 9)"});
    TComponent owner;
    TKRH_BASE_TTABFERPARCIALMGR* m = TKRH_BASE_TTABFERPARCIALMGR::CreateMgr(&owner, true);
    EXPECT_EQ(m->DataSetName(), "tbKRH_BASE_TTABFERPARCIAL");
    EXPECT_EQ(m->DataModuleName(), "dmRHCadastro");
    m->Select_Tabela(1);
    EXPECT_EQ(m->GetCommandText(),
              "select * from KRH_BASE_TTABFERPARCIAL where BDCODFALTATFPP = 1 order by BDCODFALTATFPP,BDCOL01TFPP");
    EXPECT_EQ(m->GetCOL01TFPP(), 22);
    EXPECT_EQ(m->GetCOL02TFPP(), Currency(16));
    EXPECT_EQ(m->GetCOL07TFPP(), Currency(7));
    m->Next();
    EXPECT_EQ(m->GetCOL01TFPP(), 25);
    m->Next();
    EXPECT_TRUE(m->Eof());
    // A band without rows opens an empty result.
    m->Select_Tabela(9);
    EXPECT_TRUE(m->IsEmpty());
}
