// Preliminary admissions, disciplinary notices and their witnesses, business segments and the
// classes of foreign workers: the constructors, the checks of an imported admission and notice,
// and every select as text and on the real schema.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/Classes.h"
#include "framework/DateUtils.h"
#include "framework/SysUtils.h"
#include "framework/uInconsistencias_QEV.h"
#include "framework/uObjectDAO.h"
#include "people/uAdm_PreliminarDBMGR.h"
#include "people/uKRH_BASE_TCLASSE_ESTRANGEIRODBMGR.h"
#include "people/uKRH_EMP_BUSINESSSEGMENTDBMGR.h"
#include "people/uKRH_EMP_TNOTIFICACOESDBMGR.h"
#include "people/uKRH_EMP_TNOTIFICACOES_TEDBMGR.h"
#include "support/Roteiro.h"
#include "support/TestDatabase.h"

using namespace ondrel;
using ondrel::test::DbTest;
using ondrel::test::Script;

namespace {

// Tests the managers for preliminary admissions, notices with their witnesses, business segments
// and foreign-worker classes against a shared set of stored rows. The import checks post one
// record, gather its inconsistencies in a list and compare the messages through Erros. The select
// tests compare the SQL text literally and then count or read the rows, so a change to the setup
// inserts also changes the expected counts. A recurring point is what zero or an empty text means:
// some selects drop the filter, others keep it and find nothing. Coluna reads a column as text
// from First to Eof, so a null field appears as an empty string.
std::vector<std::string> Coluna(TDAOFactory* prMgr, const char* prCampo) {
    std::vector<std::string> r;
    for (prMgr->First(); !prMgr->Eof(); prMgr->Next()) r.push_back(prMgr->FieldByName(prCampo).AsString());
    return r;
}

// Reduces the list to its messages in their original order, so callers can compare wording and
// sequence together. On the way it checks that each entry is of type tiErro and carries no keys;
// those checks do not stop the loop, and the message is printed to show which entry failed.
std::vector<std::string> Erros(const TInconsistencias_QEV& prLista) {
    std::vector<std::string> r;
    for (const auto& i : prLista) {
        EXPECT_EQ(i.Tipo, tiErro) << i.Mensagem;
        EXPECT_TRUE(i.Chaves.empty()) << i.Mensagem;
        r.push_back(i.Mensagem);
    }
    return r;
}

}  // namespace

class AdmissaoNotificacoesTest : public DbTest {
protected:
    // Hides the base method of the same name, so the base setup is called by hand before the
    // script needs the database.
    static void SetUpTestSuite() {
        DbTest::SetUpTestSuite();
        // State, city and witness go in along the chain that the witness select joins. One witness
        // has a city and the others none, which exercises the outer joins. The doubled quote in
        // the last insert stores a single quote, needed by the search for a description that
        // contains one.
        Script({"insert into TUF (BDCODUF, BDSIGLAUF) values (31, 'MG')",
                "insert into TCIDADE (BDCODCID, BDNOMCID, BDCODUF) values (3106200, 'Belo Horizonte', 31)",
                "insert into KRH_EMP_TNOTIFICACOES (BDCODEMP, BDCODCOL, BDCODNOTIF, BDTIPONOTIF, BDDATANOTIF) values "
                "(1, 5, 1, 0, '2024-03-01')",
                "insert into KRH_EMP_TNOTIFICACOES (BDCODEMP, BDCODCOL, BDCODNOTIF, BDTIPONOTIF, BDDATANOTIF) values "
                "(1, 5, 2, 1, '2024-04-02')",
                "insert into KRH_EMP_TNOTIFICACOES (BDCODEMP, BDCODCOL, BDCODNOTIF, BDTIPONOTIF) values (1, 6, 1, 0)",
                "insert into KRH_EMP_TNOTIFICACOES (BDCODEMP, BDCODCOL, BDCODNOTIF, BDTIPONOTIF) values (2, 5, 1, 1)",
                "insert into KRH_EMP_TNOTIFICACOES_TE (BDCODEMP, BDCODCOL, BDCODNOTIF, BDCOD_TE, BDNOM_TE, BDCODCID) "
                "values (1, 5, 2, 1, 'Testemunha Um', 3106200)",
                "insert into KRH_EMP_TNOTIFICACOES_TE (BDCODEMP, BDCODCOL, BDCODNOTIF, BDCOD_TE, BDNOM_TE) values (1, "
                "5, 2, 2, 'Testemunha Dois')",
                "insert into KRH_EMP_TNOTIFICACOES_TE (BDCODEMP, BDCODCOL, BDCODNOTIF, BDCOD_TE, BDNOM_TE) values (2, "
                "5, 1, 1, 'Testemunha Três')",
                "insert into KRH_BASE_TCLASSE_ESTRANGEIRO (BDCODCLE, BDDESCCLE) values (1, 'Refugiado')",
                "insert into KRH_BASE_TCLASSE_ESTRANGEIRO (BDCODCLE, BDDESCCLE) values (2, 'Residência permanente')",
                "insert into KRH_BASE_TCLASSE_ESTRANGEIRO (BDCODCLE, BDDESCCLE) values (3, 'D''Ávila')"});
    }
};

