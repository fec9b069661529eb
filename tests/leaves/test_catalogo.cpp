// The situation catalogue and its per-day rules: the factories, the exact statements (compared and
// run), the rule in force at a date, the suspension test, the blocked groups and the combos.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/StdCtrls.h"
#include "leaves/LeavesTest.h"
#include "leaves/uKRH_BASE_TPREPSIT_DIADBMGR.h"
#include "leaves/uPrepSitDBMGR.h"
#include "leaves/uUtilPrepSituacao.h"

using namespace ondrel;
using namespace ondrel::test;

namespace {

// Type 10 has its related codes filled in, so the joins have something to find. Types 20, 30 and
// 40 cover the suspension flag as TRUE, null and FALSE, and 20 and 40 share group 11 so that the
// group alone cannot decide the suspension. Types 30 and 40 have no per-day rule. Several tests
// rely on these counts and codes, so a new row here changes their expected results.
const char* const kTipos[] = {
    "insert into KRH_BASE_TMOTFGTS (BDCODMFG, BDCODSEFMFG, BDDESCMFG) values (1, 'P1', 'Afastamento por doença')",
    "insert into KRH_BASE_TMOTFGTS (BDCODMFG, BDCODSEFMFG, BDDESCMFG) values (2, 'Z5', 'Retorno')",
    "insert into KRH_BASE_TMOTRAIS_SIT (BDCODMRAISSIT, BDDESCMRAISSIT) values (40, 'Doença')",
    "insert into KRH_BASE_TMOTESOCIAL_SIT (BDCODMOTESSIT, BDDESCMOTESSIT) values (1, 'Doença não ocupacional')",
    "insert into KRH_BASE_TMOTESOCIAL_SIT (BDCODMOTESSIT, BDDESCMOTESSIT) values (3, 'Acidente')",
    "insert into KRH_BASE_TVERBAS (BDCODVER, BDDESCVER) values (300, 'Dias afastados')",
    "insert into KRH_BASE_TVERBAS (BDCODVER, BDDESCVER) values (301, 'Primeiros 15 dias')",
    "insert into KRH_BASE_TPREPSIT (BDCODSIT, BDDESCSIT, BDGRUPOSIT, BDSUBGRUPOSIT, BDCARENSIT, BDCODVER, "
    "BDCODMFGENT, BDCODMFGSAI, BDCODMRAISSIT, BDCODMOTESSIT, BDSUSPMP, BDPRORROGACONTRATO, BDINTERROMPEFERIASSIT, "
    "BDPADRAO, BDDIASPERDEPERAQUI) values (10, 'Auxílio doença', 1, 1, 15, 300, 1, 2, 40, 1, 'FALSE', 'TRUE', 'TRUE', "
    "'TRUE', 180)",
    "insert into KRH_BASE_TPREPSIT (BDCODSIT, BDDESCSIT, BDGRUPOSIT, BDSUSPMP) values (20, 'Suspensão MP 936', 11, "
    "'TRUE')",
    "insert into KRH_BASE_TPREPSIT (BDCODSIT, BDDESCSIT, BDGRUPOSIT, BDSUSPMP) values (30, 'Licença', 7, null)",
    "insert into KRH_BASE_TPREPSIT (BDCODSIT, BDDESCSIT, BDGRUPOSIT, BDSUSPMP) values (40, 'Outra', 11, 'FALSE')",
    // Rules of type 10: the waiting days changed on 01/03/2015.
    "insert into KRH_BASE_TPREPSIT_DIA (BDCODSIT, BDDATASTD, BDCARENSIT, BDCODVER, BDCODVER15DIAS, BDCODMOTESSIT, "
    "BDCODMFGENT, BDPRORROGACONTRATO) values (10, '2000-01-01', 15, 300, 301, 1, 1, 'TRUE')",
    "insert into KRH_BASE_TPREPSIT_DIA (BDCODSIT, BDDATASTD, BDCARENSIT, BDCODVER, BDCODMOTESSIT) values (10, "
    "'2015-03-01', 30, 300, 3)",
    "insert into KRH_BASE_TPREPSIT_DIA (BDCODSIT, BDDATASTD, BDCARENSIT) values (20, '2020-04-01', 0)"};

// Copies the array into the vector that Script takes, so each test loads the same rows afresh
// after the fixture has emptied the tables.
std::vector<std::string> Tipos() { return {std::begin(kTipos), std::end(kTipos)}; }

}  // namespace

