// Data access on a real embedded database made from the schema: scripts, competence context,
// text round trips, key searches, posting and the remote path through a private server.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <memory>

#include "framework/FBClient.h"
#include "framework/uConexao.h"
#include "framework/uInconsistencias_QEV.h"
#include "framework/uLogEvent.h"
#include "framework/uObjectDAO.h"
#include "host/uHost.h"
#include "host/uSchemaLoader.h"
#include "records/TEMPRESAS.h"
#include "support/TestDatabase.h"
#include "support/ServidorFirebird.h"

using namespace ondrel;
using ondrel::test::DbTest;

namespace {

// A company record over TEMPRESAS, as record classes are made: the generated accessors only.
class TEmpresaTeste : public TTabela_TEMPRESAS {
public:
    // Name and table are fixed here, so TDAOFactory::Create<TEmpresaTeste> needs just the owner,
    // the data module and, if the default tpTable does not suit, the post type.
    TEmpresaTeste(TComponent* owner, const std::string& dm, TTypePost post = tpTable)
        : TTabela_TEMPRESAS(owner, dm, "tbEmpresas", "TEMPRESAS", dtFireBird, post) {}
};

// The statement must alias its count as N, because the result is read by that name. A separate
// manager runs it, so the rows, cursor and pending writes of the dataset under test are left
// alone.
int CountRows(const std::string& sql) {
    std::unique_ptr<TSQLMGR> q(TSQLMGR::CreateMgr(nullptr));
    q->CommandText(sql);
    return q->FieldByName("N").AsInteger();
}

}  // namespace

// The tests on TEMPRESAS use separate ranges of company codes (901-903, 910-912, 920, 931-934), so
// a row that one leaves behind, such as 903, cannot disturb the counts of another. Give a new test
// its own range.
class DaoTest : public DbTest {};

TEST_F(DaoTest, ExecutaScriptIsAllOrNothing) {
    // The third statement repeats key 901, so it fails after two inserts have succeeded. A count
    // of 0 for 901 and 902 then proves that those two were undone as well.
    std::string err = TDAOFactory::Executa_Script(std::vector<std::string>{
        "insert into TEMPRESAS (BDCODEMP, BDNOMEMP) values (901, 'Primeira')",
        "insert into TEMPRESAS (BDCODEMP, BDNOMEMP) values (902, 'Segunda')",
        "insert into TEMPRESAS (BDCODEMP, BDNOMEMP) values (901, 'Repetida')"});
    // The user sees this text in place of the raw database error: the table's description, then
    // the cause. It is compared whole, so a change of wording in the data layer must be repeated
    // here.
    EXPECT_EQ(err,
              "Cadastro de empresas: já existe um registro com este mesmo código (a mesma chave), e este não foi "
              "gravado. Confira o código e os dados informados e tente novamente.");
    EXPECT_EQ(CountRows("select count(*) as N from TEMPRESAS where BDCODEMP in (901, 902)"), 0);

    TStringList lista;
    // The update finds the row inserted one line earlier in the same script, so statements run in
    // list order and see each other's work. An empty result means success.
    lista.Add("insert into TEMPRESAS (BDCODEMP, BDNOMEMP) values (903, 'Terceira')");
    lista.Add("update TEMPRESAS set BDNOMEMP = 'Terceira Ltda' where BDCODEMP = 903");
    EXPECT_EQ(TDAOFactory::Executa_Script(lista), "");
    std::unique_ptr<TSQLMGR> q(TSQLMGR::CreateMgr(nullptr));
    q->CommandText("select BDNOMEMP from TEMPRESAS where BDCODEMP = 903");
    // The lower-case name finds BDNOMEMP, so field lookup ignores case.
    EXPECT_EQ(q->FN("bdnomemp").AsString(), "Terceira Ltda");
    // A syntax error is reported as text, never raised.
    EXPECT_FALSE(TDAOFactory::Executa_Script(std::vector<std::string>{"selec nada"}).empty());
}