TEST_F(AdmissaoNotificacoesTest, ConstructorsBindWhatEachTableSays) {
    TComponent o;
    const std::string ecad = "dmRHEmpresaCadastro", econs = "dmRHEmpresaConsulta";
    // The post type follows from the constructor used: CreateMgr gives tpIntegracao when its third
    // argument is true and tpTable when it is left out, while CreateMgrFirst0 gives tpFirst0 on
    // the query module as well as on the editing one. Foreign classes live on a different pair of
    // data modules from the other tables.
    struct Caso {
        TDAOFactory* Mgr;
        std::string Modulo, DataSet, Tabela;
        TTypePost Post;
    } casos[] = {
        {TAdm_PreliminarMGR::CreateMgr(&o, true, true), ecad, "tbKRH_EMP_TCOL_ADMPREL", "KRH_EMP_TCOL_ADMPREL",
         tpIntegracao},
        {TAdm_PreliminarMGR::CreateMgr(&o, false), econs, "tbKRH_EMP_TCOL_ADMPREL", "KRH_EMP_TCOL_ADMPREL", tpTable},
        {TKRH_EMP_TNOTIFICACOESMGR::CreateMgr(&o, true, true), ecad, "tbKRH_EMP_TNOTIFICACOES", "KRH_EMP_TNOTIFICACOES",
         tpIntegracao},
        {TKRH_EMP_TNOTIFICACOES_TEMGR::CreateMgr(&o, false), econs, "tbKRH_EMP_TNOTIFICACOES_TE",
         "KRH_EMP_TNOTIFICACOES_TE", tpTable},
        {TKRH_EMP_BUSINESSSEGMENTMGR::CreateMgr(&o, true), ecad, "tbKRH_EMP_BUSINESSSEGMENT", "KRH_EMP_BUSINESSSEGMENT",
         tpTable},
        {TKRH_EMP_BUSINESSSEGMENTMGR::CreateMgrFirst0(&o, false), econs, "tbKRH_EMP_BUSINESSSEGMENT",
         "KRH_EMP_BUSINESSSEGMENT", tpFirst0},
        {TKRH_BASE_TCLASSE_ESTRANGEIROMGR::CreateMgr(&o, false), "dmRHConsulta", "tbKRH_BASE_TCLASSE_ESTRANGEIRO",
         "KRH_BASE_TCLASSE_ESTRANGEIRO", tpTable},
        {TKRH_BASE_TCLASSE_ESTRANGEIROMGR::CreateMgrFirst0(&o, false), "dmRHConsulta",
         "tbKRH_BASE_TCLASSE_ESTRANGEIRO", "KRH_BASE_TCLASSE_ESTRANGEIRO", tpFirst0},
        {TKRH_BASE_TCLASSE_ESTRANGEIROMGR::CreateMgrFirst0(&o, true), "dmRHCadastro", "tbKRH_BASE_TCLASSE_ESTRANGEIRO",
         "KRH_BASE_TCLASSE_ESTRANGEIRO", tpFirst0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.Mgr->ClassName() + " " + c.Modulo);
        EXPECT_EQ(c.Mgr->DataModuleName(), c.Modulo);
        EXPECT_EQ(c.Mgr->DataSetName(), c.DataSet);
        EXPECT_EQ(c.Mgr->TableName(), c.Tabela);
        EXPECT_EQ(c.Mgr->GetTypePost(), c.Post);
        // The managers are created with o as their owner, which is why the tests hold plain
        // pointers and delete none of them.
        EXPECT_EQ(c.Mgr->Owner(), &o);
    }
}

