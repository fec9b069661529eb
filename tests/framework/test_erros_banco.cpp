// The database's refusals that a screen meets reach the user in Portuguese, naming the record's
// table by its title, with the engine's code and text kept on the error for a log; what the user
// was told is saved stays saved, and the other user's work is intact. Two real attachments to the
// suite's copy of the database: the screen's (the editing module's connection, or one of its own)
// and another user's.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <firebird/Interface.h>

#include "framework/FBClient.h"
#include "framework/FBMensagens.h"
#include "framework/uCidadeMGR.h"
#include "framework/uConexao.h"
#include "framework/uObjectDAO.h"
#include "support/TestDatabase.h"

using namespace ondrel;
using ondrel::test::DbTest;

namespace {

const std::string kConflitoCidade =
    "Cadastro de cidades: outro usuário alterou ou está alterando este mesmo registro, e a sua alteração não foi "
    "gravada. Aguarde alguns instantes e tente novamente.";

// The city's name as committed, read through an attachment of its own.
std::string NomeComprometido(int prCidade) {
    TFBConnection c(DefaultDataModule().Params());
    const Variant v = c.QueryValue("select BDNOMCID from TCIDADE where BDCODCID = ?", {Variant(prCidade)});
    c.Rollback();
    return v.IsNull() ? std::string("(nenhuma)") : v.AsString();
}

void Roda(const std::vector<std::string>& prScript) { ASSERT_EQ(TDAOFactory::Executa_Script(prScript), ""); }

}  // namespace

class ErrosBanco : public DbTest {};

// A city renamed on two screens: the other user is changing it (uncommitted) when this screen
// saves. This screen is told so in Portuguese, its edit stays pending and nothing of it is
// written; a city it saved before stays saved; the other user's name is what is committed; once
// the other user is done, saving again goes in.
TEST_F(ErrosBanco, ACityRenamedOnTwoScreensTellsTheSecondInPortuguese) {
    Roda({"insert into TCIDADE (BDCODCID, BDNOMCID) values (990301, 'Cidade Original')",
          "insert into TCIDADE (BDCODCID, BDNOMCID) values (990302, 'Outra Cidade')"});
    std::unique_ptr<TCidadeMGR> tela(TCidadeMGR::CreateMgr(nullptr, true));
    tela->GetConsulta(990302);
    tela->Edit();
    tela->FN("BDNOMCID").SetAsString("Outra Cidade Gravada");
    tela->Post();
    tela->Commit();   // the user is told this one is saved

    TFBConnection outro(DefaultDataModule().Params());
    outro.Execute("update TCIDADE set BDNOMCID = 'Nome do Outro Usuario' where BDCODCID = 990301");

    tela->GetConsulta(990301);
    tela->Edit();
    tela->FN("BDNOMCID").SetAsString("Nome da Tela");
    tela->Post();
    try {
        tela->Commit();
        FAIL() << "the second save of one record was accepted";
    } catch (const EFBError& e) {
        EXPECT_EQ(e.Message, kConflitoCidade);
        EXPECT_TRUE(e.Conflict());
        EXPECT_EQ(e.Table, "TCIDADE");
        EXPECT_NE(e.EngineMessage.find("update conflicts with concurrent update"), std::string::npos)
            << "the engine's text stays for a log: " << e.EngineMessage;
        EXPECT_TRUE(e.HasCode(isc_update_conflict));
        EXPECT_NE(e.Sql.find("UPDATE TCIDADE"), std::string::npos);
    }
    EXPECT_EQ(NomeComprometido(990302), "Outra Cidade Gravada") << "what the user was told is saved stays";
    EXPECT_EQ(NomeComprometido(990301), "Cidade Original") << "nothing of the refused save";
    outro.Commit();
    EXPECT_EQ(NomeComprometido(990301), "Nome do Outro Usuario") << "the other user's work is intact";
    tela->Commit();   // the edit stayed pending: saving again, once the other is done, goes in
    EXPECT_EQ(NomeComprometido(990301), "Nome da Tela");
    Roda({"delete from TCIDADE where BDCODCID in (990301, 990302)"});
}