TEST_F(DaoTest, CompetenceIsSeenByViews) {
    // The view takes its month from a session variable, which Firebird keeps per connection. The
    // competence must therefore be set on the same connection that later runs the select, or the
    // view would yield null.
    ASSERT_EQ(TDAOFactory::Executa_Script(std::vector<std::string>{
                  "create view VW_TESTE_ANOMES (BDANOMES) as select cast(rdb$get_context('USER_SESSION', "
                  "'W_ANOMES') as integer) from rdb$database"}),
              "");
    std::unique_ptr<TSQLMGR> q(TSQLMGR::CreateMgr(nullptr));
    q->SetCompentencia(202403);
    q->CommandText("select BDANOMES from VW_TESTE_ANOMES");
    EXPECT_EQ(q->FN("BDANOMES").AsInteger(), 202403);
    // The month is derived from a full date: 31/12/2024 gives 2024 * 100 + 12 = 202412.
    q->SetCompenteciaUltDia(EncodeDate(2024, 12, 31));
    // The select has to run again, as the row fetched before still holds 202403.
    q->CommandText("select BDANOMES from VW_TESTE_ANOMES");
    EXPECT_EQ(q->FN("BDANOMES").AsInteger(), 202412);
}

TEST_F(DaoTest, PostedRowsAreWrittenOnCommitAndUpdatedNotDuplicated) {
    const std::string nome = "Açougue São João — Ltda ªº";
    std::unique_ptr<TEmpresaTeste> cad(TDAOFactory::Create<TEmpresaTeste>(nullptr, "dmQEV"));
    cad->Append();
    cad->SetCODEMP(910);
    cad->SetNOMEMP(nome);
    cad->SetREFEMP(202401);
    cad->Post();
    // Post has only queued the row; the count returns to 0 once the commit has written it.
    EXPECT_EQ(cad->PendingCount(), 1);

    // Nothing reaches the other data module before the commit.
    std::unique_ptr<TEmpresaTeste> cons(TDAOFactory::Create<TEmpresaTeste>(nullptr, "dmQEVConsulta"));
    cons->CommandText("select * from TEMPRESAS where BDCODEMP = 910");
    EXPECT_TRUE(cons->IsEmpty());
    cad->CommitRetanning();
    EXPECT_EQ(cad->PendingCount(), 0);
    // The query is repeated because the empty result above was fetched before the commit.
    cons->CommandText("select * from TEMPRESAS where BDCODEMP = 910");
    ASSERT_FALSE(cons->IsEmpty());
    EXPECT_EQ(cons->GetNOMEMP(), nome);   // accented text round-trips
    EXPECT_EQ(cons->GetREFEMP(), 202401);

    // The second post of the same key updates the row.
    cad->CommandText("select * from TEMPRESAS where BDCODEMP = 910");
    cad->Edit();
    cad->SetREFEMP(202402);
    cad->Post();
    cad->Commit();
    EXPECT_EQ(CountRows("select count(*) as N from TEMPRESAS where BDCODEMP = 910"), 1);
    cons->CommandText("select * from TEMPRESAS where BDCODEMP = 910");
    EXPECT_EQ(cons->GetREFEMP(), 202402);

    // RollBack drops the pending write but leaves the row readable in memory.
    cad->Append();
    cad->SetCODEMP(911);
    cad->Post();
    cad->RollBack();
    // The search runs over the rows in memory, so it finds 911 although its write was dropped.
    EXPECT_TRUE(cad->SearchKey("BDCODEMP", {911}));
    // With the queue emptied by the rollback, this commit has nothing to write, and 911 stays out
    // of the table.
    cad->Commit();
    EXPECT_EQ(CountRows("select count(*) as N from TEMPRESAS where BDCODEMP = 911"), 0);
    // A text prepared before the rollback still runs afterwards.
    cad->CommandText("select * from TEMPRESAS where BDCODEMP = 910");
    cad->RollBack();
    cad->CommandText("select * from TEMPRESAS where BDCODEMP = 910");
    EXPECT_EQ(cad->RecordCount(), 1);

    // A deleted row is deleted by its key on commit.
    cad->CommandText("select * from TEMPRESAS where BDCODEMP = 910");
    cad->Delete();
    cad->Commit();
    EXPECT_EQ(CountRows("select count(*) as N from TEMPRESAS where BDCODEMP = 910"), 0);

    // A memory-only manager never writes.
    std::unique_ptr<TEmpresaTeste> mem(TDAOFactory::Create<TEmpresaTeste>(nullptr, "dmQEV", tpMemory));
    mem->Append();
    mem->SetCODEMP(912);
    mem->Post();
    mem->Commit();
    EXPECT_EQ(CountRows("select count(*) as N from TEMPRESAS where BDCODEMP = 912"), 0);
}

