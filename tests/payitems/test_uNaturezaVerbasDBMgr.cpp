// Pay-item natures: the consultation with its mappings, the tree's statements and rows, the empty
// screen, and the rule that a pay item belongs to at most one nature.
#include <gtest/gtest.h>

#include <string>

#include "framework/Classes.h"
#include "framework/SysUtils.h"
#include "payitems/PayItemsFixture.h"
#include "payitems/uGrupoNatVerbasDBMgr.h"
#include "payitems/uNaturezaVerbasDBMgr.h"

using namespace ondrel;
using namespace ondrel::test;

class NaturezaVerbasTest : public DbTest {
protected:
    static void SetUpTestSuite() {
        DbTest::SetUpTestSuite();
        Script({InsereVerba(11, "0.001.0.1.001", "Salário"), InsereVerba(12, "0.001.0.1.002"),
                InsereVerba(13, "0.001.0.1.003"),
                "insert into KRH_BASE_MTE_TCONFRESC (BDCHAVECONF, BDDESCRICAO) values (50, 'Saldo de salário')",
                "update or insert into KRH_BASE_TRUBRICAESOCIAL (BDCHAVE, BDDESCRICAO) values (1000, 'Salário')",
                "insert into KRH_BASE_TRUBRICAS (BDCHAVE, BDDESCRICAO) values (7, 'Rubrica HN')",
                "insert into KRH_BASE_TNATUREZA_VERBAS values (1, 'Salário base', 50, 1000, 7)",
                "insert into KRH_BASE_TNATUREZA_VERBAS values (2, 'Sem verbas', null, null, null)",
                "insert into KRH_BASE_TNATUREZA_VERBAS_GRUPO values (1, 11)",
                "insert into KRH_BASE_TNATUREZA_VERBAS_GRUPO values (1, 12)",
                "insert into KRH_BASE_TNATUREZA_VERBAS_GRUPO values (1, 13)"});
    }
};

TEST_F(NaturezaVerbasTest, ConsultationAndTree) {
    TComponent owner;
    auto* m = TNaturezaVerbasMGR::CreateMgr(&owner, false);
    EXPECT_EQ(m->DataSetName(), "tbKRH_BASE_TNATUREZA_VERBAS");
    m->GetConsulta();
    ASSERT_EQ(m->RecordCount(), 2);
    EXPECT_EQ(m->FN("bddesctrct").AsString(), "Saldo de salário");
    EXPECT_EQ(m->FN("bddescesocial").AsString(), "Salário");
    EXPECT_EQ(m->FN("bddeschnet").AsString(), "Rubrica HN");

    EXPECT_EQ(m->GetConsultaNodosTreeView(),
              "select bdcodigo, bddescnat from KRH_BASE_TNATUREZA_VERBAS order by bdcodigo, bddescnat");
    EXPECT_EQ(m->GetConsultaTreeView(),
              "select nat.bdcodigo, nat.bddescnat, grp.bdcodver, ver.bddescver, nat.bdcodtrct, nat.bdcodesocial, "
              "nat.bdcodhnet from KRH_BASE_TNATUREZA_VERBAS nat left join KRH_BASE_TNATUREZA_VERBAS_GRUPO grp on "
              "(grp.bdcodigo = nat.bdcodigo) left join KRH_BASE_TVERBAS ver on (ver.bdcodver = grp.bdcodver) order by "
              "bdcodigo, bddescnat");
    // A nature with three pay items is three rows; one without is one row with a null pay item.
    m->CommandText(m->GetConsultaTreeView(), 0);
    ASSERT_EQ(m->RecordCount(), 4);
    EXPECT_EQ(m->FN("bddescver").AsString(), "Salário");
    m->Last();
    EXPECT_EQ(m->FN("bdcodigo").AsInteger(), 2);
    EXPECT_TRUE(m->FN("bdcodver").IsNull());

    m->SelectVazio();
    EXPECT_EQ(m->RecordCount(), 0);
    EXPECT_TRUE(m->TemCampo("bddescver"));
    m->Select_Edit(1);
    EXPECT_EQ(m->GetDESCNAT(), "Salário base");
    EXPECT_EQ(m->GetCODHNET(), 7);
    m->Select_Edit(9);
    EXPECT_TRUE(m->IsEmpty());
}

TEST_F(NaturezaVerbasTest, APayItemBelongsToOneNatureAtMost) {
    TComponent owner;
    auto* g = TGrupoNatVerbasMGR::CreateMgr(&owner, true);
    EXPECT_EQ(g->DataModuleName(), "dmRHCadastro");
    EXPECT_FALSE(g->PodeCadastrarVerba(11));
    EXPECT_TRUE(g->PodeCadastrarVerba(99));
    // The table keeps the rule for a caller that did not ask: in the same or another nature.
    EXPECT_NE(TDAOFactory::Executa_Script({"insert into KRH_BASE_TNATUREZA_VERBAS_GRUPO values (2, 11)"}), "");
}
