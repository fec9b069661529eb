// The eSocial code tables as the code-search edit reads them (exact selection, description, row
// count), and the pay-item mappings: casual-worker bases, process pay items, rubric natures and
// the domestic rubrics with the delete of links no longer on the screen.
#include <functional>
#include <memory>

#include "esocial/uConfigRubricaeSocialDomesticaDBMgr.h"
#include "esocial/uKRH_BASE_TIPOCONTRATO_JUDDBMGR.h"
#include "esocial/uKRH_BASE_TMOTESOCIAL_ENTDBMGR.h"
#include "esocial/uKRH_BASE_TREPERCUSSAOPROCDBMGR.h"
#include "esocial/uKRH_BASE_TTRIBUTACAOBENEFEXTERIDBMGR.h"
#include "esocial/uKRH_EMP_TTRABAVULSODBMGR.h"
#include "esocial/uKRH_ESOCIAL_TCPRPDBMGR.h"
#include "esocial/uKRH_ESOCIAL_TINCID_FGTSDBMGR.h"
#include "esocial/uKRH_ESOCIAL_TINCID_INSSDBMGR.h"
#include "esocial/uKRH_ESOCIAL_TINCID_IRRFDBMGR.h"
#include "esocial/uKRH_ESOCIAL_TINCID_PISDBMGR.h"
#include "esocial/uKRH_ESOCIAL_TINCID_SINDDBMGR.h"
#include "esocial/uMotRescESocialDBMGR.h"
#include "esocial/uMotRescESocialDomDBMGR.h"
#include "esocial/uMotSitESocialDBMGR.h"
#include "esocial/uProcessosAdmJudVerbasDBMGR.h"
#include "esocial/uRubricaESocialDBMGR.h"
#include "esocial/uTipoLotacaoDBMGR.h"
#include "esocial/uVerbasConfigRubricaeSocialDBMGR.h"
#include "esocial/uVerbasConfigRubricaeSocialDomesticaDBMGR.h"
#include "framework/DBClient.h"
#include "support/Roteiro.h"
#include "support/TestDatabase.h"

using namespace ondrel;
using namespace ondrel::test;