// Adds nothing to the fixture; it gives these tests their own suite name while keeping the cleanup
// of the leave tables.
class CatalogoTest : public LeavesTest {};

// The boolean argument picks the data module: true binds dmRHCadastro, false dmRHConsulta, with
// the same dataset and table. CreateMgrFirst0 differs from CreateMgr only in the posting type
// among the properties checked here. Holding the managers as TDAOFactory pointers lets one loop
// check both classes.
TEST_F(CatalogoTest, FactoriesBindTheCatalogueModules) {
    TComponent owner;
    struct Caso {
        TDAOFactory* Mgr;
        std::string Modulo, DataSet, Tabela;
        TTypePost Post;
    } casos[] = {
        {TPrepSitMGR::CreateMgr(&owner, true), "dmRHCadastro", "tbPrepSit", "KRH_BASE_TPREPSIT", tpTable},
        {TPrepSitMGR::CreateMgr(&owner, false), "dmRHConsulta", "tbPrepSit", "KRH_BASE_TPREPSIT", tpTable},
        {TKRH_BASE_TPREPSIT_DIAMGR::CreateMgr(&owner, true), "dmRHCadastro", "tbKRH_BASE_TPREPSIT_DIA",
         "KRH_BASE_TPREPSIT_DIA", tpTable},
        {TKRH_BASE_TPREPSIT_DIAMGR::CreateMgr(&owner, false), "dmRHConsulta", "tbKRH_BASE_TPREPSIT_DIA",
         "KRH_BASE_TPREPSIT_DIA", tpTable},
        {TKRH_BASE_TPREPSIT_DIAMGR::CreateMgrFirst0(&owner, true), "dmRHCadastro", "tbKRH_BASE_TPREPSIT_DIA",
         "KRH_BASE_TPREPSIT_DIA", tpFirst0},
        {TKRH_BASE_TPREPSIT_DIAMGR::CreateMgrFirst0(&owner, false), "dmRHConsulta", "tbKRH_BASE_TPREPSIT_DIA",
         "KRH_BASE_TPREPSIT_DIA", tpFirst0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.DataSet + " " + c.Modulo);
        EXPECT_EQ(c.Mgr->DataModuleName(), c.Modulo);
        EXPECT_EQ(c.Mgr->DataSetName(), c.DataSet);
        EXPECT_EQ(c.Mgr->TableName(), c.Tabela);
        EXPECT_EQ(c.Mgr->GetTypePost(), c.Post);
        // The managers are created under the local owner and the test never deletes them itself,
        // so the binding is checked as well.
        EXPECT_EQ(c.Mgr->Owner(), &owner);
    }
}

