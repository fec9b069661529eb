// The BlueSoft export configuration: plans, target items and the pay-item map, every select run
// on the schema, and the map of a target item replaced in one script.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "exports/accounting/uKRH_BASE_TITENSBLUESOFTDBMGR.h"
#include "exports/accounting/uKRH_BASE_TPLANOBLUESOFTDBMGR.h"
#include "exports/accounting/uKRH_BASE_TVERBASBLUESOFTDBMGR.h"
#include "framework/DBClient.h"
#include "support/Roteiro.h"
#include "support/TestDatabase.h"

using namespace ondrel;
using namespace ondrel::test;

namespace {

// Runs the selects of the plan, target-item and map managers against a small seeded schema, then
// has the map manager replace the rows of one item. Each select replaces the result that
// RecordCount and FN read, so an expectation belongs to the select just before it. Saves answer
// with a text, empty on success, and are checked by selecting the map again. The fixture holds no
// state of its own: whatever passes between calls lies in the tables, which the suite set-up
// fills.
class BlueSoftConfigTest : public DbTest {
protected:
    static void SetUpTestSuite() {
        // This static hides the one of the base class, so the base set-up has to be called by
        // name, and before the first insert.
        DbTest::SetUpTestSuite();
        // Item code 10 exists in both plans, so only plan and item together name a target item.
        // Plan 1 has one item each of BDTIPOVERBS 0, 1 and 2, and only items 10 and 30 have map
        // rows, which lets the counts tell a select over items from one over the map.
        Script({
            "insert into KRH_BASE_TPLANOBLUESOFT (BDCODPLABS, BDDESCPLABS) values (1, 'Plano um')",
            "insert into KRH_BASE_TPLANOBLUESOFT (BDCODPLABS, BDDESCPLABS) values (2, 'Plano dois')",
            "insert into KRH_BASE_TVERBASBLUESOFT (BDCODPLABS, BDCODVERBS, BDDESCVERBS, BDTIPOVERBS, BDCODIGOBS) values "
            "(1, 10, 'Salários', 0, 5001)",
            "insert into KRH_BASE_TVERBASBLUESOFT (BDCODPLABS, BDCODVERBS, BDDESCVERBS, BDTIPOVERBS, BDCODIGOBS, "
            "BDFGTSFNBS, BDFGTSFEBD, BDFGTS13BS) values (1, 20, 'FGTS', 1, 5002, 'TRUE', 'FALSE', 'TRUE')",
            "insert into KRH_BASE_TVERBASBLUESOFT (BDCODPLABS, BDCODVERBS, BDDESCVERBS, BDTIPOVERBS, BDCODIGOBS, "
            "BDFGTSFNBS) values (1, 30, 'INSS', 2, 5003, 'TRUE')",
            "insert into KRH_BASE_TVERBASBLUESOFT (BDCODPLABS, BDCODVERBS, BDDESCVERBS, BDTIPOVERBS, BDCODIGOBS) values "
            "(2, 10, 'Outro', 0, 6001)",
            "insert into KRH_BASE_TVERBAS (BDCODVER, BDDESCVER, BDCLAVER) values (901, 'Salário', '0.001.0.001')",
            "insert into KRH_BASE_TVERBAS (BDCODVER, BDDESCVER, BDCLAVER) values (902, 'INSS empresa', '5.001.0.001')",
            "insert into KRH_BASE_TVERBAS_REF (BDCODVER, BDREFVER, BDTIPOCODVER) values (901, 200001, 0)",
            "insert into KRH_BASE_TVERBAS_REF (BDCODVER, BDREFVER, BDTIPOCODVER) values (902, 200001, 1)",
            "insert into KRH_BASE_TITENSBLUESOFT (BDCODPLABS, BDCODVERBS, BDCODVER) values (1, 10, 901)",
            "insert into KRH_BASE_TITENSBLUESOFT (BDCODPLABS, BDCODVERBS, BDCODVER) values (1, 30, 902)",
        });
    }
};

}  // namespace

