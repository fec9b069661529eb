// Averages plans: plans, types, items, classifications of types and pay items left out, their
// selects as written and run on the schema, the grouping flag of a type without weekly-rest
// type, the copy of a plan's items, and the combos of a union's settings.
#include <gtest/gtest.h>

#include <map>

#include "framework/Classes.h"
#include "framework/StdCtrls.h"
#include "leaves/LeavesTest.h"
#include "unions_benefits/uItensMediasSindDBMGR.h"
#include "unions_benefits/uKRH_BASE_TMS_CLASSDBMGR.h"
#include "unions_benefits/uKRH_BASE_VERBA_EXC_MEDIASDBMGR.h"
#include "unions_benefits/uPlanoMediasSindDBMGR.h"
#include "unions_benefits/uSindTrab.h"
#include "unions_benefits/uSindTrabDB.h"
#include "unions_benefits/uTipoMediaSindDBMGR.h"

using namespace ondrel;
using namespace ondrel::test;

namespace {

// The months value is plan times 10 plus item, so it tells where a row came from: item 2 of plan 5
// has 52, and still has it after being copied to plan 9. Only item 2 gets a leave situation, 7;
// the others store null, which the selects have to cope with.
std::string ItemMedias(int plano, int item, int tipo, const char* considera = "FALSE") {
    return "insert into KRH_BASE_ITEMS_MEDIASSIND (BDCODPMS, BDCODIMS, BDCODTMS, BDCODSIT, BDTIPOIMS, BDMESESIMS, "
           "BDMEDFERIMS, BDTIPORANGEIMS, BDRANGEIMS, BDTIPOCALCIMS, BDTIPOCOLIMS, BDCONSIDERARMESCALC) values (" +
           IntToStr(plano) + ", " + IntToStr(item) + ", " + IntToStr(tipo) + ", " + (item == 2 ? "7" : "null") +
           ", 1, " + IntToStr(plano * 10 + item) + ", 0, 2, 6, 1, 3, '" + considera + "')";
}

}  // namespace