TEST_F(CatalogoTest, LookupListOfTheTypes) {
    Script(Tipos());
    TComponent owner;
    auto* m = TPrepSitMGR::CreateMgr(&owner, false);
    // The recorder is created after the script has run and before the first query; Ultimo() then
    // gives the latest statement, so each comparison has to come right after the call it checks.
    SQLGravado sql;
    m->getConsultaPrepSituacao();
    EXPECT_EQ(sql.Ultimo(),
              "select SIT.BDCODSIT, SIT.BDDESCSIT, SIT.BDCARENSIT, SIT.BDCODVER, SIT.BDSALFAMSIT, SIT.BDGRUPOSIT, "
              "SIT.BDCODMFGENT, SIT.BDTIPOPERDESIT, SIT.BDRELSIT, SIT.BDPADRAO, SIT.BDPRORROGACONTRATO, "
              "MFGENT.BDCODSEFMFG BDDESCMFGENT, SIT.BDCODMFGSAI, MFGSAI.BDCODSEFMFG BDDESCMFGSAI, SIT.BDCODMRAISSIT, "
              "MRAIS.BDDESCMRAISSIT, VERBAS.BDDESCVER, SIT.BDCODMOTESSIT, MOT.BDDESCMOTESSIT, SIT.BDDIASPERDEPERAQUI, "
              "SIT.BDINTERROMPEFERIASSIT, SIT.BDSUBGRUPOSIT from KRH_BASE_TPREPSIT SIT left outer join "
              "KRH_BASE_TMOTFGTS MFGENT on (SIT.BDCODMFGENT = MFGENT.BDCODMFG) left outer join KRH_BASE_TMOTFGTS "
              "MFGSAI on (SIT.BDCODMFGSAI = MFGSAI.BDCODMFG) left outer join KRH_BASE_TMOTRAIS_SIT MRAIS on "
              "(SIT.BDCODMRAISSIT = MRAIS.BDCODMRAISSIT) left outer join KRH_BASE_TVERBAS VERBAS on (VERBAS.BDCODVER "
              "= SIT.BDCODVER) left outer join KRH_BASE_TMOTESOCIAL_SIT MOT on (MOT.BDCODMOTESSIT = "
              "SIT.BDCODMOTESSIT) order by SIT.BDCODSIT");
    // Types 20, 30 and 40 have no movement, RAIS or eSocial codes, and they still appear because
    // those tables are outer joined. An inner join would leave only type 10.
    ASSERT_EQ(m->RecordCount(), 4);
    EXPECT_EQ(m->GetCODSIT(), 10);
    EXPECT_EQ(m->FN("BDDESCMFGENT").AsString(), "P1") << "the movements show their SEFIP code";
    EXPECT_EQ(m->FN("BDDESCMFGSAI").AsString(), "Z5");
    EXPECT_EQ(m->FN("BDDESCMRAISSIT").AsString(), "Doença");
    EXPECT_EQ(m->FN("BDDESCVER").AsString(), "Dias afastados");
    EXPECT_EQ(m->FN("BDDESCMOTESSIT").AsString(), "Doença não ocupacional");
    EXPECT_EQ(m->GetDIASPERDEPERAQUI(), 180);
    // The list is ordered by code, so the last row is type 40. It has no entry movement, and the
    // joined text is therefore null.
    m->Last();
    EXPECT_EQ(m->GetCODSIT(), 40);
    EXPECT_TRUE(m->FN("BDDESCMFGENT").IsNull());

    m->Select_LancaSituacaoCol();
    EXPECT_EQ(sql.Ultimo(), "select * from KRH_BASE_TPREPSIT");
    EXPECT_EQ(m->RecordCount(), 4);
}