TEST_F(AdmissaoNotificacoesTest, PreliminaryAdmissionChecksBothDatesInOrder) {
    // Each bool says whether that date is filled in. With both missing, two messages are expected,
    // admission before birth, so one missing date must not end the check early.
    struct Caso {
        bool Admissao, Nascimento;
        std::vector<std::string> Esperado;
    } casos[] = {
        {true, true, {}},
        {false, true, {"Data de admissão não informada"}},
        {true, false, {"Data de nascimento não informada"}},
        {false, false, {"Data de admissão não informada", "Data de nascimento não informada"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::to_string(c.Admissao) + std::to_string(c.Nascimento));
        // A new owner and manager for each case, so no field value or message carries over from
        // the one before.
        TComponent o;
        auto* m = TAdm_PreliminarMGR::CreateMgr(&o, true, true);
        // The select gives Append a dataset with the table's columns to fill; the setup stores no
        // row in this table, so none is wanted from it.
        m->CommandText("select * from KRH_EMP_TCOL_ADMPREL where BDCODEMP = -1", 0);
        m->Append();
        m->SetCODEMP(1);
        m->SetCODCOL(40);
        m->SetNOMCOL("Ana Prévia");
        // A missing date is expressed by not calling the setter at all, which leaves the field
        // untouched instead of storing some zero date.
        if (c.Admissao) m->SetDATAADMCOL(EncodeDate(2024, 6, 3));
        if (c.Nascimento) m->SetDATANASCCOL(EncodeDate(2000, 2, 29));
        m->Post();
        TInconsistencias_QEV lista;
        // The check runs after Post and without a Commit, so it has to work on the record as
        // posted.
        m->GetInconsistenciaRegistroDAO(&lista);
        EXPECT_EQ(Erros(lista), c.Esperado);
        // These labels identify the record for the person reading the import result. They are
        // compared in each case, including the valid one, because they must not depend on which
        // dates are missing.
        EXPECT_EQ(m->GetArrayCategoryIncParrent(), (std::vector<std::string>{"Código: 40", "Nome: Ana Prévia"}));
    }
}

TEST_F(AdmissaoNotificacoesTest, NoticeChecksNameTheKindOfTheImport) {
    // The word in brackets comes from Descricao: the text about suspensions gives "suspensão",
    // while the one about warnings and the empty text both give "advertência". Zero counts as not
    // informed, and company is reported before employee. An empty description with company 1 and
    // employee 0 therefore gives a single warning message, about the employee.
    struct Caso {
        std::string Descricao;
        int Emp, Col;
        std::vector<std::string> Esperado;
    } casos[] = {
        {"Lançamentos de suspensões",
         0,
         0,
         {"Lançamento de notificação (suspensão) - Empresa não informada",
          "Lançamento de notificação (suspensão) - Colaborador não informado"}},
        {"Lançamentos de advertências",
         0,
         0,
         {"Lançamento de notificação (advertência) - Empresa não informada",
          "Lançamento de notificação (advertência) - Colaborador não informado"}},
        {"", 1, 0, {"Lançamento de notificação (advertência) - Colaborador não informado"}},
        {"Lançamentos de suspensões", 0, 5, {"Lançamento de notificação (suspensão) - Empresa não informada"}},
        {"Lançamentos de suspensões", 1, 5, {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.Descricao + " " + std::to_string(c.Emp) + "/" + std::to_string(c.Col));
        TComponent o;
        auto* m = TKRH_EMP_TNOTIFICACOESMGR::CreateMgr(&o, true, true);
        // Must come before the check, since the manager takes the kind of notice named in its
        // messages from this text and not from the record.
        m->SetDescricaoTreeViewImportacao(c.Descricao);
        // Opens the dataset so that Append has something to add to; the test does not look at the
        // rows this select returns.
        m->Select_Consulta(-1, 0);
        m->Append();
        m->SetCODEMP(c.Emp);
        m->SetCODCOL(c.Col);
        // Company 1 and employee 5 already have notices 1 and 2 in the setup, so 3 keeps the fully
        // valid case from repeating a stored key.
        m->SetCODNOTIF(3);
        m->Post();
        TInconsistencias_QEV lista;
        m->GetInconsistenciaRegistroDAO(&lista);
        EXPECT_EQ(Erros(lista), c.Esperado);
    }
}

TEST_F(AdmissaoNotificacoesTest, NoticeAndWitnessSelects) {
    TComponent o;
    auto* n = TKRH_EMP_TNOTIFICACOESMGR::CreateMgr(&o, false);
    // In Select_Consulta a zero leaves its condition out. Of the four stored notices, three belong
    // to company 1 and three to employee 5, one of those in company 2; with both filters two
    // remain.
    struct CasoN {
        int Emp, Col;
        std::string SQL;
        size_t Linhas;
    } notificacoes[] = {
        {0, 0, "select * from KRH_EMP_TNOTIFICACOES", 4},
        {1, 0, "select * from KRH_EMP_TNOTIFICACOES where BDCODEMP = 1", 3},
        {0, 5, "select * from KRH_EMP_TNOTIFICACOES where BDCODCOL = 5", 3},
        {1, 5, "select * from KRH_EMP_TNOTIFICACOES where BDCODEMP = 1 and BDCODCOL = 5", 2},
    };
    for (const CasoN& c : notificacoes) {
        SCOPED_TRACE(c.SQL);
        n->Select_Consulta(c.Emp, c.Col);
        EXPECT_EQ(n->GetCommandText(), c.SQL);
        EXPECT_EQ(size_t(n->RecordCount()), c.Linhas);
    }
    // The edit select fetches just three columns, so the checks that follow read the kind and the
    // date and not the company or employee.
    n->Select_Edit(1, 5, 2);
    EXPECT_EQ(n->GetCommandText(),
              "select BDCODNOTIF, BDDATANOTIF, BDTIPONOTIF from KRH_EMP_TNOTIFICACOES where BDCODEMP = 1 and BDCODCOL = "
              "5 and BDCODNOTIF = 2");
    ASSERT_EQ(n->RecordCount(), 1);
    EXPECT_EQ(n->GetTIPONOTIF(), 1);
    EXPECT_EQ(n->GetDATANOTIF(), EncodeDate(2024, 4, 2));
    // Here zero is not "no filter", unlike in Select_Consulta: the condition BDCODNOTIF = 0 stays
    // in the text and finds nothing, so a new notice starts from an empty dataset.
    n->Select_Edit(1, 5, 0);
    EXPECT_EQ(n->GetCommandText(),
              "select BDCODNOTIF, BDDATANOTIF, BDTIPONOTIF from KRH_EMP_TNOTIFICACOES where BDCODEMP = 1 and BDCODCOL = "
              "5 and BDCODNOTIF = 0");
    EXPECT_TRUE(n->IsEmpty());

    auto* t = TKRH_EMP_TNOTIFICACOES_TEMGR::CreateMgr(&o, false);
    // Outer joins keep a witness without a city in the result. The text ends in a space and the
    // where clause begins with another, so the expected strings contain two in a row.
    const std::string base =
        "select TE.*, CID.BDNOMCID, UF.BDSIGLAUF from KRH_EMP_TNOTIFICACOES_TE TE left outer join TCIDADE CID on "
        "(CID.BDCODCID = TE.BDCODCID) left outer join TUF UF on (UF.BDCODUF = CID.BDCODUF) ";
    // Zero again drops a condition. Notice 1 alone finds one witness, because the witness for that
    // number belongs to company 2, while the full key of notice 2 finds the other two.
    struct CasoT {
        int Emp, Col, Not;
        std::string SQL;
        size_t Linhas;
    } testemunhas[] = {
        {0, 0, 0, base, 3},
        {0, 5, 0, base + " where TE.BDCODCOL = 5", 3},
        {0, 0, 1, base + " where TE.BDCODNOTIF = 1", 1},
        {1, 5, 2, base + " where TE.BDCODEMP = 1 and TE.BDCODCOL = 5 and TE.BDCODNOTIF = 2", 2},
    };
    for (const CasoT& c : testemunhas) {
        SCOPED_TRACE(c.SQL);
        t->Select_Consulta(c.Emp, c.Col, c.Not);
        EXPECT_EQ(t->GetCommandText(), c.SQL);
        EXPECT_EQ(size_t(t->RecordCount()), c.Linhas);
    }
    t->Select_Consulta(1, 5, 2);
    // The first witness leads from city 3106200 to state 31 and so to MG. The second has no city,
    // the joins give null, and that reads as an empty text.
    EXPECT_EQ(Coluna(t, "BDSIGLAUF"), (std::vector<std::string>{"MG", ""}));
    t->Select_Edit(1, 5, 2, 2);
    EXPECT_EQ(t->GetCommandText(),
              "select BDCOD_TE from KRH_EMP_TNOTIFICACOES_TE where BDCODEMP = 1 and BDCODCOL = 5 and BDCODNOTIF = 2 and "
              "BDCOD_TE = 2");
    EXPECT_EQ(t->RecordCount(), 1);
    // As with notices, a zero code in the edit select is kept as a condition and yields an empty
    // result.
    t->Select_Edit(1, 5, 2, 0);
    EXPECT_EQ(t->GetCommandText(),
              "select BDCOD_TE from KRH_EMP_TNOTIFICACOES_TE where BDCODEMP = 1 and BDCODCOL = 5 and BDCODNOTIF = 2 and "
              "BDCOD_TE = 0");
    EXPECT_TRUE(t->IsEmpty());
}

TEST_F(AdmissaoNotificacoesTest, BusinessSegmentDescriptionIsText) {
    TComponent o;
    auto* m = TKRH_EMP_BUSINESSSEGMENTMGR::CreateMgr(&o, true);
    // For segments a zero code means no condition, the opposite of the edit selects for notices
    // and witnesses. The setup stores no segments, so the two rows appended below are the ones
    // counted later.
    m->Select_Edit(0);
    EXPECT_EQ(m->GetCommandText(), " SELECT BDCODIGO, BDDESCBUSINESS FROM KRH_EMP_BUSINESSSEGMENT");
    m->Append();
    m->SetCODIGO(1);
    m->SetDESCBUSINESS("Comércio varejista");
    m->Post();
    m->Append();
    m->SetCODIGO(2);
    m->SetDESCBUSINESS("Indústria");
    m->Post();
    // Commits both rows before they are selected again, so the following checks read them from the
    // table.
    m->Commit();

    m->Select_Consulta();
    EXPECT_EQ(m->GetCommandText(), " SELECT BDCODIGO, BDDESCBUSINESS FROM KRH_EMP_BUSINESSSEGMENT");
    EXPECT_EQ(m->RecordCount(), 2);
    m->Select_Edit(2);
    EXPECT_EQ(m->GetCommandText(), " SELECT BDCODIGO, BDDESCBUSINESS FROM KRH_EMP_BUSINESSSEGMENT where BDCODIGO = 2");
    ASSERT_EQ(m->RecordCount(), 1);
    EXPECT_EQ(m->GetDESCBUSINESS(), "Indústria") << "the description the code search shows";
    // A negative code is treated like zero and drops the condition, so both rows come back instead
    // of none.
    m->Select_Edit(-3);
    EXPECT_EQ(m->RecordCount(), 2);
}

TEST_F(AdmissaoNotificacoesTest, ForeignClassesByCodeAndByDescription) {
    TComponent o;
    auto* m = TKRH_BASE_TCLASSE_ESTRANGEIROMGR::CreateMgr(&o, false);
    // PorCodigo decides whether Codigo or Descricao is passed; the other one is ignored. A
    // description is upper-cased before it enters the SQL, accents included, and its quotes are
    // doubled: d'ávila becomes 'D''ÁVILA'. In the "no match" case the whole input therefore stays
    // one literal, equal to no stored description, and no rows are expected. Code 0 and an empty
    // description both drop the where clause.
    struct Caso {
        const char* Nome;
        bool PorCodigo;
        int Codigo;
        std::string Descricao, SQL;
        std::vector<std::string> Codigos;
    } casos[] = {
        {"code", true, 2, "", "select * from KRH_BASE_TCLASSE_ESTRANGEIRO where BDCODCLE = 2", {"2"}},
        {"code 0", true, 0, "", "select * from KRH_BASE_TCLASSE_ESTRANGEIRO", {"1", "2", "3"}},
        {"any letter case", false, 0, "refugiado",
         "select * from KRH_BASE_TCLASSE_ESTRANGEIRO where UPPER(BDDESCCLE) = 'REFUGIADO'", {"1"}},
        {"accents", false, 0, "residência PERMANENTE",
         "select * from KRH_BASE_TCLASSE_ESTRANGEIRO where UPPER(BDDESCCLE) = 'RESIDÊNCIA PERMANENTE'", {"2"}},
        {"a quote stays in its literal", false, 0, "d'ávila",
         "select * from KRH_BASE_TCLASSE_ESTRANGEIRO where UPPER(BDDESCCLE) = 'D''ÁVILA'", {"3"}},
        {"no match", false, 0, "x' or '1'='1",
         "select * from KRH_BASE_TCLASSE_ESTRANGEIRO where UPPER(BDDESCCLE) = 'X'' OR ''1''=''1'", {}},
        {"empty description", false, 0, "", "select * from KRH_BASE_TCLASSE_ESTRANGEIRO", {"1", "2", "3"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.Nome);
        // The two calls share a name and differ in the argument type alone, so int or std::string
        // selects the overload.
        if (c.PorCodigo) m->Select_ComparaRegistrosKALVOSocial(c.Codigo);
        else m->Select_ComparaRegistrosKALVOSocial(c.Descricao);
        EXPECT_EQ(m->GetCommandText(), c.SQL);
        // Codes are compared as text because Coluna reads with AsString, and in order, so the
        // unfiltered cases expect 1, 2, 3.
        EXPECT_EQ(Coluna(m, "BDCODCLE"), c.Codigos);
    }
}