TEST_F(DaoTest, FailedCommitKeepsNothingAndRaisesTheDatabaseMessage) {
    std::unique_ptr<TEmpresaTeste> cad(TDAOFactory::Create<TEmpresaTeste>(nullptr, "dmQEV"));
    cad->Append();
    cad->SetCODEMP(920);
    cad->Post();
    cad->Append();
    cad->SetNOMEMP("Sem código");   // the key is missing: the database refuses the row
    cad->Post();
    // A try block is used instead of EXPECT_THROW so that the message carried by the exception can
    // be checked too.
    try {
        cad->Commit();
        FAIL() << "expected an error";
    } catch (const EDatabaseError& e) {
        EXPECT_FALSE(e.Message.empty());
    }
    // Row 920 was valid and queued first, yet it is absent: one refused row undoes the whole
    // commit.
    EXPECT_EQ(CountRows("select count(*) as N from TEMPRESAS where BDCODEMP = 920"), 0);
    // Both rows stay queued after the failure, the valid one included, so the user's entries are
    // not lost.
    EXPECT_EQ(cad->PendingCount(), 2);
}

TEST_F(DaoTest, SearchKeyThenNextWalksInKeyOrder) {
    ASSERT_EQ(TDAOFactory::Executa_Script(std::vector<std::string>{
                  "insert into TEMPRESAS (BDCODEMP, BDNOMEMP, BDREFEMP) values (931, 'B', 202402)",
                  "insert into TEMPRESAS (BDCODEMP, BDNOMEMP, BDREFEMP) values (932, 'A', 202401)",
                  "insert into TEMPRESAS (BDCODEMP, BDNOMEMP, BDREFEMP) values (933, 'A', 202403)",
                  "insert into TEMPRESAS (BDCODEMP, BDNOMEMP, BDREFEMP) values (934, 'C', 202401)"}),
              "");
    std::unique_ptr<TSQLMGR> q(TSQLMGR::CreateMgr(nullptr));
    q->CommandText("select BDCODEMP, BDNOMEMP, BDREFEMP from TEMPRESAS where BDCODEMP between 931 and 934 "
                   "order by BDCODEMP");
    ASSERT_EQ(q->RecordCount(), 4);
    // One value for a two-field key matches on the first field alone and stops at the first such
    // row in key order: A/202401, which is 932.
    ASSERT_TRUE(q->SearchKey("BDNOMEMP;BDREFEMP", {"A"}));
    std::vector<int> walk;
    for (; !q->Eof(); q->Next()) walk.push_back(q->FN("BDCODEMP").AsInteger());
    // From there Next follows name and then month, not the query's order by: A/202401 (932),
    // A/202403 (933), B/202402 (931), C/202401 (934).
    EXPECT_EQ(walk, (std::vector<int>{932, 933, 931, 934}));
    // With both values given the match must be exact, and no row holds A/202402.
    EXPECT_FALSE(q->SearchKey("BDNOMEMP;BDREFEMP", {"A", 202402}));
    q->SearchNearest("BDNOMEMP;BDREFEMP", {"A", 202402});
    // The nearest search takes the first key at or after A/202402, here A/202403, which is row
    // 933.
    EXPECT_EQ(q->FN("BDCODEMP").AsInteger(), 933);
    EXPECT_THROW(q->FN("NAO_EXISTE"), EDatabaseError);
}

