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

// Each refusal a screen can meet, on a table the system's dictionary names, on one of the
// framework's own tables, and on a table with no title (the message then names no table).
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
         "Este registro não pode ser excluído nem ter o código alterado, porque há registros que se referem a ele; "
         "nada foi alterado. Exclua ou altere antes esses registros e tente novamente.",
         "KRH_EMP_TCOLCON_BENEF", "KRH_EMP_TCOLCON_BENEF", Estrangeira},
        {"a beneficiary referring to one that does not exist", nullptr,
         "insert into KRH_EMP_TCOLCON_BENEF (BDCODEMP, BDCODCOL, BDCODBENEF, BDCODBENEFRESPBAN) values (1, 990311, 3, "
         "9)",
         "Este registro se refere a um registro que não existe (ou que outro usuário acabou de excluir), e não foi "
         "gravado. Confira os códigos informados e tente novamente.",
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