// Each refusal a screen can meet, on a table the system's dictionary names and on one of the
// framework's own tables; a record still referred to names the table of the rows referring to it.
TEST_F(ErrosBanco, EachRefusalAScreenMeetsIsToldInPortuguese) {
    Roda({"insert into TCIDADE (BDCODCID, BDNOMCID) values (990311, 'Cidade da Chave')",
          "insert into KRH_BASE_TVERBAS (BDCODVER, BDDESCVER) values (990311, 'Verba do Teste')",
          "insert into KRH_EMP_TCOLCON_BENEF (BDCODEMP, BDCODCOL, BDCODBENEF, BDNOMBENEF) values (1, 990311, 1, "
          "'Responsável')",
          "insert into KRH_EMP_TCOLCON_BENEF (BDCODEMP, BDCODCOL, BDCODBENEF, BDNOMBENEF, BDCODBENEFRESPBAN) values (1, "
          "990311, 2, 'Menor', 1)"});
    TFBConnection& tela = DefaultDataModule().Connection();
    TFBConnection outro(DefaultDataModule().Params());
    struct Caso {
        const char* Nome;
        std::function<void()> Antes;   // the other user's part, left uncommitted
        std::string Sql;               // what the screen runs
        std::string Mensagem;
        std::string Tabela, Referentes;
        std::function<bool(const EFBError&)> Tipo;
    };
    const auto Conflito = [](const EFBError& e) { return e.Conflict(); };
    const auto Duplicada = [](const EFBError& e) { return e.DuplicateKey(); };
    const auto Estrangeira = [](const EFBError& e) { return e.ForeignKey(); };
    const Caso casos[] = {
        {"a pay item the other user is changing", [&] {
             outro.Execute("update KRH_BASE_TVERBAS set BDDESCVER = 'Do Outro' where BDCODVER = 990311");
         },
         "update KRH_BASE_TVERBAS set BDDESCVER = 'Da Tela' where BDCODVER = 990311",
         "Cadastro de verbas: outro usuário alterou ou está alterando este mesmo registro, e a sua alteração não foi "
         "gravada. Aguarde alguns instantes e tente novamente.",
         "KRH_BASE_TVERBAS", "", Conflito},
        {"a city the other user is deleting", [&] { outro.Execute("delete from TCIDADE where BDCODCID = 990311"); },
         "update TCIDADE set BDNOMCID = 'Da Tela' where BDCODCID = 990311", kConflitoCidade, "TCIDADE", "", Conflito},
        {"a city code that exists", nullptr, "insert into TCIDADE (BDCODCID, BDNOMCID) values (990311, 'Repetida')",
         "Cadastro de cidades: já existe um registro com este mesmo código (a mesma chave), e este não foi gravado. "
         "Confira o código e os dados informados e tente novamente.",
         "TCIDADE", "", Duplicada},
        {"a pay item code the other user has just included", [&] {
             outro.Execute("insert into KRH_BASE_TVERBAS (BDCODVER, BDDESCVER) values (990312, 'Nova do Outro')");
         },
         "insert into KRH_BASE_TVERBAS (BDCODVER, BDDESCVER) values (990312, 'Nova da Tela')",
         "Cadastro de verbas: já existe um registro com este mesmo código (a mesma chave), e este não foi gravado. "
         "Confira o código e os dados informados e tente novamente.",
         "KRH_BASE_TVERBAS", "", Duplicada},
        {"a beneficiary still referred to", nullptr,
         "delete from KRH_EMP_TCOLCON_BENEF where BDCODEMP = 1 and BDCODCOL = 990311 and BDCODBENEF = 1",
         "Beneficiários de pensão alimentícia: este registro não pode ser excluído nem ter o código alterado, porque "
         "há registros em \"Beneficiários de pensão alimentícia\" que se referem a ele; nada foi alterado. Exclua ou "
         "altere antes esses registros e tente novamente.",
         "KRH_EMP_TCOLCON_BENEF", "KRH_EMP_TCOLCON_BENEF", Estrangeira},
        {"a beneficiary referring to one that does not exist", nullptr,
         "insert into KRH_EMP_TCOLCON_BENEF (BDCODEMP, BDCODCOL, BDCODBENEF, BDCODBENEFRESPBAN) values (1, 990311, 3, "
         "9)",
         "Beneficiários de pensão alimentícia: este registro se refere a um registro que não existe (ou que outro "
         "usuário acabou de excluir), e não foi gravado. Confira os códigos informados e tente novamente.",
         "KRH_EMP_TCOLCON_BENEF", "", Estrangeira},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.Nome);
        if (c.Antes) c.Antes();
        try {
            tela.Execute(c.Sql);
            ADD_FAILURE() << "the statement was accepted";
        } catch (const EFBError& e) {
            EXPECT_EQ(e.Message, c.Mensagem) << e.EngineMessage;
            EXPECT_EQ(e.Table, c.Tabela);
            EXPECT_EQ(e.ReferringTable, c.Referentes);
            EXPECT_TRUE(c.Tipo(e));
            EXPECT_FALSE(e.EngineMessage.empty());
            EXPECT_NE(e.Message, e.EngineMessage);
            EXPECT_NE(e.GdsCode, 0);
            EXPECT_EQ(e.Sql, c.Sql);
        }
        tela.Rollback();
        outro.Rollback();
    }
    // A script (the framework's Executa_Script) answers the same words.
    EXPECT_EQ(TDAOFactory::Executa_Script(std::vector<std::string>{
                  "insert into TCIDADE (BDCODCID, BDNOMCID) values (990313, 'Nova')",
                  "insert into TCIDADE (BDCODCID, BDNOMCID) values (990311, 'Repetida')"}),
              "Cadastro de cidades: já existe um registro com este mesmo código (a mesma chave), e este não foi gravado. "
              "Confira o código e os dados informados e tente novamente.");
    EXPECT_EQ(NomeComprometido(990313), "(nenhuma)") << "a script goes in whole or not at all";
    EXPECT_EQ(NomeComprometido(990311), "Cidade da Chave");
    Roda({"delete from KRH_EMP_TCOLCON_BENEF where BDCODCOL = 990311 and BDCODBENEF = 2",
          "delete from KRH_EMP_TCOLCON_BENEF where BDCODCOL = 990311", "delete from TCIDADE where BDCODCID = 990311",
          "delete from KRH_BASE_TVERBAS where BDCODVER = 990311"});
}