class MediasSindicatoTest : public DbTest {
protected:
    void SetUp() override {
        // Plans 1 to 9; plan 5 with three items, plan 7 with one; type 1 with a weekly-rest type
        // (2) and grouped, type 3 without one but "TRUE" stored; classifications of type 1;
        // pay items 401 and 402 left out of plan 3's notice averages, 403 out of plan 4's.
        std::vector<std::string> s;
        // Only plans 5 and 7 get items. Plan 9 has to exist without any, because it is the highest
        // code and so the one a copy to target 0 lands on.
        for (int p = 1; p <= 9; ++p)
            s.push_back("insert into KRH_BASE_PLANO_MEDIAS_SIND (BDCODPMS, BDDESCPMS) values (" + IntToStr(p) +
                        ", 'Plano " + IntToStr(p) + "')");
        // Some rows go in against their sort order, such as classification 2 of type 1 before 1
        // and pay item 402 before 401, so a select that lost its order by could be noticed.
        s.insert(s.end(),
                 {ItemMedias(5, 1, 1, "TRUE"), ItemMedias(5, 2, 3), ItemMedias(5, 3, 1), ItemMedias(7, 1, 3),
                  "insert into KRH_BASE_TPREPSIT (BDCODSIT, BDDESCSIT, BDGRUPOSIT) values (7, 'Doença', 2)",
                  "insert into KRH_BASE_TVERBAS (BDCODVER, BDCLAVER, BDDESCVER) values (401, '0.001.0.1', 'Horas "
                  "extras')",
                  "insert into KRH_BASE_TVERBAS (BDCODVER, BDCLAVER, BDDESCVER) values (402, '0.002.0.1', 'Adicional "
                  "noturno')",
                  "insert into KRH_BASE_TVERBAS (BDCODVER, BDCLAVER, BDDESCVER) values (403, '0.003.0.1', 'DSR')",
                  "insert into KRH_BASE_TIPO_MEDIASSIND (BDCODTMS, BDDESCTMS, BDCLASSTMS, BDCLASSAUXTMS, BDTIPOTMS, "
                  "BDCORRECAOTMS, BDAGRUPADSRTMS, BDCODTIPODSRTMS) values (1, 'Horas extras', '0.001.0.1', "
                  "'0.002.0.1', 1, 'TRUE', 'TRUE', 2)",
                  "insert into KRH_BASE_TIPO_MEDIASSIND (BDCODTMS, BDDESCTMS, BDCLASSTMS, BDTIPOTMS, BDCORRECAOTMS, "
                  "BDAGRUPADSRTMS, BDCODTIPODSRTMS) values (2, 'DSR', '0.003.0.1', 2, 'FALSE', 'FALSE', 0)",
                  "insert into KRH_BASE_TIPO_MEDIASSIND (BDCODTMS, BDDESCTMS, BDCLASSTMS, BDTIPOTMS, BDCORRECAOTMS, "
                  "BDAGRUPADSRTMS, BDCODTIPODSRTMS) values (3, 'Noturno', '0.002.0.1', 1, 'FALSE', 'TRUE', null)",
                  "insert into KRH_BASE_TMS_CLASS (BDCODTMS, BDCODTMSC, BDCLASS) values (1, 2, '0.003.0.1')",
                  "insert into KRH_BASE_TMS_CLASS (BDCODTMS, BDCODTMSC, BDCLASS) values (1, 1, '0.002.0.1')",
                  "insert into KRH_BASE_TMS_CLASS (BDCODTMS, BDCODTMSC, BDCLASS) values (3, 1, '0.001.0.1')",
                  "insert into KRH_BASE_VERBA_EXC_MEDIAS (BDCODPMS, BDTIPOCALCIMS, BDCODVER) values (3, 0, 402)",
                  "insert into KRH_BASE_VERBA_EXC_MEDIAS (BDCODPMS, BDTIPOCALCIMS, BDCODVER) values (3, 0, 401)",
                  "insert into KRH_BASE_VERBA_EXC_MEDIAS (BDCODPMS, BDTIPOCALCIMS, BDCODVER) values (4, 0, 403)",
                  "insert into KRH_BASE_VERBA_EXC_MEDIAS (BDCODPMS, BDTIPOCALCIMS, BDCODVER) values (3, 1, 403)"});
        Script(s);
    }
    void TearDown() override {
        // The observer is removed first, so the clean-up deletes are not passed to it.
        SetObservadorSQL(nullptr);
        Script({"delete from KRH_BASE_PLANO_MEDIAS_SIND", "delete from KRH_BASE_ITEMS_MEDIASSIND",
                "delete from KRH_BASE_TIPO_MEDIASSIND", "delete from KRH_BASE_TMS_CLASS",
                "delete from KRH_BASE_VERBA_EXC_MEDIAS", "delete from KRH_BASE_TVERBAS",
                "delete from KRH_BASE_TPREPSIT"});
    }

    // Items per plan: item -> (type, months, calculation-month flag).
    static std::map<int, std::map<int, std::tuple<int, int, std::string>>> Itens() {
        // Reads the table through a manager of its own, so the copy tests compare what is stored
        // and not what the copying manager holds.
        std::unique_ptr<TSQLMGR> q(TSQLMGR::CreateMgr(nullptr));
        q->CommandText("select * from KRH_BASE_ITEMS_MEDIASSIND", 0);
        std::map<int, std::map<int, std::tuple<int, int, std::string>>> m;
        // The maps sort by plan and item, so the select needs no order. A plan without items gets
        // no key, and two rows with the same plan and item would collapse into one entry.
        for (q->First(); !q->Eof(); q->Next())
            m[q->FN("BDCODPMS").AsInteger()][q->FN("BDCODIMS").AsInteger()] = {
                q->FN("BDCODTMS").AsInteger(), q->FN("BDMESESIMS").AsInteger(),
                q->FN("BDCONSIDERARMESCALC").AsString()};
        return m;
    }
};

TEST_F(MediasSindicatoTest, PlansAndTheirConsultations) {
    TComponent owner;
    TPlanoMediasSindMGR* p = TPlanoMediasSindMGR::CreateMgr(&owner, false);
    EXPECT_EQ(p->DataSetName(), "tbPlanoMediasSind");
    SQLGravado sql;
    // For plans a code of 0 means no filter, whereas Select_Consulta(0) on the types looks for
    // type 0.
    p->Select_Consulta(0);
    EXPECT_EQ(sql.Ultimo(), "select BDCODPMS, BDDESCPMS from KRH_BASE_PLANO_MEDIAS_SIND order by BDCODPMS");
    EXPECT_EQ(p->RecordCount(), 9);
    p->Select_Consulta(4);
    EXPECT_EQ(sql.Ultimo(), "select BDCODPMS, BDDESCPMS from KRH_BASE_PLANO_MEDIAS_SIND where BDCODPMS = 4 order by "
                            "BDCODPMS");
    EXPECT_EQ(p->GetDESCPMS(), "Plano 4");
    // The explicit std::string picks the text form. An empty text drops the where, as 0 does in
    // the number form, and any other text is used as the condition as it stands.
    p->Select_Consulta(std::string());
    EXPECT_EQ(sql.Ultimo(), "select BDCODPMS, BDDESCPMS from KRH_BASE_PLANO_MEDIAS_SIND order by BDCODPMS");
    p->Select_Consulta(std::string("BDCODPMS in (2, 3)"));
    EXPECT_EQ(sql.Ultimo(), "select BDCODPMS, BDDESCPMS from KRH_BASE_PLANO_MEDIAS_SIND where BDCODPMS in (2, 3) order "
                            "by BDCODPMS");
    EXPECT_EQ(p->RecordCount(), 2);
}

