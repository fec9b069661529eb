// A union's vacation rules, percentage tables with their values by month, correction indices and
// documents: the selects as written and run on the schema, the percentage in force in a month,
// the keyed walk over one union's rules and the document's file as a stream.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "framework/Classes.h"
#include "leaves/LeavesTest.h"
#include "unions_benefits/uKRH_BASE_TSINDTRAB_INDICESDBMGR.h"
#include "unions_benefits/uKRH_BASE_TSINDTRAB_PDBMGR.h"
#include "unions_benefits/uKRH_BASE_TSINDTRAB_PERCDBMGR.h"
#include "unions_benefits/uKRH_BASE_TSINDTRAB_PERCREFDBMGR.h"
#include "unions_benefits/uKRH_BASE_TSINTRAB_DOCDBMGR.h"
#include "unions_benefits/uSindFeriasDBMGR.h"

using namespace ondrel;
using namespace ondrel::test;

// Runs the managers of a union's rules, percentage tables, indices and documents against a small
// seeded schema. A typical check issues a select, compares the recorded SQL text character by
// character, then checks row counts and fields, so a changed space in a query fails as surely as a
// changed condition. In the selects that take a code, 0 means no restriction. Editing follows the
// order select, Edit or Append, setters, Post, Commit, and a later select reads the stored result
// back.
class SindicatoTabelasTest : public DbTest {
protected:
    void SetUp() override {
        // Unions 5 and 7; rules of 7 entered around one of 5; percentage table 1 with 2.5 from
        // Jan/2023, 0 from Mar/2023 and 3.0 from Jun/2023, table 2 with 1.0 from Jan/2024, both
        // used by union 5, table 2 by union 7.
        Script({"insert into KRH_BASE_TSINDTRAB (BDCODSINTRAB, BDDESCSINTRAB) values (5, 'Metalúrgicos')",
                "insert into KRH_BASE_TSINDTRAB (BDCODSINTRAB, BDDESCSINTRAB) values (7, 'Comerciários')",
                "insert into KRH_BASE_TSIND_FERIAS (BDCODSINTRAB, BDITEMSIND, BDDESCREGRASIND, BDCONDSIND, "
                "BDPERIODOSIND, BDQTDEFERIASSIND) values (7, 2, 'Dois', '', 1, 20)",
                "insert into KRH_BASE_TSIND_FERIAS (BDCODSINTRAB, BDITEMSIND, BDDESCREGRASIND, BDCONDSIND, "
                "BDPERIODOSIND, BDQTDEFERIASSIND) values (5, 1, 'Geral', '', 0, 30)",
                "insert into KRH_BASE_TSIND_FERIAS (BDCODSINTRAB, BDITEMSIND, BDDESCREGRASIND, BDCONDSIND, "
                "BDPERIODOSIND, BDQTDEFERIASSIND) values (7, 1, 'Um', 'Idade > 50', 2, 25)",
                "insert into KRH_BASE_TSINDTRAB_PERC (BDCODSIN_P, BDDESCSIN_P, BDAPESIN_P) values (1, 'Adicional', "
                "'ADIC')",
                "insert into KRH_BASE_TSINDTRAB_PERC (BDCODSIN_P, BDDESCSIN_P, BDAPESIN_P) values (2, 'Quebra', 'QC')",
                "insert into KRH_BASE_TSINDTRAB_PERCREF (BDCODSIN_P, BDREFSIN_P, BDVALSIN_P) values (1, 202301, 2.5)",
                "insert into KRH_BASE_TSINDTRAB_PERCREF (BDCODSIN_P, BDREFSIN_P, BDVALSIN_P) values (1, 202303, 0)",
                "insert into KRH_BASE_TSINDTRAB_PERCREF (BDCODSIN_P, BDREFSIN_P, BDVALSIN_P) values (1, 202306, 3)",
                "insert into KRH_BASE_TSINDTRAB_PERCREF (BDCODSIN_P, BDREFSIN_P, BDVALSIN_P) values (2, 202401, 1)",
                "insert into KRH_BASE_TSINDTRAB_P (BDCODSINTRAB, BDCODSIN_P) values (5, 1)",
                "insert into KRH_BASE_TSINDTRAB_P (BDCODSINTRAB, BDCODSIN_P) values (5, 2)",
                "insert into KRH_BASE_TSINDTRAB_P (BDCODSINTRAB, BDCODSIN_P) values (7, 2)"});
    }
    // Also empties the index, plan and document tables that SetUp leaves alone, because individual
    // tests fill them.
    void TearDown() override {
        SetObservadorSQL(nullptr);
        Script({"delete from KRH_BASE_TSINDTRAB", "delete from KRH_BASE_TSIND_FERIAS", "delete from KRH_BASE_TSINDTRAB_PERC",
                "delete from KRH_BASE_TSINDTRAB_PERCREF", "delete from KRH_BASE_TSINDTRAB_P",
                "delete from KRH_BASE_TSINDTRAB_INDICES", "delete from KRH_BASE_TSINDTRAB_DOC", "delete from TINDICES",
                "delete from KRH_BASE_PLANO_MEDIAS_SIND"});
    }
};