TEST_F(DaoTest, LogEventWritesAnAuditRow) {
    TLogEvent log(nullptr, "TEMPRESAS");
    log.SetTipoAcao(logDelete);
    log.SetDadosPrincipais("BDCODEMP", 7);
    log.AddAcao("Exclusão da empresa 7");
    log.Logger();
    std::unique_ptr<TSQLMGR> q(TSQLMGR::CreateMgr(nullptr));
    q->CommandText("select BDTABELA, BDTIPOACAO, BDCODEMP, BDACOES from TLOG_EVENTO");
    // The select has no filter, so this count also requires that TLOG_EVENTO was empty before the
    // test.
    ASSERT_EQ(q->RecordCount(), 1);
    EXPECT_EQ(q->FN("BDTABELA").AsString(), "TEMPRESAS");
    // The stored number of logDelete; rows already written depend on it, so renumbering the
    // constants would change their meaning.
    EXPECT_EQ(q->FN("BDTIPOACAO").AsInteger(), 2);
    EXPECT_EQ(q->FN("BDCODEMP").AsInteger(), 7);
    // Each action added is closed by a CR LF pair, even when it is the only one.
    EXPECT_EQ(q->FN("BDACOES").AsString(), "Exclusão da empresa 7\r\n");
}

// The remote path: a private Firebird server on loopback, started for this test.
TEST(RemoteDatabase, OpenPostAndScriptThroughAServer) {
    namespace fs = std::filesystem;
    // The process id in the name keeps runs going on at the same time out of each other's
    // directory.
    fs::path dir = fs::temp_directory_path() / ("ondrel-fbsrv-" + std::to_string(::getpid()));
    // The server ends with this object, or with this process when the run is killed.
    ondrel::test::TServidorFirebird servidor(dir.string());
    ONDREL_EXIGE_SERVIDOR(servidor);
    const int port = servidor.Porta;
    const std::string pass = servidor.Senha;

    fs::path dbfile = dir / "remote.fdb";
    // Firebird's remote form, host/port:path. The path is resolved by the server, which works here
    // because it runs on this machine.
    std::string remote = "127.0.0.1/" + std::to_string(port) + ":" + dbfile.string();
    ::setenv("ONDREL_DB_PASSWORD", pass.c_str(), 1);
    // Created on the server by the client library, from the schema, marker row last: the host
    // opens only a complete database.
    CreateDatabaseFromSchema(remote, DefaultSchemaDir(), false);
    OpenHostDatabase(remote);
    EXPECT_EQ(TDAOFactory::Executa_Script(std::vector<std::string>{
                  "create table TREMOTO (BDCODIGO integer not null primary key, BDNOME varchar(40))"}),
              "");
    {
        // TDAOFactory is used directly, without a record class. Its fields are available by name
        // straight after Append, with no select run first.
        std::unique_ptr<TDAOFactory> t(
            TDAOFactory::Create<TDAOFactory>(nullptr, "dmQEV", "tbRemoto", "TREMOTO", dtFireBird, tpTable));
        t->Append();
        t->FN("BDCODIGO").SetAsInteger(1);
        t->FN("BDNOME").SetAsString("Conexão remota");
        t->Post();
        t->Commit();
        std::unique_ptr<TSQLMGR> q(TSQLMGR::CreateMgr(nullptr));
        q->CommandText("select BDNOME from TREMOTO where BDCODIGO = 1");
        EXPECT_EQ(q->FN("BDNOME").AsString(), "Conexão remota");
    }
    // The block above has ended, so both managers are destroyed before the database they use is
    // closed.
    CloseHostDatabase();
    ::unsetenv("ONDREL_DB_PASSWORD");
}