// Two managers are used: t runs the consultation selects and e edits the bare table, so the stored
// flag and the flag as shown can be told apart.
TEST_F(MediasSindicatoTest, TypesShowGroupingOnlyWithAWeeklyRestType) {
    TComponent owner;
    TTipoMediaSindMGR* t = TTipoMediaSindMGR::CreateMgr(&owner, false);
    EXPECT_EQ(t->DataSetName(), "tbTipoMediasSind");
    SQLGravado sql;
    // The joins are outer ones, so a type without an auxiliary class or weekly-rest type is still
    // listed, with blank descriptions. The case expression shows 'FALSE' when the weekly-rest type
    // is null or 0, whatever is stored.
    const std::string kHead =
        "select TMS.BDCODTMS, TMS.BDDESCTMS, TMS.BDCLASSTMS, TMS.BDCLASSAUXTMS, TMS.BDTIPOTMS, TMS.BDCODTIPODSRTMS, case "
        "when (TMS.BDCODTIPODSRTMS is null) or (TMS.BDCODTIPODSRTMS = 0) then 'FALSE' else TMS.BDAGRUPADSRTMS end "
        "BDAGRUPADSRTMS, VER.BDDESCVER, VER2.BDDESCVER BDDESCVERAUX, TMS2.BDDESCTMS BDDESCTMSDSR from "
        "KRH_BASE_TIPO_MEDIASSIND TMS left outer join KRH_BASE_TVERBAS VER on (VER.BDCLAVER = TMS.BDCLASSTMS) left "
        "outer join KRH_BASE_TVERBAS VER2 on (VER2.BDCLAVER = TMS.BDCLASSAUXTMS) left outer join "
        "KRH_BASE_TIPO_MEDIASSIND TMS2 on (TMS2.BDCODTMS = TMS.BDCODTIPODSRTMS) ";
    t->Select_Consulta(3);
    EXPECT_EQ(sql.Ultimo(), kHead + "where TMS.BDCODTMS = 3 order by TMS.BDCODTMS");
    ASSERT_EQ(t->RecordCount(), 1);
    // Stored "TRUE", but without a weekly-rest type there is nothing to group with.
    EXPECT_EQ(t->GetAGRUPADSRTMS(), "FALSE");
    EXPECT_FALSE(t->GetAGRUPADSRTMS_Bool());
    EXPECT_EQ(t->FN("BDDESCVER").AsString(), "Adicional noturno");
    // Code 0 is type 0, not every type.
    t->Select_Consulta(0);
    EXPECT_EQ(sql.Ultimo(), kHead + "where TMS.BDCODTMS = 0 order by TMS.BDCODTMS");
    EXPECT_TRUE(t->IsEmpty());
    t->Select_Consulta(std::string("BDCODTMS in (1, 2)"));
    // The condition is passed as BDCODTMS but runs as TMS.BDCODTMS. The prefix is needed because
    // the same table is joined again as TMS2, which would leave the bare column name ambiguous.
    EXPECT_EQ(sql.Ultimo(), kHead + " where TMS.BDCODTMS in (1, 2) order by TMS.BDCODTMS");
    ASSERT_EQ(t->RecordCount(), 2);
    // The cursor is on type 1, whose weekly-rest type is 2, so its stored flag passes through the
    // case expression unchanged.
    EXPECT_EQ(t->GetAGRUPADSRTMS(), "TRUE");
    EXPECT_EQ(t->FN("BDDESCVERAUX").AsString(), "Adicional noturno");
    // This description comes from the table joined to itself: type 1 points to type 2, which is
    // called "DSR".
    EXPECT_EQ(t->FN("BDDESCTMSDSR").AsString(), "DSR");
    t->Select_Consulta(std::string());
    EXPECT_EQ(sql.Ultimo(), kHead + "order by TMS.BDCODTMS");
    EXPECT_EQ(t->RecordCount(), 3);

    // Unlike Select_Consulta, Select_Edit takes 0 as no filter and lists all three types.
    t->Select_Edit(0);
    EXPECT_EQ(sql.Ultimo(), "select BDCODTMS,BDDESCTMS from KRH_BASE_TIPO_MEDIASSIND ");
    EXPECT_EQ(t->RecordCount(), 3);
    t->Select_Edit(2);
    EXPECT_EQ(sql.Ultimo(), "select BDCODTMS,BDDESCTMS from KRH_BASE_TIPO_MEDIASSIND  where BDCODTMS = 2");
    EXPECT_EQ(t->GetDESCTMS(), "DSR");

    // The Boolean setter writes the text the getters read.
    TTipoMediaSindMGR* e = TTipoMediaSindMGR::CreateMgr(&owner, true);
    // Reads the table directly, without the case expression, so the getter below returns the
    // column just set and not a computed one.
    e->CommandText("select * from KRH_BASE_TIPO_MEDIASSIND where BDCODTMS = 2", 0);
    e->Edit();
    e->SetAGRUPADSRTMS_Bool(true);
    EXPECT_EQ(e->GetAGRUPADSRTMS(), "TRUE");
    // Type 2 was stored with weekly-rest type 0. Without a real one here, the consultation below
    // would go on showing "FALSE" despite the flag.
    e->SetCODTIPODSRTMS(1);
    EXPECT_FALSE(e->GetCORRECAOTMS_Bool());
    // The row is posted and committed before t, a separate manager, reads it back.
    e->Post();
    e->Commit();
    t->Select_Consulta(2);
    EXPECT_EQ(t->GetAGRUPADSRTMS(), "TRUE");
}