TEST_F(SindicatoTabelasTest, VacationRulesOfAUnionWalkTogether) {
    TComponent owner;
    TSindFeriasMGR* r = TSindFeriasMGR::CreateMgr(&owner, false);
    EXPECT_EQ(r->DataSetName(), "tbSind_Ferias");
    EXPECT_EQ(r->DataModuleName(), "dmRHConsulta");
    EXPECT_EQ(r->GetTypePost(), tpFirst0);
    // For this manager the second argument changes the posting type as well: false gives tpFirst0
    // and true gives tpTable.
    EXPECT_EQ(TSindFeriasMGR::CreateMgr(&owner, true)->GetTypePost(), tpTable);

    SQLGravado sql;
    // The engine's walk: a keyed search on the union, then forward while the union stays.
    r->SelectProcessoCalc("");
    EXPECT_EQ(sql.Ultimo(), "select * from KRH_BASE_TSIND_FERIAS");
    // The key is the union alone, and the loop stops at the first row of another union. It
    // therefore depends on a union's rows being adjacent, although they were inserted as 7, 5, 7:
    // in insertion order the walk would collect a single item.
    ASSERT_TRUE(r->SearchKey("BDCODSINTRAB", {Variant(7)}));
    std::vector<int> itens;
    for (; !r->Eof() && r->GetCODSINTRAB() == 7; r->Next()) itens.push_back(r->GetITEMSIND());
    // The search key says nothing about the order of items within a union, so they are sorted
    // before the comparison.
    std::sort(itens.begin(), itens.end());
    EXPECT_EQ(itens, (std::vector<int>{1, 2}));

    // With 0 the where clause disappears and the rules of both unions come back.
    r->SelectRegras(0);
    EXPECT_EQ(sql.Ultimo(), "select BDCODSINTRAB, BDITEMSIND, BDDESCREGRASIND, BDCONDSIND, BDPERIODOSIND, "
                            "BDQTDEFERIASSIND from KRH_BASE_TSIND_FERIAS");
    EXPECT_EQ(r->RecordCount(), 3);
    r->SelectRegras(7);
    EXPECT_EQ(sql.Ultimo(), "select BDCODSINTRAB, BDITEMSIND, BDDESCREGRASIND, BDCONDSIND, BDPERIODOSIND, "
                            "BDQTDEFERIASSIND from KRH_BASE_TSIND_FERIAS where BDCODSINTRAB = 7");
    EXPECT_EQ(r->RecordCount(), 2);

    const std::string kConsulta = "select SF.BDCODSINTRAB, SF.BDITEMSIND, SF.BDDESCREGRASIND, SF.BDCONDSIND, "
                                  "SF.BDPERIODOSIND, SF.BDQTDEFERIASSIND, SIND.BDDESCSINTRAB from KRH_BASE_TSIND_FERIAS "
                                  "SF join KRH_BASE_TSINDTRAB SIND on (SIND.BDCODSINTRAB = SF.BDCODSINTRAB) ";
    r->Select_Consulta(0);
    // The constant ends in a space and the appended clause starts with one; the resulting double
    // space is part of the expected text.
    EXPECT_EQ(sql.Ultimo(), kConsulta + " order by SF.BDCODSINTRAB,SF.BDITEMSIND");
    EXPECT_EQ(r->RecordCount(), 3);
    EXPECT_EQ(r->GetCODSINTRAB(), 5);
    r->Select_Consulta(7);
    EXPECT_EQ(sql.Ultimo(), kConsulta + " where SF.BDCODSINTRAB = 7 order by SF.BDCODSINTRAB,SF.BDITEMSIND");
    // Item 1 of union 7 was inserted after item 2, so finding its 25 days on the first row shows
    // that the order by took effect.
    EXPECT_EQ(r->GetQTDEFERIASSIND(), 25);
    EXPECT_EQ(r->GetCONDSIND(), "Idade > 50");
    EXPECT_EQ(r->FN("BDDESCSINTRAB").AsString(), "Comerciários");
}