// The connection lost (here its attachment ended by the database's administrator, as a server
// shut down or a dropped network does): a statement says the work in course was not saved and
// what was saved stays; a commit that fails so says it may or may not have been saved.
TEST_F(ErrosBanco, ALostConnectionIsToldInPortuguese) {
    TFBConnection adm(DefaultDataModule().Params());
    const auto Derruba = [&](TFBConnection& prVitima) {
        const Variant id = prVitima.QueryValue("select current_connection from rdb$database");
        adm.Execute("delete from mon$attachments where mon$attachment_id = ?", {id});
        adm.Commit();
    };
    {
        TFBConnection tela(DefaultDataModule().Params());
        tela.Execute("insert into TCIDADE (BDCODCID, BDNOMCID) values (990321, 'Gravada Antes')");
        tela.Commit();
        Derruba(tela);
        try {
            tela.Execute("update TCIDADE set BDNOMCID = 'Perdida' where BDCODCID = 990321");
            ADD_FAILURE() << "a statement ran on a lost connection";
        } catch (const EFBError& e) {
            EXPECT_EQ(e.Message,
                      "A conexão com o banco de dados foi perdida, e a operação em andamento não foi gravada; o que já "
                      "tinha sido gravado continua gravado. Verifique a rede e o servidor do banco de dados e entre "
                      "novamente no sistema.")
                << e.EngineMessage;
            EXPECT_TRUE(e.ConnectionLost());
            EXPECT_FALSE(e.EngineMessage.empty());
        }
    }
    EXPECT_EQ(NomeComprometido(990321), "Gravada Antes");
    {
        TFBConnection tela(DefaultDataModule().Params());
        tela.Execute("update TCIDADE set BDNOMCID = 'Na Confirmacao' where BDCODCID = 990321");
        Derruba(tela);
        try {
            tela.Commit();
            ADD_FAILURE() << "a commit went through on a lost connection";
        } catch (const EFBError& e) {
            EXPECT_EQ(e.Message,
                      "A conexão com o banco de dados foi perdida enquanto a gravação era confirmada: ela pode ter sido "
                      "gravada ou não. Entre novamente no sistema e confira os dados antes de repeti-la.")
                << e.EngineMessage;
            EXPECT_TRUE(e.ConnectionLost());
        }
    }
    EXPECT_EQ(NomeComprometido(990321), "Gravada Antes");
    Roda({"delete from TCIDADE where BDCODCID = 990321"});
}