TEST_F(MediasSindicatoTest, ItemsInBothFormsWithTheirColumnOrder) {
    TComponent owner;
    TItensMediasSindMGR* i = TItensMediasSindMGR::CreateMgr(&owner, false);
    EXPECT_EQ(i->DataSetName(), "tbItensMediasSind");
    SQLGravado sql;
    const std::string kHead =
        "select IMS.BDCODPMS, PMS.BDDESCPMS, IMS.BDCODIMS, IMS.BDCODTMS, TMS.BDDESCTMS, TMS.BDCLASSTMS, "
        "TMS.BDCLASSAUXTMS, TMS.BDTIPOTMS, TMS.BDCORRECAOTMS, TMS.BDCODTIPODSRTMS, TMS.BDAGRUPADSRTMS, "
        "COALESCE(IMS.BDCODSIT, 0) BDCODSIT, PST.BDDESCSIT, PST.BDGRUPOSIT, IMS.BDTIPOIMS, ";
    const std::string kTail =
        ", IMS.BDMEDFERIMS, IMS.BDTIPORANGEIMS, IMS.BDRANGEIMS, IMS.BDTIPOCALCIMS, case when IMS.BDCONSIDERARMESCALC = "
        "'TRUE' then 'Sim' else '' end as BDCONSIDERARMESCALC from KRH_BASE_ITEMS_MEDIASSIND IMS left outer join "
        "KRH_BASE_PLANO_MEDIAS_SIND PMS on (PMS.BDCODPMS = IMS.BDCODPMS) left outer join KRH_BASE_TIPO_MEDIASSIND TMS "
        "on (TMS.BDCODTMS = IMS.BDCODTMS) left outer join KRH_BASE_TPREPSIT PST on (PST.BDCODSIT = IMS.BDCODSIT)";
    // The number form puts BDTIPOCOLIMS before BDMESESIMS and the text form the other way round.
    // Code that reads these columns by position depends on the form it called, so the two orders
    // must not be merged.
    const std::string kInt = kHead + "IMS.BDTIPOCOLIMS, IMS.BDMESESIMS" + kTail;
    const std::string kStr = kHead + "IMS.BDMESESIMS, IMS.BDTIPOCOLIMS" + kTail;
    const std::string kOrder = " order by IMS.BDCODPMS, IMS.BDCODIMS";
    struct Caso {
        int Plano, Item;
        std::string Planos, Itens, Where;
        int Linhas;
    };
    // Each row runs both forms with the same meaning: 0 and empty text both drop a condition, and
    // the "and" appears only when both are given. The counts follow from SetUp: 4 items in all, 3
    // in plan 5, and 2 numbered 1 because plans 5 and 7 each have one.
    for (const Caso& k : std::vector<Caso>{
             {0, 0, "", "", "", 4},
             {5, 0, "BDCODPMS = 5", "", " where IMS.BDCODPMS = 5", 3},
             {0, 1, "", "BDCODIMS = 1", " where IMS.BDCODIMS = 1", 2},
             {5, 2, "BDCODPMS = 5", "BDCODIMS = 2", " where IMS.BDCODPMS = 5 and IMS.BDCODIMS = 2", 1}}) {
        SCOPED_TRACE(k.Where);
        i->Select_Consulta(k.Plano, k.Item);
        EXPECT_EQ(sql.Ultimo(), kInt + k.Where + kOrder);
        EXPECT_EQ(i->RecordCount(), k.Linhas);
        // Fields counts from 0. Fifteen columns, 0 to 14, come before this one, so index 15 is the
        // first of the two whose order differs.
        EXPECT_EQ(i->GetInstanceFactory()->Fields(15).FieldName(), "BDTIPOCOLIMS");
        i->Select_Consulta(k.Planos, k.Itens);
        EXPECT_EQ(sql.Ultimo(), kStr + k.Where + kOrder);
        EXPECT_EQ(i->RecordCount(), k.Linhas);
        EXPECT_EQ(i->GetInstanceFactory()->Fields(15).FieldName(), "BDMESESIMS");
    }
    // Item 2 of plan 5: its leave situation; item 1: no situation read as 0, the flag shown.
    EXPECT_EQ(i->GetCODSIT(), 7);
    // These checks read the record left open by the last row of the loop, plan 5 and item 2.
    // Adding a row after it would change what they see.
    EXPECT_EQ(i->FN("BDDESCSIT").AsString(), "Doença");
    EXPECT_EQ(i->FN("BDDESCTMS").AsString(), "Noturno");
    // The consultation turns the flag into display text: 'TRUE' becomes "Sim" and anything else an
    // empty string. Here the stored value is 'FALSE'.
    EXPECT_EQ(i->GetCONSIDERARMESCALC(), "");
    i->Select_Consulta(5, 1);
    // Item 1 stores no situation, and COALESCE turns that null into 0.
    EXPECT_EQ(i->GetCODSIT(), 0);
    EXPECT_EQ(i->GetCONSIDERARMESCALC(), "Sim");
    EXPECT_EQ(i->FN("BDDESCPMS").AsString(), "Plano 5");

    // The setters write the columns their getters read.
    TItensMediasSindMGR* e = TItensMediasSindMGR::CreateMgr(&owner, true);
    // The bare table is read here, so the flag is the stored "TRUE" and not the "Sim" of the
    // consultation.
    e->CommandText("select * from KRH_BASE_ITEMS_MEDIASSIND where BDCODPMS = 7", 0);
    e->Edit();
    // The edit is neither posted nor committed: the getters are checked against the record being
    // edited.
    e->SetCONSIDERARMESCALC("TRUE");
    e->SetMESESIMS(12);
    e->SetTIPOCOLIMS(2);
    EXPECT_EQ(e->GetCONSIDERARMESCALC(), "TRUE");
    EXPECT_EQ(e->GetMESESIMS(), 12);
    EXPECT_EQ(e->GetTIPOCOLIMS(), 2);
}