namespace {

// The rows are inserted once for the whole suite and the test only reads them, so the counts
// expected below depend on exactly these inserts.
class ESocialCodigos : public DbTest {
protected:
    // This static method hides the one of DbTest, so the base has to be called explicitly, and
    // first, because Script needs its database.
    static void SetUpTestSuite() {
        DbTest::SetUpTestSuite();
        // Most inserts name no columns and so depend on the column order of each table: the
        // inactive flag is third for INSS but last for PIS. The contract table has a row with code
        // 0 so that a search for 0 can be told from a search for everything.
        Script({
            "insert into KRH_ESOCIAL_TINCID_INSS values (11, 'Base mensal', 'FALSE', 'aux')",
            "insert into KRH_ESOCIAL_TINCID_INSS values (12, 'Antiga', 'TRUE', null)",
            "insert into KRH_ESOCIAL_TINCID_FGTS values (11, 'FGTS mensal', 'FALSE', null)",
            "insert into KRH_ESOCIAL_TINCID_IRRF values (11, 'IR mensal', 'FALSE', null)",
            "insert into KRH_ESOCIAL_TINCID_SIND values (11, 'Sindical', null)",
            "insert into KRH_ESOCIAL_TINCID_PIS values (11, 'PIS mensal', 'aux PIS', 'FALSE')",
            "insert into KRH_ESOCIAL_TCPRP values (11, 'CPRP mensal')",
            "insert into KRH_BASE_TRUBRICAESOCIAL values (1000, 'Salário', 'Salário base', 'FALSE', 'TRUE')",
            "insert into KRH_BASE_TTIPOLOTACAO values (1, 'Atividade econômica')",
            "insert into KRH_BASE_TMOTESOCIAL_SIT values (1, 'Acidente', 'TRUE')",
            "insert into KRH_BASE_TMOTESOCIAL_RESC (BDCODMOTESRESC, BDDESCMOTESRESC, BDINATIVO) values (1, 'Justa causa', 'FALSE')",
            "insert into KRH_BASE_TMOTRESC_ES_DOM values (1, 'Doméstica')",
            "insert into KRH_BASE_TMOTESOCIAL_ENT values (1, 'Transferência')",
            "insert into KRH_BASE_TTRIBUTACAOBENEFEXTERI values (1, 'Isento', 'FALSE')",
            "insert into KRH_BASE_TTRIBUTACAOBENEFEXTERI values (5, 'Retenção', 'TRUE')",
            "insert into KRH_BASE_TIPOCONTRATO_JUD values (0, 'Zero')",
            "insert into KRH_BASE_TIPOCONTRATO_JUD values (1, 'Vínculo formalizado')",
            "insert into KRH_BASE_TIPOCONTRATO_JUD values (2, 'Alteração de admissão')",
            "insert into KRH_BASE_TREPERCUSSAOPROC values (1, 'Com repercussão')",
            "insert into KRH_BASE_TREPERCUSSAOPROC values (2, 'Sem repercussão')",
        });
    }
};

// Each case runs one selection and checks three things: the statement text, the number of rows and
// a value read from the row. The text is compared character by character, so even a change of
// letter case in a manager's SQL breaks its case.
TEST_F(ESocialCodigos, CodeSearchSelectsByCodeWithItsExactStatement) {
    int linhas = 0;
    // Each case builds a manager of another type, so the row count is taken through the common
    // base TDAOFactory, while the manager is still at hand inside the lambda.
    auto conta = [&](TDAOFactory* m) { linhas = m->RecordCount(); };
    // The fields are the case name, the selection, the expected statement, its row count and the
    // text returned. Filters differ per manager: for contracts -1 drops the where clause and 0 is
    // a real code, while for repercussions 0 drops it. The taxation code travels as a parameter,
    // so "5 or 1=1" is compared as one value and finds 0 rows; spliced into the text it would have
    // returned both.
    const std::vector<std::tuple<const char*, std::function<std::string(TComponent*, std::function<void(TDAOFactory*)>)>,
                                 std::string, int, std::string>>
        casos = {
            {"INSS", [](TComponent* o, auto c) { auto* m = TKRH_ESOCIAL_TINCID_INSSMGR::CreateMgr(o, false); m->Select_Edit(11); c(m); return m->GetDESCINSS(); },
             "SELECT * FROM KRH_ESOCIAL_TINCID_INSS WHERE BDCODINSS = 11", 1, "Base mensal"},
            {"INSS inactive", [](TComponent* o, auto c) { auto* m = TKRH_ESOCIAL_TINCID_INSSMGR::CreateMgr(o, false); m->Select_Edit(12); c(m); return std::string(m->GetINATIVO_Bool() ? "inativo" : "ativo"); },
             "SELECT * FROM KRH_ESOCIAL_TINCID_INSS WHERE BDCODINSS = 12", 1, "inativo"},
            {"INSS absent", [](TComponent* o, auto c) { auto* m = TKRH_ESOCIAL_TINCID_INSSMGR::CreateMgr(o, false); m->Select_Edit(99); c(m); return m->IsEmpty() ? std::string() : m->GetDESCINSS(); },
             "SELECT * FROM KRH_ESOCIAL_TINCID_INSS WHERE BDCODINSS = 99", 0, ""},
            {"FGTS", [](TComponent* o, auto c) { auto* m = TKRH_ESOCIAL_TINCID_FGTSMGR::CreateMgr(o, false); m->Select_Edit(11); c(m); return m->GetDESCFGTS(); },
             "SELECT * FROM KRH_ESOCIAL_TINCID_FGTS WHERE BDCODFGTS = 11", 1, "FGTS mensal"},
            {"IRRF", [](TComponent* o, auto c) { auto* m = TKRH_ESOCIAL_TINCID_IRRFMGR::CreateMgr(o, false); m->Select_Edit(11); c(m); return m->GetDESCIRRF(); },
             "SELECT * FROM KRH_ESOCIAL_TINCID_IRRF WHERE BDCODIRRF = 11", 1, "IR mensal"},
            {"SIND", [](TComponent* o, auto c) { auto* m = TKRH_ESOCIAL_TINCID_SINDMGR::CreateMgr(o, false); m->Select_Edit(11); c(m); return m->GetDESCSIND(); },
             "SELECT * FROM KRH_ESOCIAL_TINCID_SIND WHERE BDCODSIND = 11", 1, "Sindical"},
            {"PIS", [](TComponent* o, auto c) { auto* m = TKRH_ESOCIAL_TINCID_PISMGR::CreateMgr(o, false); m->Select_Edit(11); c(m); return m->FieldByName("BDDESCPIS").AsString(); },
             "SELECT BDCODPIS, BDDESCPIS, BDDESCAUXPIS, BDINATIVO FROM KRH_ESOCIAL_TINCID_PIS WHERE BDCODPIS = 11", 1, "PIS mensal"},
            {"PIS list", [](TComponent* o, auto c) { auto* m = TKRH_ESOCIAL_TINCID_PISMGR::CreateMgr(o, false); m->GetConsulta(); c(m); return std::string(); },
             "SELECT BDCODPIS, BDDESCPIS, BDDESCAUXPIS, BDINATIVO FROM KRH_ESOCIAL_TINCID_PIS ORDER BY BDCODPIS", 1, ""},
            {"CPRP", [](TComponent* o, auto c) { auto* m = TKRH_ESOCIAL_TCPRPMGR::CreateMgr(o, false); m->Select_Edit(11); c(m); return m->GetDESCCPRP(); },
             "SELECT * FROM KRH_ESOCIAL_TCPRP WHERE BDCODCPRP = 11", 1, "CPRP mensal"},
            {"CPRP list", [](TComponent* o, auto c) { auto* m = TKRH_ESOCIAL_TCPRPMGR::CreateMgr(o, false); m->GetConsulta(); c(m); return std::string(); },
             "SELECT * FROM KRH_ESOCIAL_TCPRP ORDER BY BDCODCPRP", 1, ""},
            {"rubric nature", [](TComponent* o, auto c) { auto* m = TRubricaESocialMGR::CreateMgr(o, false); m->Select_Edit(1000); c(m); return m->GetDESCRICAO() + (m->GetPADRAO_Bool() ? "/padrão" : ""); },
             "select * from KRH_BASE_TRUBRICAESOCIAL where BDCHAVE = 1000", 1, "Salário/padrão"},
            {"lotação", [](TComponent* o, auto c) { auto* m = TTipoLotacaoMGR::CreateMgr(o, false); m->Select_Edit(1); c(m); return m->GetDESCLOT(); },
             "select * from KRH_BASE_TTIPOLOTACAO where BDCODLOT = 1", 1, "Atividade econômica"},
            {"leave reason", [](TComponent* o, auto c) { auto* m = TMotSitESocialMGR::CreateMgr(o, false); m->Select_Edit(1); c(m); return m->GetDESCMOTESSIT() + (m->GetINATIVO_Bool() ? "/inativo" : ""); },
             "select * from KRH_BASE_TMOTESOCIAL_SIT where BDCODMOTESSIT = 1 order by BDCODMOTESSIT", 1, "Acidente/inativo"},
            {"termination reason", [](TComponent* o, auto c) { auto* m = TMotRescESocialMGR::CreateMgr(o, false); m->Select_Edit(1); c(m); return m->GetDESCMOTESRESC(); },
             "select * from KRH_BASE_TMOTESOCIAL_RESC where BDCODMOTESRESC = 1 order by BDCODMOTESRESC", 1, "Justa causa"},
            {"domestic termination", [](TComponent* o, auto c) { auto* m = TMotRescESocialDomMGR::CreateMgr(o, false); m->Select_Edit(1); c(m); return m->GetDESCMOTESDOM(); },
             "select * from KRH_BASE_TMOTRESC_ES_DOM where BDCODMOTESDOM = 1", 1, "Doméstica"},
            {"entry reason", [](TComponent* o, auto c) { auto* m = TKRH_BASE_TMOTESOCIAL_ENTMGR::CreateMgr(o, false); m->Select_Edit(1); c(m); return m->GetDESCMOTESENT(); },
             "select * from KRH_BASE_TMOTESOCIAL_ENT where BDCODMOTESENT = 1 order by BDDESCMOTESENT", 1, "Transferência"},
            {"taxation 5", [](TComponent* o, auto c) { auto* m = TKRH_BASE_TTRIBUTACAOBENEFEXTERIMGR::CreateMgr(o, false); m->pSelectTributacoesExteriorCodigo("5"); c(m); return m->GetDESCCLAEXT(); },
             "Select * from KRH_BASE_TTRIBUTACAOBENEFEXTERI Where BDCODCLAEXT = ?", 1, "Retenção"},
            {"taxation injection", [](TComponent* o, auto c) { auto* m = TKRH_BASE_TTRIBUTACAOBENEFEXTERIMGR::CreateMgr(o, false); m->pSelectTributacoesExteriorCodigo("5 or 1=1"); c(m); return std::string(); },
             "Select * from KRH_BASE_TTRIBUTACAOBENEFEXTERI Where BDCODCLAEXT = ?", 0, ""},
            {"taxation list", [](TComponent* o, auto c) { auto* m = TKRH_BASE_TTRIBUTACAOBENEFEXTERIMGR::CreateMgr(o, false); m->pSelectTributacoesExterior(); c(m); return std::string(); },
             "Select X.BDCODCLAEXT, X.BDDESCCLAEXT from KRH_BASE_TTRIBUTACAOBENEFEXTERI X", 2, ""},
            {"contract -1", [](TComponent* o, auto c) { auto* m = TKRH_BASE_TIPOCONTRATO_JUDMGR::CreateMgr(o, false); m->Select_Edit(-1); c(m); return std::string(); },
             "select * from KRH_BASE_TIPOCONTRATO_JUD", 3, ""},
            {"contract 0", [](TComponent* o, auto c) { auto* m = TKRH_BASE_TIPOCONTRATO_JUDMGR::CreateMgr(o, false); m->Select_Edit(0); c(m); return m->GetDESCCONTRATO(); },
             "select * from KRH_BASE_TIPOCONTRATO_JUD where BDCODCONTRATO = 0", 1, "Zero"},
            {"repercussion 0", [](TComponent* o, auto c) { auto* m = TKRH_BASE_TREPERCUSSAOPROCMGR::CreateMgr(o, false); m->Select_Edit(0); c(m); return std::string(); },
             "select * from KRH_BASE_TREPERCUSSAOPROC", 2, ""},
            {"repercussion 2", [](TComponent* o, auto c) { auto* m = TKRH_BASE_TREPERCUSSAOPROCMGR::CreateMgr(o, false); m->Select_Edit(2); c(m); return m->GetDESCREPERCPROC(); },
             "select * from KRH_BASE_TREPERCUSSAOPROC where BDCODREPERCPROC = 2", 1, "Sem repercussão"},
        };
    for (const auto& [nome, sel, sql, n, desc] : casos) {
        SCOPED_TRACE(nome);
        // Owner of the manager created in this round; a new one per case keeps the managers apart.
        TComponent dono(nullptr);
        // The recorder must exist before the selection runs, or the statement would not be among
        // its texts.
        SQLGravado g;
        // No row count is -1, so a case that forgets to call conta is not mistaken for an empty
        // result.
        linhas = -1;
        std::string d = sel(&dono, conta);
        // Must stop the test here, since calling back on an empty list is undefined.
        ASSERT_FALSE(g.Textos().empty());
        // Only the last statement counts; whatever ran before it in the same case is not compared.
        EXPECT_EQ(g.Textos().back(), sql);
        EXPECT_EQ(linhas, n);
        EXPECT_EQ(d, desc);
    }
}

// The pay items are chosen by their classification and attributes. 101 has a 9-character
// classification, 102 a full one of 13 characters, and 300 a full one too but no row in
// KRH_BASE_TVERBAS_REF. Only 102 has incidences, valid from 202001, and only 102 is linked to
// process 10 of company 1.
class ESocialMapeamentos : public DbTest {
protected:
    // As in the suite above, the base must prepare the database before Script runs.
    static void SetUpTestSuite() {
        DbTest::SetUpTestSuite();
        Script({
            "insert into KRH_BASE_TVERBAS (BDCODVER, BDDESCVER, BDCLAVER) values (101, 'Título', '0.002.0.1')",
            "insert into KRH_BASE_TVERBAS (BDCODVER, BDDESCVER, BDCLAVER) values (102, 'Salário', '0.002.0.1.001')",
            "insert into KRH_BASE_TVERBAS (BDCODVER, BDDESCVER, BDCLAVER) values (300, 'Férias', '0.003.0.1.001')",
            "insert into KRH_BASE_TVERBAS_REF (BDCODVER, BDREFVER, BDTIPOCODVER, BDINSSVER, BDFGTSVER, BDIRVER) "
            "values (102, 202001, 0, 1, 0, -1)",
            "insert into KRH_BASE_TCUSTOM (BDCODCENTRO, BDCODTPCC, BDNOMETOM) values (7, 3, 'Porto Tomador')",
            "insert into KRH_EMP_TTRABAVULSO (BDCODEMP, BDREF, BDCHAVE, BDCODCENTRO, BDCODTPCC, BDFGTS) values (1, 202401, 1, 7, 3, 10.1234)",
            "insert into KRH_EMP_TTRABAVULSO (BDCODEMP, BDREF, BDCHAVE) values (1, 202402, 1)",
            "insert into KRH_EMP_TTRABAVULSO (BDCODEMP, BDREF, BDCHAVE) values (2, 202401, 1)",
            "insert into KRH_EMP_TPROCESSOS_VERBAS values (1, 10, 102)",
        });
    }
};

// The casual-worker rows are two months of company 1 and one month of company 2. Only the first
// has a taker, so the counts also show that the outer join keeps rows without one.
TEST_F(ESocialMapeamentos, CasualWorkerBasesByCompanyAndMonthWithTheTakerUnderSwappedNames) {
    TComponent dono(nullptr);
    // The month is never passed to the manager; it reaches the database through the session, as
    // the end of the test shows.
    Competencia c(202403);
    auto* m = TKRH_EMP_TTRABAVULSOMGR::CreateMgr(&dono, false);
    // The aliases are crossed: the taker's BDCODTPCC comes out as BDCODTOM, and its name comes out
    // as BDCODTPCC. Code that reads the result must go by the alias. The run of spaces before
    // TA.BDFGTS belongs to the expected text.
    const std::string base =
        "select TA.BDCODEMP,TA.BDREF,TA.BDCHAVE,TOM.BDCODTPCC BDCODTOM, TOM.BDNOMETOM BDCODTPCC ,TA.BDCONTPATRONAL,"
        "TA.BDCONTPATRONAL13,        TA.BDFGTS,TA.BDAPOS15ANOS,TA.BDAPOS20ANOS,TA.BDAPOS25ANOS,TA.BDTOTALCONTRDESC,"
        "TA.BDPROPRIAEMPRESA from KRH_EMP_TTRABAVULSO TA left outer join KRH_BASE_TCUSTOM TOM on (TOM.BDCODCENTRO = "
        "TA.BDCODCENTRO and TOM.BDCODTPCC = TA.BDCODTPCC) ";
    struct Caso { int Emp, Ref; std::string Cauda; int Linhas; };
    // A zero means no restriction, and the month counts only together with a company: company 0
    // with 202401 produces no where clause and returns all 3 rows, 202402 included.
    for (const Caso& k : std::vector<Caso>{{0, 202401, " order by BDCODEMP,BDREF,BDCHAVE", 3},
                                           {1, 0, " where BDCODEMP = 1 order by BDCODEMP,BDREF,BDCHAVE", 2},
                                           {1, 202401, " where BDCODEMP = 1 and BDREF = 202401 order by BDCODEMP,BDREF,BDCHAVE", 1}}) {
        SCOPED_TRACE(k.Cauda);
        // A fresh recorder per round, so that the last text is the one of this selection.
        SQLGravado g;
        m->Select_Consulta(k.Emp, k.Ref);
        EXPECT_EQ(g.Textos().back(), base + k.Cauda);
        EXPECT_EQ(m->RecordCount(), k.Linhas);
    }
    // The taker's kind is BDCODTOM, its name BDCODTPCC; the competence is the host's month.
    m->Select_Edit(1, 202401);
    // An integer kind under one name and a text under the other prove the crossing: 3 is the kind
    // and the name sits in the field that looks like a code.
    EXPECT_EQ(m->FieldByName("BDCODTOM").AsInteger(), 3);
    EXPECT_EQ(m->FieldByName("BDCODTPCC").AsString(), "Porto Tomador");
    // Reads the Firebird session variable through the same manager, which replaces its previous
    // result. The value is the host's 202403 and not the 202401 just selected.
    m->CommandText("select rdb$get_context('USER_SESSION', 'W_ANOMES') R from rdb$database", 0);
    EXPECT_EQ(m->FieldByName("R").AsString(), "202403");
}

// Two independent questions: PodeUsarVerba looks at the pay item's classification,
// PodeCadastrarVerba at whether the link already exists. A caller that adds a link needs both.
TEST_F(ESocialMapeamentos, ProcessPayItemsNeedAFullClassificationAndNoSecondLink) {
    TComponent dono(nullptr);
    auto* m = TProcessosAdmJudVerbasMGR::CreateMgr(&dono, false);
    EXPECT_FALSE(m->PodeUsarVerba(1, 10, 101));   // a title, 9 characters
    // True although 102 is already linked to process 10, so this answer says nothing about
    // duplicates.
    EXPECT_TRUE(m->PodeUsarVerba(1, 10, 102));    // 13 characters
    EXPECT_FALSE(m->PodeUsarVerba(1, 10, 999));   // no such pay item
    EXPECT_FALSE(m->PodeCadastrarVerba(1, 10, 102));
    // The same pay item is free for process 11, because the link is looked up per process and not
    // per company.
    EXPECT_TRUE(m->PodeCadastrarVerba(1, 11, 102));
    m->SelectEmpresaProcesso(1);
    ASSERT_EQ(m->RecordCount(), 1);
    // The link row holds only codes; the description is taken from the pay item table.
    EXPECT_EQ(m->FieldByName("BDDESCVER").AsString(), "Salário");
    m->SelectProcessoVerbas(1, 11);
    EXPECT_TRUE(m->IsEmpty());
    // An empty selection that still has its columns, so that a screen can bind its fields before
    // there is a process to show.
    m->SelectVazio();
    EXPECT_TRUE(m->IsEmpty());
    // FindField returns null for a missing column where FieldByName would raise, which makes it
    // the right call for this check.
    EXPECT_NE(m->FindField("BDDESCVER"), nullptr);
}

// Inserting does not check the pay item; the selection does, by leaving out links without one. So
// a stored link can be missing from the list, and the row count is no measure of what the table
// holds.
TEST_F(ESocialMapeamentos, RubricNatureLinksListOnlyExistingPayItems) {
    TComponent dono(nullptr);
    auto* m = TVerbasConfigRubricaeSocialMGR::CreateMgr(&dono, true);
    m->DeleteConfigVerbas(4242);   // none: nothing raised
    m->InsertConfigVerbas(4242, 102);
    m->InsertConfigVerbas(4242, 555);   // a pay item that does not exist
    m->SelectConfigVerbas(4242);
    ASSERT_EQ(m->RecordCount(), 1);
    // The columns are named by their grid captions, so the accents and spaces are part of the
    // lookup key.
    EXPECT_EQ(m->FieldByName("Código").AsInteger(), 102);
    EXPECT_EQ(m->FieldByName("Descrição da verba").AsString(), "Salário");
    // Removes the single link that the list never showed; the next call removes the rest of the
    // nature.
    m->DeleteConfigVerba(555);
    m->DeleteConfigVerbas(4242);
    m->SelectConfigVerbas(4242);
    EXPECT_TRUE(m->IsEmpty());
}

// Builds the in-memory rows that stand for the screen, one pair of rubric and pay item each, in
// the order given. The dataset belongs to prDono, so the caller does not delete it. An empty list
// gives an open dataset without rows.
TClientDataSet* Grade(TComponent* prDono, const std::vector<std::pair<int, int>>& prLinhas) {
    auto* ds = new TClientDataSet(prDono);
    ds->AddFieldDef("BDCODIGO", ftInteger);
    ds->AddFieldDef("BDCODVER", ftInteger);
    // Opens the dataset from the definitions above, so the fields must be defined before it and
    // the rows appended after it.
    ds->CreateDataSet();
    for (auto [r, v] : prLinhas) {
        ds->Append();
        ds->FieldByName("BDCODIGO").SetAsInteger(r);
        ds->FieldByName("BDCODVER").SetAsInteger(v);
        // Without Post the appended row would stay pending and not count as a row of the dataset.
        ds->Post();
    }
    return ds;
}

// For each rubric on the screen, links to pay items that are not listed beside it are deleted. A
// rubric with no row on the screen is not mentioned in the statement and keeps its links.
TEST_F(ESocialMapeamentos, DomesticRubricLinksNoLongerOnTheScreenAreDeletedPerRubric) {
    TComponent dono(nullptr);
    auto* m = TVerbasConfigRubricaeSocialDomesticaMGR::CreateMgr(&dono, true);
    // Restores the same six links before each run, because the previous one has deleted some of
    // them.
    auto repoe = [&] {
        Script({"delete from KRH_BASE_TRUBRICAS_DOM_VER"});
        for (auto [r, v] : std::vector<std::pair<int, int>>{{5, 101}, {5, 102}, {5, 103}, {7, 300}, {7, 301}, {9, 101}})
            m->InsertConfigVerbas(r, v);
    };
    // Reads the table with a query of its own, apart from the manager under test. Sorting by both
    // columns lets the result be compared directly with a fixed list.
    auto restantes = [&] {
        TSQLMGRDoPool q;
        q->CommandText("select BDCODIGO, BDCODVER from KRH_BASE_TRUBRICAS_DOM_VER order by 1, 2", 0);
        std::vector<std::pair<int, int>> r;
        for (q->First(); !q->Eof(); q->Next())
            r.emplace_back(q->FieldByName("BDCODIGO").AsInteger(), q->FieldByName("BDCODVER").AsInteger());
        return r;
    };
    // One condition per rubric, in the order in which the rubrics first appear, joined by or. The
    // doubled spaces and the trailing one are part of the text.
    const std::string esperado =
        "delete from KRH_BASE_TRUBRICAS_DOM_VER where  ((BDCODIGO  = 5) and BDCODVER not in (101,102))  or  "
        "((BDCODIGO  = 7) and BDCODVER not in (300)) ";
    // 103 and 301 are gone because their rubrics are on the screen without them; 9 is not on the
    // screen at all, so its link stays.
    const std::vector<std::pair<int, int>> ficam{{5, 101}, {5, 102}, {7, 300}, {9, 101}};
    // Consecutive rows, and the same rows with a rubric split: one statement, the same result.
    for (const auto& linhas : {std::vector<std::pair<int, int>>{{5, 101}, {5, 102}, {7, 300}},
                               std::vector<std::pair<int, int>>{{5, 101}, {7, 300}, {5, 102}}}) {
        // Runs before the recorder exists, so its delete and inserts are not among the texts
        // counted below.
        repoe();
        SQLGravado g;
        // In the second order rubric 5 returns after 7. Its pay items must still be gathered into
        // one list: two separate conditions, not in (101) or not in (102), would match every link
        // of rubric 5.
        m->DeleteRegistro(Grade(&dono, linhas));
        // Checked before restantes, which runs a select of its own.
        ASSERT_EQ(g.Textos().size(), 1u);
        EXPECT_EQ(g.Textos()[0], esperado);
        EXPECT_EQ(restantes(), ficam);
    }
    // An empty dataset deletes nothing and runs nothing.
    repoe();
    // Created after repoe for the same reason as in the loop: the list must be empty apart from
    // what DeleteRegistro runs.
    SQLGravado g;
    m->DeleteRegistro(Grade(&dono, {}));
    EXPECT_TRUE(g.Textos().empty());
    // With no rubric there is no condition to write, and a delete without one would empty the
    // table; all six links must survive.
    EXPECT_EQ(restantes().size(), 6u);
}

// The grid joins the links to the attributes in force in the month, while the other two selections
// list the links whether or not they have attributes.
TEST_F(ESocialMapeamentos, DomesticRubricGridShowsIncidencesInForce) {
    TComponent dono(nullptr);
    // The attributes of 102 start in 202001, so they are in force in this month.
    Competencia c(202403);
    // The links are cleared first so that the counts below do not depend on what another test left
    // in the table.
    Script({"delete from KRH_BASE_TRUBRICAS_DOM_VER", "insert into KRH_BASE_TRUBRICAS_DOM_VER values (5, 102)",
            "insert into KRH_BASE_TRUBRICAS_DOM_VER values (5, 300)",
            "insert into KRH_BASE_TRUBRICAS_DOM (BDCODIGO, BDNOME, BDPADRAO) values (5, 'Salário', 'S')"});
    // The same manager class, created in memory mode; the post type checked next is what tells the
    // two apart.
    auto* m = TVerbasConfigRubricaeSocialDomesticaMGR::CreateMgr_Memory(&dono, true);
    EXPECT_EQ(m->GetTypePost(), tpMemory);
    m->SelectConfigVerbas(5);
    // 300 has no attributes in force: left out by the inner join, though SelectVerbas lists it.
    ASSERT_EQ(m->RecordCount(), 1);
    // The attribute values become words: 1 gives Sim, and both 0 (FGTS) and -1 (IRRF) give Não.
    EXPECT_EQ(m->FieldByName("INSS").AsString(), "Sim");
    EXPECT_EQ(m->FieldByName("FGTS").AsString(), "Não");
    EXPECT_EQ(m->FieldByName("IRRF").AsString(), "Não");
    EXPECT_EQ(m->FieldByName("Descrição da verba").AsString(), "Salário");
    m->SelectVerbas(5);
    // Both links count here, 102 and 300, since the missing attributes of 300 play no part in this
    // selection.
    EXPECT_EQ(m->RecordCount(), 2);
    m->SelectConsultaVerbas(5);
    EXPECT_EQ(m->RecordCount(), 2);
    // The rubric itself is read by another manager, from the table that holds its name rather than
    // its links.
    auto* r = TConfigRubricaeSocialDomesticaMGR::CreateMgr(&dono, false);
    r->Select_Consulta();
    ASSERT_EQ(r->RecordCount(), 1);
    EXPECT_EQ(r->GetNOME(), "Salário");
}

}  // namespace