// The table a statement writes, as the messages name it.
TEST(ErrosBancoTabela, TheTableOfAStatement) {
    const std::pair<const char*, const char*> casos[] = {
        {"update TCIDADE set BDNOMCID = ? where BDCODCID = ?", "TCIDADE"},
        {"  UPDATE OR INSERT INTO krh_base_tverbas (BDCODVER) values (1) matching (BDCODVER)", "KRH_BASE_TVERBAS"},
        {"/* nota */ delete from \"TCIDADE\" where 1 = 1", "TCIDADE"},
        {"insert into TCIDADE (BDCODCID) values (1)", "TCIDADE"},
        {"merge into TCIDADE c using rdb$database on 1 = 0 when not matched then insert (BDCODCID) values (1)",
         "TCIDADE"},
        {"select * from TCIDADE", ""},
        {"execute procedure SP_X", ""},
        {"", ""},
    };
    for (const auto& [sql, tabela] : casos) {
        SCOPED_TRACE(sql);
        EXPECT_EQ(TabelaDaInstrucao(sql), tabela);
    }
}

namespace {

// Employee 7 of company 1 with no payroll stored, as the payroll form check names him.
void ColaboradorSemFolha() {
    Roda({"delete from KRHF_EMP_TVERBATOMADOR where BDCODEMP = 1 and BDCODCOL = 7",
          "delete from KRHF_EMP_TFOLHATOMADOR where BDCODEMP = 1 and BDCODCOL = 7",
          "delete from KRHF_EMP_TVERBAFN where BDCODEMP = 1 and BDCODCOL = 7",
          "delete from KRHF_EMP_TFOLHANORMAL where BDCODEMP = 1 and BDCODCOL = 7",
          "delete from KRHF_FORMA_FOLHA_TRAVA",
          "delete from KRH_EMP_TCOLCON where BDCODEMP = 1 and BDCODCOL = 7",
          "insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDNOMCOL, BDDATAADMCOL) values (1, 7, 'ANA TOMADORA', "
          "'01/02/2020')"});
}

// The engine's frame of a database exception stays on the error, for a log.
void ConfereQuadro(const EFBError& e, const std::string& prExcecao) {
    EXPECT_TRUE(e.HasCode(isc_except));
    EXPECT_EQ(e.ExceptionName, prExcecao);
    EXPECT_NE(e.EngineMessage.find(prExcecao), std::string::npos) << e.EngineMessage;
    EXPECT_NE(e.EngineMessage.find("KRHF_SP_CONFERE_FORMA_FOLHA"), std::string::npos) << e.EngineMessage;
    EXPECT_NE(e.EngineMessage.find("line:"), std::string::npos) << e.EngineMessage;
}

}  // namespace