TEST_F(MediasSindicatoTest, ClassificationsAndExcludedPayItems) {
    TComponent owner;
    TKRH_BASE_TMS_CLASSMGR* c = TKRH_BASE_TMS_CLASSMGR::CreateMgr(&owner, false);
    EXPECT_EQ(c->DataSetName(), "tbKRH_BASE_TMS_CLASS");
    EXPECT_EQ(TKRH_BASE_TMS_CLASSMGR::CreateMgrFirst0(&owner, false)->GetTypePost(), tpFirst0);
    SQLGravado sql;
    // For type 0 the select asks for the first 0 rows. The dataset is open and empty but has its
    // columns, including the joined description, as a form for a new type can use.
    c->SelectCadTipoMediasSind(0);
    EXPECT_EQ(sql.Ultimo(), "select first 0  X.*, Y.BDDESCVER from KRH_BASE_TMS_CLASS X join KRH_BASE_TVERBAS Y on "
                            "(Y.BDCLAVER = X.BDCLASS)  order by X.BDCODTMSC");
    EXPECT_TRUE(c->IsEmpty());
    EXPECT_TRUE(c->TemCampo("BDDESCVER"));
    c->SelectCadTipoMediasSind(1);
    EXPECT_EQ(sql.Ultimo(), "select  X.*, Y.BDDESCVER from KRH_BASE_TMS_CLASS X join KRH_BASE_TVERBAS Y on (Y.BDCLAVER "
                            "= X.BDCLASS)  where X.BDCODTMS = 1 order by X.BDCODTMSC");
    ASSERT_EQ(c->RecordCount(), 2);
    // Classification 1 comes first although it was inserted after 2, so the order by BDCODTMSC is
    // at work.
    EXPECT_EQ(c->GetCLASS(), "0.002.0.1");

    const std::string kConsulta = "select X.*, Y.BDDESCTMS, Z.BDDESCVER from KRH_BASE_TMS_CLASS X join "
                                  "KRH_BASE_TIPO_MEDIASSIND Y on (Y.BDCODTMS = X.BDCODTMS) join KRH_BASE_TVERBAS Z on "
                                  "(Z.BDCLAVER = X.BDCLASS) ";
    // Here 0 lists the classifications of all types. The joins are inner ones, so a classification
    // shows only if its type and its pay item both exist, which holds for the three stored.
    c->Select_Consulta(0);
    EXPECT_EQ(sql.Ultimo(), kConsulta + " order by X.BDCODTMS, X.BDCODTMSC ");
    EXPECT_EQ(c->RecordCount(), 3);
    c->Select_Consulta(3);
    EXPECT_EQ(sql.Ultimo(), kConsulta + " where X.BDCODTMS = 3 order by X.BDCODTMS, X.BDCODTMSC ");
    EXPECT_EQ(c->FN("BDDESCTMS").AsString(), "Noturno");

    // The two arguments treat 0 differently: a classification of 0 drops its condition, but the
    // type is always filtered. That is why Select_Edit(0, 0) further down finds nothing instead of
    // listing the table.
    c->Select_Edit(1, 0);
    EXPECT_EQ(sql.Ultimo(), "select X.* from KRH_BASE_TMS_CLASS X  where X.BDCODTMS = 1");
    EXPECT_EQ(c->RecordCount(), 2);
    c->Select_Edit(1, 2);
    EXPECT_EQ(sql.Ultimo(), "select X.* from KRH_BASE_TMS_CLASS X  where X.BDCODTMS = 1 and X.BDCODTMSC = 2");
    EXPECT_EQ(c->GetCLASS(), "0.003.0.1");
    c->Select_Edit(0, 0);
    EXPECT_EQ(sql.Ultimo(), "select X.* from KRH_BASE_TMS_CLASS X  where X.BDCODTMS = 0");
    EXPECT_TRUE(c->IsEmpty());
    c->Select_Medias();
    EXPECT_EQ(sql.Ultimo(), "select * from KRH_BASE_TMS_CLASS");
    EXPECT_EQ(c->RecordCount(), 3);

    // The class is a quoted value: a quote inside stays part of the value.
    EXPECT_TRUE(c->Select_TemClassificacao(1, "0.003.0.1"));
    EXPECT_EQ(sql.Ultimo(), "select * from KRH_BASE_TMS_CLASS where BDCODTMS = 1 and BDCLASS = '0.003.0.1'");
    EXPECT_FALSE(c->Select_TemClassificacao(3, "0.003.0.1"));
    // Each quote in the value is doubled, so the whole text is compared as one class, which no row
    // has. Left single, the quotes would end the value early and 'a'='a' would be true for every
    // row.
    EXPECT_FALSE(c->Select_TemClassificacao(1, "x' or 'a'='a"));
    EXPECT_EQ(sql.Ultimo(), "select * from KRH_BASE_TMS_CLASS where BDCODTMS = 1 and BDCLASS = 'x'' or ''a''=''a'");

    TKRH_BASE_VERBA_EXC_MEDIASMGR* x = TKRH_BASE_VERBA_EXC_MEDIASMGR::CreateMgr(&owner, false);
    EXPECT_EQ(x->DataSetName(), "tbKRH_BASE_VERBA_EXC_MEDIAS");
    EXPECT_EQ(TKRH_BASE_VERBA_EXC_MEDIASMGR::CreateMgrFirst0(&owner, true)->GetTypePost(), tpFirst0);
    const std::string kHead = "select E.BDCODPMS, E.BDCODVER, E.BDTIPOCALCIMS, P.BDDESCPMS, V.BDCLAVER, V.BDDESCVER "
                              "from KRH_BASE_VERBA_EXC_MEDIAS E join krh_base_plano_medias_sind P on (P.BDCODPMS = "
                              "E.BDCODPMS) join KRH_BASE_TVERBAS V on (V.BDCODVER = E.BDCODVER) ";
    EXPECT_EQ(x->fSQLCamposFromJoin(), kHead);
    const std::string kOrder = "order by E.BDCODPMS, E.BDTIPOCALCIMS, V.BDCLAVER ";
    // Walks the whole result and leaves the cursor at the end, so a test that reads a field
    // afterwards has to move to a record first.
    auto Verbas = [&] {
        std::vector<int> v;
        for (x->First(); !x->Eof(); x->Next()) v.push_back(x->GetCODVER());
        return v;
    };
    x->Select_Consulta(0);
    EXPECT_EQ(sql.Ultimo(), kHead + kOrder);
    // The order is plan, then calculation type, then class: 401 and 402 from plan 3 with type 0,
    // 403 from plan 3 with type 1, and 403 again from plan 4.
    EXPECT_EQ(Verbas(), (std::vector<int>{401, 402, 403, 403}));
    x->Select_Consulta(3);
    EXPECT_EQ(sql.Ultimo(), kHead + " where E.BDCODPMS = 3" + kOrder);
    EXPECT_EQ(Verbas(), (std::vector<int>{401, 402, 403}));
    // Notice exclusions of plan 3 by classification; with plan 0, those of every plan.
    x->Select_ConsultaTipoCalc(3, tmsAvisoPrevioExc);
    EXPECT_EQ(sql.Ultimo(), kHead + " where E.BDCODPMS = 3 and  E.BDTIPOCALCIMS = 0" + kOrder);
    EXPECT_EQ(Verbas(), (std::vector<int>{401, 402}));
    x->First();
    EXPECT_EQ(x->FN("BDDESCVER").AsString(), "Horas extras");
    // With plan 0 both the plan condition and its "and" disappear while the calculation type still
    // filters, so 403 is listed once, from plan 4; plan 3's 403 has type 1.
    x->Select_ConsultaTipoCalc(0, tmsAvisoPrevioExc);
    EXPECT_EQ(sql.Ultimo(), kHead + " where  E.BDTIPOCALCIMS = 0" + kOrder);
    EXPECT_EQ(Verbas(), (std::vector<int>{401, 402, 403}));
    // Plan 4 sorts after plan 3, so the last record is its pay item 403.
    x->Last();
    EXPECT_EQ(x->FN("BDDESCPMS").AsString(), "Plano 4");
}