TEST_F(BlueSoftConfigTest, SelectsOfPlansItemsAndMap) {
    std::unique_ptr<TKRH_BASE_TPLANOBLUESOFTMGR> planos(TKRH_BASE_TPLANOBLUESOFTMGR::CreateMgr(nullptr, false));
    planos->Select_Consulta();
    // The comparison is exact, trailing blank included.
    EXPECT_EQ(planos->GetCommandText(), "select BDCODPLABS, BDDESCPLABS from KRH_BASE_TPLANOBLUESOFT order by BDCODPLABS ");
    EXPECT_EQ(planos->RecordCount(), 2);
    // Code 0 lifts the filter and brings both plans; any other code picks its own plan.
    planos->Select_Edit(0);
    EXPECT_EQ(planos->RecordCount(), 2);
    planos->Select_Edit(2);
    EXPECT_EQ(planos->FN("BDDESCPLABS").AsString(), "Plano dois");

    std::unique_ptr<TKRH_BASE_TVERBASBLUESOFTMGR> itens(TKRH_BASE_TVERBASBLUESOFTMGR::CreateMgr(nullptr, false));
    struct Caso {
        const char* Nome;
        std::function<void()> Abre;
        int Linhas;
    };
    // The lambdas hold itens by reference and run later, in table order, on that one manager. Plan
    // 0 does not mean the same everywhere: Select_Consulta(0) takes every plan (3 + 1 = 4 items),
    // while Select_ExportacaoHolerite(0) brings nothing.
    const Caso casos[] = {
        {"items of every plan", [&] { itens->Select_Consulta(0); }, 4},
        {"items of plan 1", [&] { itens->Select_Consulta(1); }, 3},
        {"an item given with plan 0 is ignored", [&] { itens->Select_Edit(0, 20); }, 4},
        {"one item", [&] { itens->Select_Edit(1, 20); }, 1},
        // the INSS item's map rows come too: only FGTS items are left out
        {"pay items", [&] { itens->Select_ExportacaoVerbas(1); }, 2},
        {"FGTS items", [&] { itens->Select_ExportacaoFGTS(1); }, 1},
        {"INSS items", [&] { itens->Select_ExportacaoINSS(0); }, 1},
        {"empty FGTS", [&] { itens->Select_ExportacaoFGTS0(); }, 0},
        {"empty INSS", [&] { itens->Select_ExportacaoINSS0(); }, 0},
        {"payslip of plan 1", [&] { itens->Select_ExportacaoHolerite(1); }, 2},
        {"payslip without plan", [&] { itens->Select_ExportacaoHolerite(0); }, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.Nome);
        c.Abre();
        EXPECT_EQ(itens->RecordCount(), c.Linhas);
    }
    // The empty select has no rows but must still carry the flag columns, since a reader looks
    // them up by name.
    itens->Select_ExportacaoINSS0();
    EXPECT_TRUE(itens->TemCampo("BDINSSFNBS") && itens->TemCampo("BDINSS13BS"));
    itens->Select_ExportacaoFGTS(1);
    EXPECT_EQ(itens->FN("BDCODIGOBS").AsInteger(), 5002);
    EXPECT_EQ(itens->FN("BDFGTS13BS").AsString(), "TRUE");

    std::unique_ptr<TKRH_BASE_TITENSBLUESOFTMGR> mapa(TKRH_BASE_TITENSBLUESOFTMGR::CreateMgr(nullptr, false));
    mapa->Select_ConfigVerbas_BS(1, 10);
    // An assertion that stops the test, because the next line reads a field of that row.
    ASSERT_EQ(mapa->RecordCount(), 1);
    EXPECT_EQ(mapa->FN("Descrição da verba").AsString(), "Salário");
    Competencia ref(202401);
    mapa->Select_Consulta_CadVerbasDePara(1, 30);
    EXPECT_EQ(mapa->FN("BDTIPOCODVER").AsInteger(), 1);
    // Item 0 takes the whole map of plan 1: 901 under item 10 and 902 under item 30.
    mapa->Select_Edit(1, 0);
    EXPECT_EQ(mapa->RecordCount(), 2);
}

TEST_F(BlueSoftConfigTest, MapOfATargetItemReplacedInOneScript) {
    std::unique_ptr<TKRH_BASE_TITENSBLUESOFTMGR> mapa(TKRH_BASE_TITENSBLUESOFTMGR::CreateMgr(nullptr, true));
    TClientDataSet dados(nullptr);
    dados.AddFieldDef("BDCODVER", ftInteger, 0);
    dados.CreateDataSet();
    // Three records with two distinct codes; the repeated 902 has to collapse into one stored row.
    for (int v : {902, 902, 901}) {
        dados.Append();
        dados.FieldByName("BDCODVER").SetAsInteger(v);
        dados.Post();
    }
    EXPECT_EQ(mapa->GravaVerbas(1, 10, dados), "");
    mapa->Select_Edit(1, 10);
    EXPECT_EQ(mapa->RecordCount(), 2);   // the pay item named twice is stored once

    // A row the database refuses (the statement fails): the map stays as it was.
    dados.Append();
    dados.FieldByName("BDCODVER").SetAsInteger(0);
    dados.Post();
    // The trigger refuses code 0 alone, so it can stay in place for the last save of this test.
    Script({"create exception E_TESTE_BS 'recusado'",
            "create trigger TR_TESTE_BS for KRH_BASE_TITENSBLUESOFT before insert as begin if (new.BDCODVER = 0) then "
            "exception E_TESTE_BS; end"});
    EXPECT_NE(mapa->GravaVerbas(1, 10, dados), "");
    mapa->Select_Edit(1, 10);
    EXPECT_EQ(mapa->RecordCount(), 2);

    // An empty data set is a valid map, not an error: the save clears the item's rows and reports
    // success.
    TClientDataSet vazio(nullptr);
    vazio.AddFieldDef("BDCODVER", ftInteger, 0);
    vazio.CreateDataSet();
    EXPECT_EQ(mapa->GravaVerbas(1, 10, vazio), "");
    mapa->Select_Edit(1, 10);
    EXPECT_EQ(mapa->RecordCount(), 0);
}