// A rule of the database that refuses the work with a text of its own (the payroll form check:
// the other form of a stored month, the month another connection is storing) reaches the user as
// that text alone, through a manager's save and through a script (the savers' road); the
// exception's name, the procedure and the line stay on the error.
TEST_F(ErrosBanco, ADatabaseRuleIsToldByItsOwnTextAlone) {
    ColaboradorSemFolha();
    Roda({"insert into KRHF_EMP_TFOLHANORMAL (BDCODEMP, BDCODCOL, BDREFFN) values (1, 7, 202404)"});
    const std::string kOutraForma =
        "Colaborador 7 - ANA TOMADORA da empresa 1: a folha normal de 04/2024 já está gravada inteira e não pode ser "
        "gravada também por tomador de serviço.";
    const std::string kTomador =
        "insert into KRHF_EMP_TFOLHATOMADOR (BDCODEMP, BDCODCOL, BDREFTOMADOR, BDORDEM) values (1, 7, 202404, 1)";
    {
        SCOPED_TRACE("a manager's save");
        std::unique_ptr<TDAOFactory> m(TDAOFactory::Create<TDAOFactory>(nullptr, "dmQEV", "tbFolhaTomador",
                                                                        "KRHF_EMP_TFOLHATOMADOR", dtFireBird, tpTable));
        m->CommandText("select * from KRHF_EMP_TFOLHATOMADOR where 1 = 0");
        m->Append();
        m->FN("BDCODEMP").SetAsInteger(1);
        m->FN("BDCODCOL").SetAsInteger(7);
        m->FN("BDREFTOMADOR").SetAsInteger(202404);
        m->FN("BDORDEM").SetAsInteger(1);
        m->Post();
        try {
            m->Commit();
            ADD_FAILURE() << "the second form of a month was saved";
        } catch (const EFBError& e) {
            EXPECT_EQ(e.Message, kOutraForma) << e.EngineMessage;
            ConfereQuadro(e, "E_KRH_FOLHA_OUTRA_FORMA");
            EXPECT_EQ(e.Table, "KRHF_EMP_TFOLHATOMADOR");
        }
    }
    {
        SCOPED_TRACE("a script");
        EXPECT_EQ(TDAOFactory::Executa_Script(std::vector<std::string>{kTomador}), kOutraForma);
        EFBError e("");
        EXPECT_EQ(DefaultDataModule().Connection().RunScript({kTomador}, &e), kOutraForma);
        EXPECT_EQ(e.Message, kOutraForma);
        EXPECT_EQ(e.Sql, kTomador);
        ConfereQuadro(e, "E_KRH_FOLHA_OUTRA_FORMA");
    }
    {
        SCOPED_TRACE("the second writer of a month");
        TFBConnection outro(DefaultDataModule().Params());
        outro.Execute("insert into KRHF_EMP_TFOLHATOMADOR (BDCODEMP, BDCODCOL, BDREFTOMADOR, BDORDEM) values (1, 7, "
                      "202405, 1)");
        EFBError e("");
        EXPECT_EQ(DefaultDataModule().Connection().RunScript(
                      {"insert into KRHF_EMP_TFOLHANORMAL (BDCODEMP, BDCODCOL, BDREFFN) values (1, 7, 202405)"}, &e),
                  "Colaborador 7 - ANA TOMADORA da empresa 1: a folha normal de 05/2024 está sendo gravada por outra "
                  "conexão neste momento; grave-a novamente quando essa gravação terminar.")
            << e.EngineMessage;
        ConfereQuadro(e, "E_KRH_FOLHA_EM_GRAVACAO");
        outro.Rollback();
    }
    ColaboradorSemFolha();
}

// An error of the engine that has no message of its own is told in Portuguese as what failed,
// naming the record's table, with the engine's text and code kept on the error.
TEST_F(ErrosBanco, AnyOtherEngineErrorIsToldAsWhatFailed) {
    struct Caso {
        const char* Nome;
        std::string Sql, Mensagem, DoMotor;
    };
    const Caso casos[] = {
        {"a text too long for its column",
         "update TCIDADE set BDNOMCID = '" + std::string(400, 'x') + "' where BDCODCID = 990331",
         "Cadastro de cidades: um dos valores é grande demais para o seu campo (um texto longo demais ou um número "
         "grande demais), e nada foi gravado. Confira os dados informados e tente novamente.",
         "string right truncation"},
        {"a required column left empty", "update TCIDADE set BDCODCID = null where BDCODCID = 990331",
         "Cadastro de cidades: um dos valores informados não é aceito pelo banco de dados (um campo obrigatório vazio "
         "ou um valor fora do permitido), e o registro não foi gravado. Confira os dados informados e tente "
         "novamente.",
         "validation error"},
        {"a division by zero in a query", "select 1 / (select count(*) from TCIDADE where 1 = 0) from rdb$database",
         "O banco de dados recusou a operação pedida, porque um cálculo dividiu por zero (erro 335544321 do "
         "Firebird), e nada dela foi feito; o que já tinha sido gravado continua gravado.",
         "divide by zero"},
        {"a table this database does not have", "update TABELA_QUE_NAO_HA set BDCODIGO = 1",
         "O banco de dados recusou a gravação deste registro, porque a instrução se refere a uma tabela, coluna ou "
         "procedimento que este banco de dados não tem (erro 335544569 do Firebird), e ela não foi feita; o que já "
         "tinha sido gravado continua gravado.",
         "Table unknown"},
    };
    Roda({"insert into TCIDADE (BDCODCID, BDNOMCID) values (990331, 'Cidade Curta')"});
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.Nome);
        // A connection of its own, whose first statement is the refused one.
        TFBConnection tela(DefaultDataModule().Params());
        try {
            tela.Execute(c.Sql);
            ADD_FAILURE() << "the statement was accepted";
        } catch (const EFBError& e) {
            EXPECT_EQ(e.Message, c.Mensagem) << e.EngineMessage;
            EXPECT_NE(e.EngineMessage.find(c.DoMotor), std::string::npos) << e.EngineMessage;
            EXPECT_EQ(e.Sql, c.Sql);
        }
    }
    EXPECT_EQ(NomeComprometido(990331), "Cidade Curta");
    Roda({"delete from TCIDADE where BDCODCID = 990331"});
}