TEST_F(MediasSindicatoTest, CopyReplacesTheTargetsItemsWhole) {
    TComponent owner;
    TPlanoMediasSindMGR* p = TPlanoMediasSindMGR::CreateMgr(&owner, true);
    // Taken before any copy. It serves as the expected result for each target and shows that the
    // source is left as it was.
    const auto antes = Itens();
    SQLGravado sql;
    // Target 0: the highest plan, 9, gets plan 5's items with their calculation-month flag.
    p->CopiaPlano(5, 0);
    // The highest plan is looked up before anything else is run. COALESCE makes the result 0 when
    // there are no plans, the case checked at the end of this test.
    EXPECT_EQ(sql.Textos().front(), "select COALESCE(MAX(BDCODPMS), 0) BDCODPMS from KRH_BASE_PLANO_MEDIAS_SIND");
    auto depois = Itens();
    // Comparing the whole map covers the months as well: plan 9 must hold 51, 52 and 53, plan 5's
    // own values, and not numbers built from 9.
    EXPECT_EQ(depois[9], antes.at(5));
    EXPECT_EQ(std::get<2>(depois[9][1]), "TRUE");
    EXPECT_EQ(depois[5], antes.at(5));

    // A given target loses its own items first.
    p->CopiaPlano(5, 7);
    depois = Itens();
    // Plan 7 had an item 1 with months 71. The equality proves that it was removed and not kept
    // beside or in place of the copied one.
    EXPECT_EQ(depois[7], antes.at(5));

    // Plan 9 is the highest: copying it onto 0 is copying it onto itself, which changes nothing.
    Script({"delete from KRH_BASE_ITEMS_MEDIASSIND where BDCODPMS = 9", ItemMedias(9, 4, 2)});
    const auto comNove = Itens();
    // Both calls have source and target 9, one through the lookup and one directly. Deleting the
    // target's items first would empty the source, so this case has to be caught before the
    // delete.
    p->CopiaPlano(9, 0);
    p->CopiaPlano(9, 9);
    EXPECT_EQ(Itens(), comNove);

    // An insert that fails keeps the target's items.
    Script({"delete from KRH_BASE_ITEMS_MEDIASSIND where BDCODPMS = 7", ItemMedias(7, 1, 3)});
    const auto comSete = Itens();
    // The trigger refuses only item 3 of plan 7, so the copy fails at one of its inserts, after
    // the target's own items have been deleted. The delete and the inserts therefore have to be
    // undone together.
    Script({"CREATE EXCEPTION E_TESTE_COPIA 'copia recusada'",
            "CREATE TRIGGER TR_TESTE_COPIA FOR KRH_BASE_ITEMS_MEDIASSIND BEFORE INSERT AS BEGIN IF (NEW.BDCODPMS = 7 "
            "AND NEW.BDCODIMS = 3) THEN EXCEPTION E_TESTE_COPIA; END"});
    EXPECT_THROW(p->CopiaPlano(5, 7), Exception);
    // The trigger goes first because it uses the exception, which Firebird will not drop while
    // something depends on it.
    Script({"DROP TRIGGER TR_TESTE_COPIA", "DROP EXCEPTION E_TESTE_COPIA"});
    EXPECT_EQ(Itens(), comSete);
    // One item means that the old one is back and that no part of the failed copy stayed beside
    // it.
    EXPECT_EQ(Itens()[7].size(), 1u);

    // No plan at all: the copy goes to plan 1.
    Script({"delete from KRH_BASE_PLANO_MEDIAS_SIND"});
    // The lookup gives 0 with the plans table empty, and the copy then uses plan 1. Plan 5's items
    // are still there to be copied, since only the plans were deleted.
    p->CopiaPlano(5, 0);
    EXPECT_EQ(Itens()[1], antes.at(5));
}