TEST_F(CatalogoTest, FlagsGroupAndSuspension) {
    Script(Tipos());
    TComponent owner;
    auto* m = TPrepSitMGR::CreateMgr(&owner, false);
    SQLGravado sql;
    // Only the group column is selected, so after this call the manager cannot serve the other
    // fields of the type.
    m->GetGrupoSituacao(30);
    EXPECT_EQ(sql.Ultimo(), "select BDGRUPOSIT from KRH_BASE_TPREPSIT where BDCODSIT = 30");
    EXPECT_EQ(m->GetGRUPOSIT(), 7);
    m->GetGrupoSituacao(99);
    EXPECT_TRUE(m->IsEmpty());
    EXPECT_EQ(m->GetGRUPOSIT(), 0) << "a code that does not exist reads group 0";

    struct Caso {
        int Cod, Esperado;
    };
    // The method returns the code itself when the type suspends and -1 otherwise. Type 40 fails
    // with FALSE, type 30 because null is not equal to 'TRUE', and 99 because it has no row, so
    // the caller cannot tell these three apart.
    for (const Caso& c : {Caso{20, 20}, {40, -1}, {30, -1}, {99, -1}}) {
        SCOPED_TRACE(c.Cod);
        EXPECT_EQ(m->GetSuspensaoSituacao(c.Cod), c.Esperado);
        EXPECT_EQ(sql.Ultimo(), "select SIT.BDCODSIT, SIT.BDDESCSIT from KRH_BASE_TPREPSIT SIT where SIT.BDCODSIT = " +
                                    IntToStr(c.Cod) + " and SIT.BDSUSPMP = 'TRUE'");
    }

    // The three boolean pairs read and write the "TRUE"/"FALSE" texts.
    m->Select_LancaSituacaoCol();
    // The previous query selected two columns for one code, so the whole catalogue is loaded again
    // before the flags are read. Type 10 starts with TRUE, TRUE and FALSE, and each setter below
    // turns its flag to the opposite value, so a setter that did nothing would be noticed.
    ASSERT_TRUE(m->SearchKey("BDCODSIT", {Variant(10)}));
    EXPECT_TRUE(m->GetPRORROGACONTRATO_Bool());
    EXPECT_TRUE(m->GetINTERROMPEFERIASSIT_Bool());
    EXPECT_FALSE(m->GetSUSPMP_Bool());
    m->SetSUSPMP_Bool(true);
    EXPECT_EQ(m->GetSUSPMP(), "TRUE");
    m->SetPRORROGACONTRATO_Bool(false);
    EXPECT_EQ(m->GetPRORROGACONTRATO(), "FALSE");
    m->SetINTERROMPEFERIASSIT_Bool(false);
    EXPECT_EQ(m->GetINTERROMPEFERIASSIT(), "FALSE");
    m->SetCODVER(0);
    EXPECT_FALSE(m->FN("BDCODVER").IsNull()) << "integer setters write 0 as 0";
    // Drops the changes made by the setters; nothing in this test posts them to the table.
    m->Cancel();
}

TEST_F(CatalogoTest, AveragesListWithAndWithoutFilter) {
    Script(Tipos());
    TComponent owner;
    auto* m = TPrepSitMGR::CreateMgr(&owner, false);
    SQLGravado sql;
    // The date is written into the statement as a literal and cast, so it comes back as a constant
    // column. The text ends in a space, and what follows starts with one, hence the double space
    // in both comparisons.
    const std::string cabeca =
        "select SIT.BDCODSIT, SIT.BDDESCSIT, SIT.BDCARENSIT, SIT.BDCODVER, SIT.BDSALFAMSIT, SIT.BDGRUPOSIT, "
        "SIT.BDCODMFGENT, SIT.BDCODMFGSAI, SIT.BDCODMRAISSIT, SIT.BDTIPOPERDESIT, CAST('03/01/2024' as DATE) BDDATAINI "
        "from KRH_BASE_TPREPSIT SIT ";
    m->GetRelMedias("", "03/01/2024");
    EXPECT_EQ(sql.Ultimo(), cabeca + " order by SIT.BDCODSIT");
    ASSERT_EQ(m->RecordCount(), 4);
    std::vector<int> codigos;
    // Each row is visited to show that the date does not depend on the type: even types without
    // per-day rules carry 1 March 2024.
    for (m->First(); !m->Eof(); m->Next()) {
        codigos.push_back(m->GetCODSIT());
        EXPECT_EQ(m->FN("BDDATAINI").AsDateTime(), EncodeDate(2024, 3, 1));
    }
    EXPECT_EQ(codigos, (std::vector<int>{10, 20, 30, 40}));

    // The caller passes a bare condition; the method adds the where and the SIT prefix to the
    // column.
    m->GetRelMedias("BDCODSIT in (20, 40)", "03/01/2024");
    EXPECT_EQ(sql.Ultimo(), cabeca + " where SIT.BDCODSIT in (20, 40) order by SIT.BDCODSIT");
    EXPECT_EQ(m->RecordCount(), 2);
    EXPECT_THROW(m->GetRelMedias("", "2024-03-01"), EConvertError) << "a text that is no month/day/year date";
}