// A script whose connection was lost before its first statement says that nothing of it was
// written (not that it may have been), and nothing was.
TEST_F(ErrosBanco, AScriptCutBeforeItsFirstStatementSaysNothingWasWritten) {
    TFBConnection adm(DefaultDataModule().Params());
    TFBConnection tela(DefaultDataModule().Params());
    const Variant id = tela.QueryValue("select current_connection from rdb$database");
    tela.Commit();
    adm.Execute("delete from mon$attachments where mon$attachment_id = ?", {id});
    adm.Commit();
    EFBError e("");
    EXPECT_EQ(tela.RunScript({"insert into TCIDADE (BDCODCID, BDNOMCID) values (990341, 'Nunca Gravada')"}, &e),
              "A conexão com o banco de dados foi perdida, e a operação em andamento não foi gravada; o que já tinha "
              "sido gravado continua gravado. Verifique a rede e o servidor do banco de dados e entre novamente no "
              "sistema.");
    EXPECT_TRUE(e.ConnectionLost()) << e.EngineMessage;
    EXPECT_EQ(NomeComprometido(990341), "(nenhuma)");
}

// Every table of the database has a title by which the messages name it to the user, the engine's
// catalogue telling which tables there are.
TEST_F(ErrosBanco, EveryTableHasATitle) {
    TClientDataSet ds;
    TFBConnection c(DefaultDataModule().Params());
    c.Query("select trim(rdb$relation_name) from rdb$relations where coalesce(rdb$system_flag, 0) = 0 and "
            "rdb$view_blr is null and coalesce(rdb$relation_type, 0) = 0 order by 1",
            {}, ds);
    c.Rollback();
    std::vector<std::string> semTitulo;
    int tabelas = 0;
    for (ds.First(); !ds.Eof(); ds.Next()) {
        ++tabelas;
        if (TituloTabelaBanco(ds.Fields(0).AsString()).empty()) semTitulo.push_back(ds.Fields(0).AsString());
    }
    EXPECT_GT(tabelas, 100);
    std::string lista;
    for (const std::string& t : semTitulo) lista += t + "\n";
    EXPECT_TRUE(semTitulo.empty()) << semTitulo.size() << " tables without a title:\n" << lista;
}