TEST_F(SindicatoTabelasTest, PercentageInForceIsTheLatestPositiveValue) {
    TComponent owner;
    TKRH_BASE_TSINDTRAB_PERCMGR* p = TKRH_BASE_TSINDTRAB_PERCMGR::CreateMgr(&owner, false);
    SQLGravado sql;
    // The filter lands in the innermost select, which finds for a table the latest month up to the
    // given one with a positive value; the outer joins then fetch that value and attach it to the
    // unions' links. For table 1 in 202304 the 0 of 202303 is skipped, the maximum is 202301 and
    // the percentage is 2.5.
    p->Select_Calculo("BDCODSIN_P = 1", 202304);
    EXPECT_EQ(sql.Ultimo(),
              "select X.*, P2.BDVALSIN_P, W.BDAPESIN_P from KRH_BASE_TSINDTRAB_P X join KRH_BASE_TSINDTRAB_PERC W on "
              "(W.BDCODSIN_P = X.BDCODSIN_P) join ( select Y.* from KRH_BASE_TSINDTRAB_PERCREF Y join ( select "
              "BDCODSIN_P, MAX(BDREFSIN_P) BDREFSIN_P from KRH_BASE_TSINDTRAB_PERCREF where BDREFSIN_P <= 202304 and "
              "BDVALSIN_P > 0  and BDCODSIN_P = 1 group by BDCODSIN_P ) P on (P.BDCODSIN_P = Y.BDCODSIN_P and "
              "P.BDREFSIN_P = Y.BDREFSIN_P) ) P2 on (P2.BDCODSIN_P = X.BDCODSIN_P) ");
    // Per month, the links of union 5 with their percentages: the zero of March never holds,
    // and before any positive value the link is left out.
    struct Caso {
        int Ref;
        std::vector<std::pair<int, double>> Valores;   // table, percentage
    };
    // The month limit is inclusive: 202306 already takes the 3.0 entered for that month. Table 2
    // starts in 202401, so it shows up only in the 202402 case, beside table 1, whose 3.0 still
    // holds.
    for (const Caso& k : std::vector<Caso>{{202212, {}},
                                           {202301, {{1, 2.5}}},
                                           {202304, {{1, 2.5}}},
                                           {202306, {{1, 3.0}}},
                                           {202402, {{1, 3.0}, {2, 1.0}}}}) {
        SCOPED_TRACE(k.Ref);
        p->Select_Calculo("", k.Ref);
        std::vector<std::pair<int, double>> v;
        // The select has no order by, so this index supplies the order that the expected pairs
        // rely on: union first, then table.
        p->SetIndexFieldNamesProperty("BDCODSINTRAB;BDCODSIN_P");
        for (p->First(); !p->Eof(); p->Next())
            if (p->FN("BDCODSINTRAB").AsInteger() == 5)
                v.emplace_back(p->GetCODSIN_P(), p->FN("BDVALSIN_P").AsCurrency().ToDouble());
        EXPECT_EQ(v, k.Valores);
    }
    p->Select_Calculo("", 202402);
    // The search uses both key fields, because table 2 belongs to union 5 as well and the table
    // code alone would not pick out one link.
    ASSERT_TRUE(p->SearchKey("BDCODSINTRAB;BDCODSIN_P", {Variant(7), Variant(2)}));
    EXPECT_EQ(p->FN("BDAPESIN_P").AsString(), "QC");

    p->Select_Consulta();
    EXPECT_EQ(sql.Ultimo(), "select SINDP.* from KRH_BASE_TSINDTRAB_PERC SINDP  order by SINDP.BDCODSIN_P");
    EXPECT_EQ(p->RecordCount(), 2);
    p->Select_Edit(2);
    EXPECT_EQ(sql.Ultimo(), "select * from KRH_BASE_TSINDTRAB_PERC where BDCODSIN_P = 2");
    EXPECT_EQ(p->GetAPESIN_P(), "QC");
    EXPECT_EQ(p->GetDESCSIN_P(), "Quebra");
}