TEST_F(CatalogoTest, SettingsInForceAtTheLeavesDate) {
    Script(Tipos());
    TComponent owner;
    auto* m = TPrepSitMGR::CreateMgr(&owner, false);
    SQLGravado sql;
    // The inner query takes the latest rule start not after the date, and the join on STD2 then
    // fetches that rule's row. For 28 February 2015 the candidates of type 10 are 2000-01-01 and
    // 2015-03-01, and only the first qualifies, giving 15 waiting days and reason 1.
    ASSERT_TRUE(m->GetSituacaoCol(10, EncodeDate(2015, 2, 28)));
    EXPECT_EQ(sql.Ultimo(),
              "select STD.BDCODSIT, STD.BDDATASTD, STD2.BDCODMFGENT, STD2.BDCODMFGSAI, STD2.BDCODVER, "
              "STD2.BDCODMOTESSIT, STD2.BDCODVER15DIAS, STD2.BDCARENSIT, STD2.BDSALFAMSIT, STD2.BDPRORROGACONTRATO, "
              "SIT.BDCODMRAISSIT, SIT.BDDESCSIT, SIT.BDGRUPOSIT, SIT.BDTIPOPERDESIT, SIT.BDRELSIT, "
              "SIT.BDINTERROMPEFERIASSIT from ( select BDCODSIT, MAX(BDDATASTD) BDDATASTD from krh_base_tprepsit_dia "
              "where BDCODSIT = 10 and BDDATASTD <= '02/28/2015' group by BDCODSIT ) STD join krh_base_tprepsit_dia "
              "STD2 on (STD2.BDCODSIT = STD.BDCODSIT and STD2.BDDATASTD = STD.BDDATASTD) join krh_base_tprepsit SIT on "
              "(SIT.BDCODSIT = STD.BDCODSIT) ");
    EXPECT_EQ(m->GetCARENSIT(), 15);
    EXPECT_EQ(m->GetCODMOTESSIT(), 1);
    // The group, description and RAIS reason come from the catalogue row, while the waiting days
    // and the eSocial reason come from the rule.
    EXPECT_EQ(m->GetGRUPOSIT(), 1);
    EXPECT_EQ(m->GetDESCSIT(), "Auxílio doença");
    EXPECT_EQ(m->GetCODMRAISSIT(), 40);

    ASSERT_TRUE(m->GetSituacaoCol(10, EncodeDate(2015, 3, 1))) << "a rule starting on the date itself applies";
    // The catalogue row of type 10 still says 15 days and reason 1. Reading 30 and 3 shows that
    // the values come from the rule and not from the catalogue.
    EXPECT_EQ(m->GetCARENSIT(), 30);
    EXPECT_EQ(m->GetCODMOTESSIT(), 3);

    // With no rule at or before the date the inner query gives no row, and the joins leave
    // nothing. There is no fallback to the earliest rule or to the catalogue values, so callers
    // must check the result before reading fields.
    EXPECT_FALSE(m->GetSituacaoCol(10, EncodeDate(1999, 12, 31))) << "every rule starts later";
    EXPECT_TRUE(m->IsEmpty());
    EXPECT_FALSE(m->GetSituacaoCol(30, EncodeDate(2024, 1, 1))) << "a catalogue row without rules";
}