// A record another user is changing, refused on a salary change, a time-sheet day, a cost-centre
// allocation, a split month's header and an intermittent payroll header: the message names the
// record by its title, also when the refused statement is the first of a connection of its own. A
// payroll month's header is met first by the month's lock, which names the employee and the month.
TEST_F(ErrosBanco, AConflictOnAnyRecordNamesItsTitle) {
    ColaboradorSemFolha();
    Roda({"delete from KRH_EMP_THIST_AUM where BDCODEMP = 1 and BDCODCOL = 7",
          "delete from KRHP_EMP_PONTO where BDCODPONTO = 990351",
          "delete from KRHF_EMP_TPREPFN where BDCODEMP = 1 and BDCODCOL = 7",
          "delete from KRHF_EMP_TFOLHAINT where BDCODEMP = 1 and BDCODCOL = 7",
          "insert into KRH_EMP_THIST_AUM (BDCODEMP, BDCODCOL, BDDATAHAUM, BDDATAEFEITOHAUM, BDCODHAUM) values (1, 7, "
          "'03/01/2024', '03/01/2024', 1)",
          "insert into KRHP_EMP_PONTO (BDCODPONTO, BDCODEMP, BDCODCOL, BDDATA) values (990351, 1, 7, '03/04/2024')",
          "insert into KRHF_EMP_TPREPFN (BDCODEMP, BDCODCOL, BDORDEM) values (1, 7, 1)",
          "insert into KRHF_EMP_TFOLHATOMADOR (BDCODEMP, BDCODCOL, BDREFTOMADOR, BDORDEM) values (1, 7, 202403, 1)",
          "insert into KRHF_EMP_TFOLHAINT (BDCODEMP, BDCODCOL, BDREFFN) values (1, 7, 202403)"});
    struct TCasoConflito {
        const char* Sql;
        const char* Tabela;
        const char* Trava;   // the month lock's message, where the month's lock is met first
    };
    const TCasoConflito casos[] = {
        {"update KRH_EMP_THIST_AUM set BDCODHAUM = 1 where BDCODEMP = 1 and BDCODCOL = 7", "KRH_EMP_THIST_AUM", nullptr},
        {"update KRHP_EMP_PONTO set BDCODCOL = 7 where BDCODPONTO = 990351", "KRHP_EMP_PONTO", nullptr},
        {"update KRHF_EMP_TPREPFN set BDORDEM = 1 where BDCODEMP = 1 and BDCODCOL = 7", "KRHF_EMP_TPREPFN", nullptr},
        {"update KRHF_EMP_TFOLHATOMADOR set BDORDEM = 1 where BDCODEMP = 1 and BDCODCOL = 7",
         "KRHF_EMP_TFOLHATOMADOR",
         "Colaborador 7 - ANA TOMADORA da empresa 1: a folha normal de 03/2024 está sendo gravada por outra conexão "
         "neste momento; grave-a novamente quando essa gravação terminar."},
        {"update KRHF_EMP_TFOLHAINT set BDREFFN = 202403 where BDCODEMP = 1 and BDCODCOL = 7", "KRHF_EMP_TFOLHAINT",
         "Colaborador 7 - ANA TOMADORA da empresa 1: a folha intermitente de 03/2024 está sendo gravada por outra "
         "conexão neste momento; grave-a novamente quando essa gravação terminar."},
    };
    for (const auto& [sql, tabela, trava] : casos) {
        SCOPED_TRACE(tabela);
        const std::string titulo = TituloTabelaBanco(tabela);
        EXPECT_FALSE(titulo.empty());
        const std::string esperada =
            trava ? std::string(trava)
                  : titulo + ": outro usuário alterou ou está alterando este mesmo registro, e a sua alteração "
                             "não foi gravada. Aguarde alguns instantes e tente novamente.";
        TFBConnection outro(DefaultDataModule().Params());
        outro.Execute(sql);
        for (const bool propria : {false, true}) {
            SCOPED_TRACE(propria ? "a connection of its own" : "the editing module's connection");
            TFBConnection proprio(DefaultDataModule().Params());
            TFBConnection& tela = propria ? proprio : DefaultDataModule().Connection();
            try {
                tela.Execute(sql);
                ADD_FAILURE() << "the statement was accepted";
            } catch (const EFBError& e) {
                EXPECT_EQ(e.Message, esperada) << e.EngineMessage;
                if (trava) {
                    EXPECT_EQ(e.ExceptionName, "E_KRH_FOLHA_EM_GRAVACAO");
                } else {
                    EXPECT_TRUE(e.Conflict());
                    EXPECT_EQ(e.Table, tabela);
                }
            }
            tela.Rollback();
        }
        outro.Rollback();
    }
    Roda({"delete from KRH_EMP_THIST_AUM where BDCODEMP = 1 and BDCODCOL = 7",
          "delete from KRHP_EMP_PONTO where BDCODPONTO = 990351",
          "delete from KRHF_EMP_TPREPFN where BDCODEMP = 1 and BDCODCOL = 7",
          "delete from KRHF_EMP_TFOLHAINT where BDCODEMP = 1 and BDCODCOL = 7"});
    ColaboradorSemFolha();
}