TEST_F(SindicatoTabelasTest, PercentageTablesValuesAndLinks) {
    TComponent owner;
    // Factories: the reference-keyed forms choose rows by BDREFSIN_P.
    struct Fabrica {
        TDAOFactory* Mgr;
        std::string DataSet, Modulo, Ref;
        TTypePost Post;
    };
    // The boolean chooses the data module: true gives dmRHCadastro and false dmRHConsulta. The Ref
    // variants set BDREFSIN_P as the reference column, the others leave it empty, and the First0
    // variants post as tpFirst0. The document manager's dataset is spelled TSINDTRAB although its
    // class says TSINTRAB.
    for (const Fabrica& f : std::vector<Fabrica>{
             {TKRH_BASE_TSINDTRAB_PERCMGR::CreateMgr(&owner, true), "tbKRH_BASE_TSINDTRAB_PERC", "dmRHCadastro", "",
              tpTable},
             {TKRH_BASE_TSINDTRAB_PERCMGR::CreateMgrRef(&owner, false), "tbKRH_BASE_TSINDTRAB_PERC", "dmRHConsulta",
              "BDREFSIN_P", tpTable},
             {TKRH_BASE_TSINDTRAB_PERCMGR::CreateMgrFirst0(&owner, false), "tbKRH_BASE_TSINDTRAB_PERC",
              "dmRHConsulta", "", tpFirst0},
             {TKRH_BASE_TSINDTRAB_PERCREFMGR::CreateMgr(&owner, false), "tbKRH_BASE_TSINDTRAB_PERCREF",
              "dmRHConsulta", "", tpTable},
             {TKRH_BASE_TSINDTRAB_PERCREFMGR::CreateMgrRef(&owner, true), "tbKRH_BASE_TSINDTRAB_PERCREF",
              "dmRHCadastro", "BDREFSIN_P", tpTable},
             {TKRH_BASE_TSINDTRAB_PERCREFMGR::CreateMgrFirst0(&owner, true), "tbKRH_BASE_TSINDTRAB_PERCREF",
              "dmRHCadastro", "", tpFirst0},
             {TKRH_BASE_TSINDTRAB_PERCREFMGR::CreateMgrRefFirst0(&owner, false), "tbKRH_BASE_TSINDTRAB_PERCREF",
              "dmRHConsulta", "BDREFSIN_P", tpFirst0},
             {TKRH_BASE_TSINDTRAB_PMGR::CreateMgr(&owner, false), "tbKRH_BASE_TSINDTRAB_P", "dmRHConsulta", "",
              tpTable},
             {TKRH_BASE_TSINDTRAB_INDICESMGR::CreateMgr(&owner, false), "tbKRH_BASE_TSINDTRAB_INDICES",
              "dmRHConsulta", "", tpTable},
             {TKRH_BASE_TSINDTRAB_INDICESMGR::CreateMgrFirst0(&owner, false), "tbKRH_BASE_TSINDTRAB_INDICES",
              "dmRHConsulta", "", tpFirst0},
             {TKRH_BASE_TSINTRAB_DOCMGR::CreateMgr(&owner, true), "tbKRH_BASE_TSINDTRAB_DOC", "dmRHCadastro", "",
              tpTable}}) {
        SCOPED_TRACE(f.DataSet + " " + f.Ref);
        EXPECT_EQ(f.Mgr->DataSetName(), f.DataSet);
        EXPECT_EQ(f.Mgr->DataModuleName(), f.Modulo);
        EXPECT_EQ(f.Mgr->RefColumn(), f.Ref);
        // The posting type is not compared for a factory that has a reference column and expects
        // tpTable.
        if (f.Ref.empty() || f.Post == tpFirst0) { EXPECT_EQ(f.Mgr->GetTypePost(), f.Post); }
    }

    TKRH_BASE_TSINDTRAB_PERCREFMGR* v = TKRH_BASE_TSINDTRAB_PERCREFMGR::CreateMgr(&owner, false);
    SQLGravado sql;
    // The outer join keeps a value in the list even when its percentage table has no description
    // row.
    const std::string kConsulta = "select X.*, Y.BDDESCSIN_P from KRH_BASE_TSINDTRAB_PERCREF X  left outer join "
                                  "KRH_BASE_TSINDTRAB_PERC Y on (X.BDCODSIN_P = Y.BDCODSIN_P) ";
    v->Select_Consulta(0);
    EXPECT_EQ(sql.Ultimo(), kConsulta + " order by X.BDCODSIN_P, X.BDREFSIN_P");
    EXPECT_EQ(v->RecordCount(), 4);
    v->Select_Consulta(1);
    EXPECT_EQ(sql.Ultimo(), kConsulta + " where  X.BDCODSIN_P = 1 order by X.BDCODSIN_P, X.BDREFSIN_P");
    EXPECT_EQ(v->RecordCount(), 3);
    EXPECT_EQ(v->FN("BDDESCSIN_P").AsString(), "Adicional");
    struct Edit {
        int Cod, Ref;
        std::string Sql;
        int Linhas;
    };
    // Arguments other than 0 each add one condition, and the "and" appears only when both are
    // given. Table 1 has three values, while month 202401 occurs only in table 2. The last case
    // matters beyond the loop, because the edit below works on the row it leaves selected.
    for (const Edit& e : std::vector<Edit>{
             {0, 0, "select * from KRH_BASE_TSINDTRAB_PERCREF", 4},
             {1, 0, "select * from KRH_BASE_TSINDTRAB_PERCREF where  BDCODSIN_P = 1", 3},
             {0, 202401, "select * from KRH_BASE_TSINDTRAB_PERCREF where  BDREFSIN_P = 202401", 1},
             {1, 202303, "select * from KRH_BASE_TSINDTRAB_PERCREF where  BDCODSIN_P = 1 and  BDREFSIN_P = 202303", 1}}) {
        SCOPED_TRACE(e.Sql);
        v->Select_Edit(e.Cod, e.Ref);
        EXPECT_EQ(sql.Ultimo(), e.Sql);
        EXPECT_EQ(v->RecordCount(), e.Linhas);
    }
    // This is the row of table 1 for 202303, whose stored percentage is 0.
    EXPECT_EQ(v->GetVALSIN_P(), Currency());
    v->Edit();
    v->SetVALSIN_P(Currency(4.75));
    EXPECT_EQ(v->GetVALSIN_P(), Currency(4.75));
    v->Post();
    v->Commit();
    // Selecting the row again replaces what the dataset held, so the 4.75 now comes from the table
    // and shows that Post and Commit stored it.
    v->Select_Edit(1, 202303);
    EXPECT_EQ(v->GetVALSIN_P(), Currency(4.75));

    TKRH_BASE_TSINDTRAB_PMGR* l = TKRH_BASE_TSINDTRAB_PMGR::CreateMgr(&owner, false);
    const std::string kLinks = "select * from KRH_BASE_TSINDTRAB_P vinc join KRH_BASE_TSINDTRAB sind on "
                               "sind.bdcodsintrab = vinc.bdcodsintrab join KRH_BASE_TSINDTRAB_PERC perc on "
                               "perc.bdcodsin_p = vinc.bdcodsin_p ";
    // The joins are inner, so a link is listed only if both its union and its percentage table
    // exist. Union 5 has two links and union 7 one, three in total.
    l->SelectConsulta(0);
    EXPECT_EQ(sql.Ultimo(), kLinks);
    EXPECT_EQ(l->RecordCount(), 3);
    l->SelectConsulta(7);
    EXPECT_EQ(sql.Ultimo(), kLinks + " where vinc.bdcodsintrab = 7 ");
    ASSERT_EQ(l->RecordCount(), 1);
    EXPECT_EQ(l->FN("BDAPESIN_P").AsString(), "QC");
}