TEST_F(CatalogoTest, BlockedGroupsAndCombos) {
    using uUtilPrepSituacao::TPrepSit;
    TDateTime hoje = EncodeDate(2024, 5, 10);
    // The start of the message is the same for every blocked group and lists both of them; only
    // the end names the group that was asked for, which each case appends. The carriage returns
    // and the ^ marks are part of the compared text.
    const std::string bloqueio =
        "Os seguintes grupos de situação foram bloqueados:\r- ^Acidente de trabalho menor/igual a carência vigente\r- "
        "^Auxílio doença menor/igual a carência vigente\r\r^Utilize um códido do grupo \"^";
    struct Caso {
        int Grupo;
        bool Msg, Ativo;
        std::string Dialogo;
    } casos[] = {
        {8, false, false, ""},
        {5, true, false, bloqueio + "Acidente de trabalho\"."},
        {8, true, false, bloqueio + "Auxílio doença\"."},
        {12, true, true, ""},
        {0, true, true, ""},
    };
    // Group 8 appears with and without the message flag: the answer is false both times, so the
    // flag decides only whether a dialog is shown. Groups 12 and 0 are active and stay silent even
    // with the flag on.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.Grupo);
        // Dialogs accumulate in a shared list. Without clearing it for each case, the second
        // blocked group would find two entries and fail the size check.
        LimpaDialogosRegistrados();
        EXPECT_EQ(TPrepSit::IsGrupoSitAtivo(c.Grupo, hoje, c.Msg), c.Ativo);
        if (c.Dialogo.empty()) {
            EXPECT_TRUE(DialogosRegistrados().empty());
        } else {
            ASSERT_EQ(DialogosRegistrados().size(), 1u);
            EXPECT_EQ(DialogosRegistrados()[0].Tipo, mtInformation);
            EXPECT_EQ(DialogosRegistrados()[0].Texto, c.Dialogo);
        }
    }

    TComboBox combo;
    // A leftover item shows that filling the combo replaces its contents: 13 items are expected,
    // and 14 would mean the old one survived.
    combo.Items().Add("velho");
    TPrepSit::SetComboGrupoSit(&combo);
    ASSERT_EQ(combo.Items().Count(), 13);
    // The position in the combo equals the group code, so an item index can be used as the code.
    // Inserting a group in the middle would shift the codes after it.
    for (int g = 0; g < 13; ++g) EXPECT_EQ(combo.Items()[g], TPrepSit::GetDescGrupoSit(g)) << g;
    EXPECT_EQ(combo.Items()[12], "Licença remunerada");
    // The same combo is filled again on purpose: 4 items are expected, where appending to the
    // groups would give 17.
    TPrepSit::SetComboSubGrupoSit(&combo);
    ASSERT_EQ(combo.Items().Count(), 4);
    EXPECT_EQ(combo.Items()[3], "Prorrogação maternidade até 60 dias");
    // Groups run from 0 to 12, so 13 is the first code past the end. For the subgroups 0 is a real
    // entry with its own text, and -1 is the code below the range.
    EXPECT_EQ(TPrepSit::GetDescGrupoSit(13), "Não informado");
    EXPECT_EQ(TPrepSit::GetDescSubGrupoSit(0), "Não se aplica");
    EXPECT_EQ(TPrepSit::GetDescSubGrupoSit(-1), "Não informado");
}