// A plain TEST without the database fixture: the combos and lists are filled from fixed texts.
TEST(CombosSindicato, VacationAveragesRuleAndContributionTiming) {
    using uSindTrab::TSindTrab;
    TComboBox c;
    // An old entry is put in first, so the count of 2 shows that the list is cleared before it is
    // filled.
    c.Items().Add("antigo");
    TSindTrab::ComboMedFer(&c);
    ASSERT_EQ(c.Items().Count(), 2);
    EXPECT_EQ(c.Items()[0], "Faz a média dos últimos meses trabalhados");
    EXPECT_EQ(c.Items()[1], "Faz a média dos últimos meses dentro do período aquisitivo");
    EXPECT_EQ(c.ItemIndex(), 0);
    // With two descriptions, 0 and 1 are the valid codes. 2 and -1 test both sides of that range,
    // and each gets the fallback text instead of an error.
    EXPECT_EQ(TSindTrab::getDescMedFer(2), "Não informado");
    EXPECT_EQ(TSindTrab::getDescMedFer(-1), "Não informado");

    TStringList l;
    l.Add("antigo");
    TStringList* pl = &l;
    TSindTrab::SetListaTipo(pl, TypeInfo<TSindMedFer>());
    EXPECT_EQ(l.Count(), 2);
    EXPECT_EQ(l[1], "Faz a média dos últimos meses dentro do período aquisitivo");
    // For this type the list is emptied and nothing is added, so the entries of the previous call
    // do not linger. The texts for contribution timing come from ComboTipoContr.
    TSindTrab::SetListaTipo(pl, TypeInfo<TTipoContrSind>());
    EXPECT_EQ(l.Count(), 0);

    // The combo still holds the two vacation texts, so a count of 2 alone would not prove the
    // refill; the texts checked below do.
    TSindTrab::ComboTipoContr(&c);
    ASSERT_EQ(c.Items().Count(), 2);
    EXPECT_EQ(c.Items()[0], "Atual");
    EXPECT_EQ(c.Items()[1], "Posterior");
    EXPECT_EQ(c.ItemIndex(), 0);

    // The record class of the same name stays the union registry's record.
    EXPECT_NE(sizeof(ondrel::TSindTrab), sizeof(uSindTrab::TSindTrab));
}