TEST_F(SindicatoTabelasTest, CorrectionIndicesOfAUnion) {
    // The consultation joins index, plan and union with inner joins, so index 3 and plan 2 must
    // exist or the rows would vanish from it. Union 7's entries go in as 2 then 1, which lets the
    // check for 1 on the first row prove the ordering.
    Script({"insert into TINDICES (BDCODIND, BDDESCIND) values (3, 'INPC')",
            "insert into KRH_BASE_PLANO_MEDIAS_SIND (BDCODPMS, BDDESCPMS) values (2, 'Plano padrão')",
            "insert into KRH_BASE_TSINDTRAB_INDICES (BDCODSINTRAB, BDCODLANIND, BDCODPMS, BDCODIMS, BDCODIND) values "
            "(7, 2, 2, 1, 3)",
            "insert into KRH_BASE_TSINDTRAB_INDICES (BDCODSINTRAB, BDCODLANIND, BDCODPMS, BDCODIMS, BDCODIND) values "
            "(5, 1, 2, 4, 3)",
            "insert into KRH_BASE_TSINDTRAB_INDICES (BDCODSINTRAB, BDCODLANIND, BDCODPMS, BDCODIMS, BDCODIND) values "
            "(7, 1, 2, 2, 3)"});
    TComponent owner;
    TKRH_BASE_TSINDTRAB_INDICESMGR* i = TKRH_BASE_TSINDTRAB_INDICESMGR::CreateMgr(&owner, true);
    SQLGravado sql;
    const std::string kConsulta =
        "Select INDM.*, SIND.BDDESCSINTRAB, TIND.BDDESCIND, PMS.BDDESCPMS from KRH_BASE_TSINDTRAB_INDICES INDM join "
        "KRH_BASE_TSINDTRAB SIND on (SIND.BDCODSINTRAB = INDM.BDCODSINTRAB) join TINDICES TIND on (TIND.BDCODIND = "
        "INDM.BDCODIND) join KRH_BASE_PLANO_MEDIAS_SIND PMS on (PMS.BDCODPMS = INDM.BDCODPMS) ";
    i->Select_Consulta(0);
    EXPECT_EQ(sql.Ultimo(), kConsulta + " order by INDM.BDCODSINTRAB, INDM.BDCODLANIND ");
    EXPECT_EQ(i->RecordCount(), 3);
    i->Select_Consulta(7);
    EXPECT_EQ(sql.Ultimo(), kConsulta + " where INDM.BDCODSINTRAB = 7 order by INDM.BDCODSINTRAB, INDM.BDCODLANIND ");
    ASSERT_EQ(i->RecordCount(), 2);
    EXPECT_EQ(i->GetCODLANIND(), 1);
    EXPECT_EQ(i->GetCODIMS(), 2);
    EXPECT_EQ(i->FN("BDDESCIND").AsString(), "INPC");
    EXPECT_EQ(i->FN("BDDESCPMS").AsString(), "Plano padrão");

    i->Select_Edit(0);
    EXPECT_EQ(sql.Ultimo(), "select * from KRH_BASE_TSINDTRAB_INDICES");
    EXPECT_EQ(i->RecordCount(), 3);
    i->Select_Edit(5);
    EXPECT_EQ(sql.Ultimo(), "select * from KRH_BASE_TSINDTRAB_INDICES where BDCODSINTRAB = 5");
    ASSERT_EQ(i->RecordCount(), 1);
    i->Edit();
    // The new values are read back from the row being edited. No Post follows, so 9 and 4 are
    // never written to the table.
    i->SetCODLANIND(9);
    i->SetCODIND(4);
    EXPECT_EQ(i->GetCODLANIND(), 9);
    EXPECT_EQ(i->GetCODIND(), 4);
}