TEST_F(CatalogoTest, PerDayRulesInForceAndTheirDeletion) {
    Script(Tipos());
    // Type 50 is not a default type and loses its eSocial reason in the second rule, where it is
    // null. Type 60 has a rule but no catalogue row. The shared rows cover neither situation.
    Script({"insert into KRH_BASE_TPREPSIT (BDCODSIT, BDDESCSIT, BDGRUPOSIT, BDPADRAO) values (50, 'Maternidade', 0, "
            "'FALSE')",
            "insert into KRH_BASE_TPREPSIT_DIA (BDCODSIT, BDDATASTD, BDCARENSIT, BDCODMOTESSIT) values (50, "
            "'2000-01-01', 0, 17)",
            "insert into KRH_BASE_TPREPSIT_DIA (BDCODSIT, BDDATASTD, BDCARENSIT, BDCODMOTESSIT) values (50, "
            "'2019-11-01', 0, null)",
            "insert into KRH_BASE_TPREPSIT_DIA (BDCODSIT, BDDATASTD) values (60, '2019-11-01')"});
    TComponent owner;
    auto* m = TKRH_BASE_TPREPSIT_DIAMGR::CreateMgr(&owner, false);
    SQLGravado sql;

    // One day before the second rule starts, the first is still in force; on 1 November 2019
    // itself the second takes over, because the comparison includes the start date.
    ASSERT_TRUE(m->GetSituacaoAtual(50, EncodeDate(2019, 10, 31)));
    EXPECT_EQ(sql.Ultimo(),
              "select SD.* from (select BDCODSIT,MAX(BDDATASTD) BDDATASTD from KRH_BASE_TPREPSIT_DIA where BDCODSIT = "
              "50 and BDDATASTD <= '10/31/2019' group by BDCODSIT) SIT join KRH_BASE_TPREPSIT_DIA SD on (SD.BDCODSIT = "
              "SIT.BDCODSIT and SD.BDDATASTD = SIT.BDDATASTD) ");
    EXPECT_EQ(m->GetDATASTD(), EncodeDate(2000, 1, 1));
    ASSERT_TRUE(m->GetSituacaoAtual(50, EncodeDate(2019, 11, 1)));
    EXPECT_EQ(m->GetDATASTD(), EncodeDate(2019, 11, 1));
    EXPECT_FALSE(m->GetSituacaoAtual(50, EncodeDate(1999, 12, 31)));

    struct Motivo {
        int Sit;
        TDateTime Data;
        int Esperado;
    };
    // Reason 17 holds until the second rule starts. After that the null reason reads as 0, the
    // same answer as for a date before the first rule and for a type without rules, so 0 only says
    // that no reason was found.
    for (const Motivo& c : {Motivo{50, EncodeDate(2019, 10, 31), 17}, {50, EncodeDate(2020, 1, 1), 0},
                            {50, EncodeDate(1999, 1, 1), 0}, {99, EncodeDate(2020, 1, 1), 0}}) {
        SCOPED_TRACE(c.Sit);
        EXPECT_EQ(m->GetMotivoESocial(c.Sit, c.Data), c.Esperado);
    }
    // This finds the rule in force by sorting the starts downwards and taking the first row,
    // instead of the MAX subquery of GetSituacaoAtual; both must pick the same rule for the same
    // date.
    m->GetMotivoESocial(10, EncodeDate(2016, 1, 1));
    EXPECT_EQ(sql.Ultimo(),
              "select first 1 BDCODMOTESSIT from KRH_BASE_TPREPSIT_DIA where BDCODSIT = 10 and BDDATASTD <= "
              "'01/01/2016' order by BDDATASTD desc");

    // Deletion is allowed only while another rule would remain: type 10 has two rules and passes,
    // type 20 has one and is refused, and 99 has none and is refused as well.
    for (auto [sit, pode] : {std::pair{10, true}, {20, false}, {99, false}}) {
        SCOPED_TRACE(sit);
        EXPECT_EQ(m->PodeExcluirDadoDiario(sit), pode);
        EXPECT_EQ(sql.Ultimo(), "select count(*) as BDTOT from KRH_BASE_TPREPSIT_DIA where BDCODSIT = " + IntToStr(sit));
    }

    // Whether the current rule's type is a default one: its catalogue row says so.
    m->Select_Edit(10);
    EXPECT_EQ(sql.Ultimo(), "select * from KRH_BASE_TPREPSIT_DIA where BDCODSIT = 10");
    EXPECT_EQ(m->RecordCount(), 2);
    EXPECT_TRUE(m->GetPADRAO());
    m->Select_Edit(50);
    EXPECT_FALSE(m->GetPADRAO());
    m->Select_Edit(60);
    EXPECT_FALSE(m->GetPADRAO()) << "a type without a catalogue row";
    m->Select_Edit(99);
    EXPECT_TRUE(m->IsEmpty());
    // After the three GetPADRAO calls, including the one for type 60 that finds no catalogue row,
    // no borrowed query manager may be left outstanding.
    EXPECT_EQ(SQLMgrsEmprestados(), 0);

    m->Select_Consulta(10);
    // The movement and pay item tables are each joined twice under different aliases: Z and W for
    // entry and exit, V and V2 for the first 15 days and the normal item. The catalogue is an
    // inner join, so a rule without a catalogue row, like that of type 60, is not listed.
    EXPECT_EQ(sql.Textos().back(),
              "select X.*, Y.BDDESCSIT, Z.BDDESCMFG BDDESCMFGENT, W.BDDESCMFG BDDESCMFGSAI, T.BDDESCMOTESSIT, "
              "V.BDDESCVER BDDESCVER15DIAS, V2.BDDESCVER, Y.BDPADRAO from KRH_BASE_TPREPSIT_DIA X join "
              "KRH_BASE_TPREPSIT Y on (Y.BDCODSIT = X.BDCODSIT) left outer join KRH_BASE_TMOTFGTS Z on (Z.BDCODMFG = "
              "X.BDCODMFGENT) left outer join KRH_BASE_TMOTFGTS W on (W.BDCODMFG = X.BDCODMFGSAI) left outer join "
              "KRH_BASE_TMOTESOCIAL_SIT T on (T.BDCODMOTESSIT = X.BDCODMOTESSIT) left outer join KRH_BASE_TVERBAS V on "
              "(V.BDCODVER = X.BDCODVER15DIAS) left outer join KRH_BASE_TVERBAS V2 on (V2.BDCODVER = X.BDCODVER) where "
              "X.BDCODSIT = 10");
    ASSERT_EQ(m->RecordCount(), 2);
    // The statement has no order by, so the rule is located by its start date instead of trusting
    // the first row. The 2000 rule is the one with both the movement and the 15-day item filled
    // in.
    ASSERT_TRUE(m->SearchKey("BDDATASTD", {Variant(EncodeDate(2000, 1, 1))}));
    EXPECT_EQ(m->FN("BDDESCMFGENT").AsString(), "Afastamento por doença") << "here the movement's description";
    EXPECT_EQ(m->FN("BDDESCVER15DIAS").AsString(), "Primeiros 15 dias");
    EXPECT_EQ(m->FN("BDDESCVER").AsString(), "Dias afastados");
    // The last column is the catalogue row's flag (the rule's own comes with X.*).
    TClientDataSet* ds = m->GetInstanceFactory();
    // Two columns carry the name BDPADRAO, so the field is read by position; a lookup by name
    // could return the rule's own. Adding a column after it in the select would break this check.
    EXPECT_EQ(ds->Fields(ds->FieldCount() - 1).FieldName(), "BDPADRAO");
    EXPECT_EQ(ds->Fields(ds->FieldCount() - 1).AsString(), "TRUE");
    m->Select_Consulta(0);
    EXPECT_TRUE(m->IsEmpty());

    // The INSS-in-full pair of the rule.
    auto* cad = TKRH_BASE_TPREPSIT_DIAMGR::CreateMgr(&owner, true);
    // This uses the manager bound to the maintenance module, on type 20 with its single rule. The
    // text and the boolean getter are both read after the set, and Cancel then drops the change.
    cad->Select_Edit(20);
    cad->SetINSSINTSIT_Bool(true);
    EXPECT_EQ(cad->GetINSSINTSIT(), "TRUE");
    EXPECT_TRUE(cad->GetINSSINTSIT_Bool());
    cad->Cancel();
}