TEST_F(SindicatoTabelasTest, DocumentFileGoesInAndOutAsAStream) {
    TComponent owner;
    TKRH_BASE_TSINTRAB_DOCMGR* d = TKRH_BASE_TSINTRAB_DOCMGR::CreateMgr(&owner, true);
    // A binary file with zero bytes inside, given from the middle of the caller's stream.
    const std::string kBytes("PK\x03\x04\x00\x00\xff\x00fim", 11);
    TMemoryStream arquivo(kBytes);
    arquivo.Seek(5, soBeginning);
    // No select has run on this manager yet, so its dataset is made ready here before the first
    // Append.
    d->CheckAbreDataSetInicial();
    d->Append();
    d->SetCODSINTRAB(5);
    d->SetCODDOCSIND(1);
    d->SetDESCDOCSIND("Convenção 2024");
    d->SetNOMEARQDOCSIND("convencao.zip");
    // The setter has to store the whole stream, not just what follows the current position, and
    // then put the position back at 5. Copying from position 5 would lose the first five bytes and
    // fail the comparison with kBytes below.
    d->SetARQUIVODOCSIND(&arquivo);
    EXPECT_EQ(arquivo.Position(), 5);
    d->Post();
    d->Append();
    d->SetCODSINTRAB(5);
    // The second document never calls the file setter, which leaves its file column unset for the
    // check on a missing file.
    d->SetCODDOCSIND(2);
    d->SetDESCDOCSIND("Sem arquivo");
    d->Post();
    d->Commit();

    SQLGravado sql;
    d->SelectArquivo(5, 1);
    EXPECT_EQ(sql.Ultimo(), "select BDNOMEARQDOCSIND, BDARQUIVODOCSIND from KRH_BASE_TSINDTRAB_DOC where BDCODSINTRAB = "
                            "5 and BDCODDOCSIND = 1");
    EXPECT_EQ(d->GetNOMEARQDOCSIND(), "convencao.zip");
    // The getter hands over a new stream that the caller must free, hence the unique_ptr. It
    // arrives at position 0, ready to be read from the start.
    std::unique_ptr<TMemoryStream> lido(d->GetARQUIVODOCSIND());
    EXPECT_EQ(lido->DataString(), kBytes);
    EXPECT_EQ(lido->Position(), 0);
    d->SelectArquivo(5, 2);
    std::unique_ptr<TMemoryStream> vazio(d->GetARQUIVODOCSIND());
    // A document without a file yields an empty stream, not a null pointer, so callers can tell by
    // a size of 0.
    ASSERT_NE(vazio, nullptr);
    EXPECT_EQ(vazio->Size(), 0);

    d->SelectConsultaGrid(5);
    // The quoted aliases become the field names, accents and spaces included, and FN must be given
    // exactly those. The document code is selected twice, once under its column name and once
    // under its caption.
    EXPECT_EQ(sql.Ultimo(), "select BDCODSINTRAB, BDCODDOCSIND, BDCODDOCSIND \"Código documento\", BDDESCDOCSIND "
                            "\"Descrição\" from KRH_BASE_TSINDTRAB_DOC where BDCODSINTRAB = 5");
    EXPECT_EQ(d->RecordCount(), 2);
    EXPECT_EQ(d->FN("Descrição").AsString(), "Convenção 2024");
    EXPECT_EQ(d->FN("Código documento").AsInteger(), 1);

    const std::string kConsulta = "select SDOC.BDCODSINTRAB,SDOC.BDCODDOCSIND, SDOC.BDDESCDOCSIND, SIND.BDDESCSINTRAB "
                                  "from KRH_BASE_TSINDTRAB_DOC SDOC  join KRH_BASE_TSINDTRAB SIND on "
                                  "(SIND.BDCODSINTRAB = SDOC.BDCODSINTRAB)";
    d->Select_Consulta(0);
    EXPECT_EQ(sql.Ultimo(), kConsulta + " order by SDOC.BDCODSINTRAB, SDOC.BDCODDOCSIND");
    EXPECT_EQ(d->RecordCount(), 2);
    // Both documents belong to union 5, so filtering on union 7 leaves the dataset empty.
    d->Select_Consulta(7);
    EXPECT_EQ(sql.Ultimo(), kConsulta + " where SDOC.BDCODSINTRAB = 7 order by SDOC.BDCODSINTRAB, SDOC.BDCODDOCSIND");
    EXPECT_TRUE(d->IsEmpty());
    d->Select_Edit(5, 2);
    EXPECT_EQ(sql.Ultimo(), "select BDCODSINTRAB,BDCODDOCSIND, BDDESCDOCSIND from KRH_BASE_TSINDTRAB_DOC where "
                            "BDCODSINTRAB = 5 and BDCODDOCSIND = 2");
    EXPECT_EQ(d->GetDESCDOCSIND(), "Sem arquivo");
    // The select for editing leaves the file column out, so a description can be edited without
    // loading the file; SelectArquivo is the select that brings it.
    EXPECT_FALSE(d->TemCampo("BDARQUIVODOCSIND"));
}
