// An editing manager made while a TModuloDosGerentes lives keeps its own module: what it writes
// goes on its own connection and is committed there, whatever the consulting connection the
// guard names is doing; consulting managers and plain SQL managers follow the guard.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "framework/FBClient.h"
#include "framework/uCidadeMGR.h"
#include "framework/uConexao.h"
#include "framework/uModuloDosGerentes.h"
#include "framework/uObjectDAO.h"
#include "support/TestDatabase.h"

using namespace ondrel;
using ondrel::test::DbTest;

namespace {

// Counted through an attachment of its own: what is committed.
int CidadesComprometidas(const std::string& prNome) {
    TFBConnection c(DefaultDataModule().Params());
    const Variant v = c.QueryValue("select count(*) from TCIDADE where BDNOMCID = ?", {Variant(prNome)});
    c.Rollback();
    return int(v.AsInt64());
}

}  // namespace

class ModuloDosGerentesEdicao : public DbTest {};

TEST_F(ModuloDosGerentesEdicao, OnlyConsultingManagersFollowTheGuard) {
    const std::string kGuarda = "dmRHEmpresaConsulta";
    struct Caso {
        std::string Modulo, Esperado;
    };
    const Caso casos[] = {
        {"dmRHEmpresaCadastro", "dmRHEmpresaCadastro"},
        {"dmRHCadastro", "dmRHCadastro"},
        {"dmQEV", "dmQEV"},
        {"dmPontoConsulta", kGuarda},
        {"DMQEVCONSULTA", kGuarda},
        {"", kGuarda},
    };
    TModuloDosGerentes guarda(kGuarda);
    for (const Caso& c : casos) {
        TDAOFactory m(nullptr, c.Modulo, "tbCidade", "TCIDADE", dtFireBird);
        EXPECT_EQ(m.DataModuleName(), c.Esperado) << "a manager whose class names '" << c.Modulo << "'";
        TSQLMGR q(nullptr, c.Modulo);
        EXPECT_EQ(q.DataModuleName(), c.Modulo.empty() ? kGuarda : c.Esperado) << "a plain SQL manager on '" << c.Modulo << "'";
    }
    std::unique_ptr<TSQLMGR> q(TSQLMGR::CreateMgr(nullptr));
    EXPECT_EQ(q->DataModuleName(), kGuarda);
    TSQLMGRDoPool p;
    EXPECT_EQ(p->DataModuleName(), kGuarda);
}

// The consulting connection is held in a unit of its own (as a caller may do with it) and undone
// at the end: the editing manager's city, made and committed under the guard, is committed on its
// own connection at its Commit and seen by another attachment, and stays after the undoing.
TEST_F(ModuloDosGerentesEdicao, AnEditingManagerMadeUnderTheGuardCommitsOnItsOwnConnection) {
    const std::string kNome = "Cidade do Guarda";
    TFBConnection& consulta = GetDataModule("dmQEVConsulta").Connection();
    consulta.Hold();
    {
        TModuloDosGerentes guarda("dmQEVConsulta");
        std::unique_ptr<TCidadeMGR> leitura(TCidadeMGR::CreateMgr(nullptr, false));
        EXPECT_EQ(leitura->DataModuleName(), "dmQEVConsulta");
        std::unique_ptr<TCidadeMGR> edicao(TCidadeMGR::CreateMgr(nullptr, true));
        EXPECT_EQ(edicao->DataModuleName(), "dmQEV");
        edicao->CheckAbreDataSetInicial();
        edicao->Append();
        edicao->FN("BDCODCID").SetAsInteger(990001);
        edicao->FN("BDNOMCID").SetAsString(kNome);
        edicao->Post();
        edicao->Commit();
        EXPECT_EQ(CidadesComprometidas(kNome), 1) << "committed at the manager's Commit, while the guard lives";
    }
    consulta.ReleaseRollback();
    EXPECT_EQ(CidadesComprometidas(kNome), 1) << "the consulting connection's undoing does not take it";
    ASSERT_EQ(TDAOFactory::Executa_Script(std::vector<std::string>{"delete from TCIDADE where BDNOMCID = 'Cidade do Guarda'"}),
              "");
}

// Under the guard the consulting connection reads only: a plain manager (made there, or lent by
// the pool) used to write is refused at once with a message that says why, and nothing of it is
// kept; the employee selection written by script on that connection, and the company list a
// manager writes to its temporary table, still work and are read there. Once the guard ends the
// connection writes again.
TEST_F(ModuloDosGerentesEdicao, APlainManagerCannotWriteUnderTheGuard) {
    const std::string kNome = "Cidade da Consulta";
    const std::string kInsere = "insert into TCIDADE (BDCODCID, BDNOMCID) values (990002, '" + kNome + "')";
    const std::string kRecusa = "A conexão de consulta não grava: a instrução foi recusada, nada dela foi gravado (grave "
                                "por um gerenciador de edição, na conexão e na transação dele). Erro do Firebird: ";
    // Opened before the guard, with a write transaction of its own: the guard sets it aside.
    GetDataModule("dmRHEmpresaConsulta").Connection().Execute("select 1 from RDB$DATABASE");
    {
        TModuloDosGerentes guarda("dmRHEmpresaConsulta");
        std::unique_ptr<TSQLMGR> q(TSQLMGR::CreateMgr(nullptr));
        ASSERT_EQ(q->DataModuleName(), "dmRHEmpresaConsulta");
        const auto Recusa = [&](const std::function<void()>& prGrava) {
            try {
                prGrava();
            } catch (const EFBError& e) {
                return e.Message.rfind(kRecusa, 0) == 0 ? std::string() : e.Message;
            }
            return std::string("a write went through");
        };
        EXPECT_EQ(Recusa([&] { q->ExecSQL(kInsere); }), "");
        EXPECT_EQ(Recusa([&] { TSQLMGRDoPool p; p->CommandText(kInsere, 1); }), "");
        EXPECT_EQ(CidadesComprometidas(kNome), 0);

        ASSERT_EQ(TDAOFactory::Executa_Script(std::vector<std::string>{"delete from TEMP_FILTRO_COLCON_REL",
                                               "insert into TEMP_FILTRO_COLCON_REL (BDCOMP, BDCODEMP, BDCODCOL) values "
                                               "('GUARDA', 1, 7)"},
                                              "dmRHEmpresaConsulta"),
                  "");
        q->CommandText("select count(*) N from TEMP_FILTRO_COLCON_REL where BDCOMP = 'GUARDA'", 0);
        EXPECT_EQ(q->FN("N").AsInteger(), 1);
        EXPECT_NO_THROW(q->ExecSQL("insert into TMP_EMPRESAS_SELECT (BDCODEMP) values (1)"));
        q->CommandText("select count(*) N from TMP_EMPRESAS_SELECT", 0);
        EXPECT_EQ(q->FN("N").AsInteger(), 1);
    }
    TSQLMGR depois(nullptr, "dmRHEmpresaConsulta");
    ASSERT_NO_THROW(depois.ExecSQL(kInsere));
    EXPECT_EQ(CidadesComprometidas(kNome), 1);
    ASSERT_EQ(TDAOFactory::Executa_Script(std::vector<std::string>{"delete from TCIDADE where BDCODCID = 990002",
                                                                   "delete from TEMP_FILTRO_COLCON_REL",
                                                                   "delete from TMP_EMPRESAS_SELECT"},
                                          "dmRHEmpresaConsulta"),
              "");
}

// Work a caller has open on the consulting connection when the guard begins is its own: the
// guard neither commits nor undoes it (its reads run in a transaction of their own, which do not
// see that work), and once the guard ends the caller's transaction is the connection's again, to
// commit or undo whole.
TEST_F(ModuloDosGerentesEdicao, TheGuardLeavesTheCallersOpenWorkAlone) {
    const std::string kNome = "Cidade do Chamador";
    const auto Insere = [&](TFBConnection& c, int prCodigo) {
        c.Execute("insert into TCIDADE (BDCODCID, BDNOMCID) values (?, ?)", {Variant(prCodigo), Variant(kNome)});
    };
    struct Caso {
        const char* Nome;
        bool InsereAntes;       // the caller has inserted when the guard begins
        bool Aninhada;          // a second guard within the first
        bool InsereDepois;      // the caller inserts again once the guard ends
        bool Confirma;          // the caller then commits (else rolls back)
        int Mantidas;           // cities kept in the end
    };
    const Caso casos[] = {
        {"inserted, rolled back after the guard", true, false, false, false, 0},
        {"no open work", false, false, false, true, 0},
        {"nested guards, rolled back after them", true, true, false, false, 0},
        {"the caller goes on after the guard and commits", true, false, true, true, 2},
    };
    TFBConnection& consulta = GetDataModule("dmRHEmpresaConsulta").Connection();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.Nome);
        if (c.InsereAntes) Insere(consulta, 990101);
        {
            TModuloDosGerentes guarda("dmRHEmpresaConsulta");
            std::optional<TModuloDosGerentes> interna;
            if (c.Aninhada) interna.emplace("dmRHEmpresaConsulta");
            std::unique_ptr<TSQLMGR> q(TSQLMGR::CreateMgr(nullptr));
            ASSERT_EQ(q->DataModuleName(), "dmRHEmpresaConsulta");
            q->CommandText("select count(*) N from TCIDADE where BDNOMCID = '" + kNome + "'", 0);
            EXPECT_EQ(q->FN("N").AsInteger(), 0) << "the guard reads what is committed";
            EXPECT_EQ(CidadesComprometidas(kNome), 0) << "nothing of the caller's is committed by the guard";
            EXPECT_THROW(Insere(consulta, 990102), EFBError) << "the guard still reads only";
        }
        if (c.InsereDepois) Insere(consulta, 990103);
        if (c.Confirma)
            consulta.Commit();
        else
            consulta.Rollback();
        EXPECT_EQ(CidadesComprometidas(kNome), c.Mantidas);
        ASSERT_EQ(TDAOFactory::Executa_Script(std::vector<std::string>{"delete from TCIDADE where BDNOMCID = '" + kNome + "'"}),
                  "");
    }
}

// What a caller may get wrong with the guard: nothing of it ends the caller's work behind its
// back or reports success without ending it, and no guard is named after it ends. Commit and
// Rollback on the consulting connection, while the guard has the caller's work set aside, are
// refused with a message naming the guard (they would end only the guard's read-only
// transaction), and InTransaction() counts that work, so the usual "if (InTransaction())
// Rollback();" is refused instead of skipping it; with nothing set aside they end the guard's
// reads as before. Guards end in the reverse order of their making: Encerra refuses the outer one
// while the inner lives, and guards freed outer first (on the heap) leave the inner's module in
// force and, once both are gone, no module at all, so a manager made later takes its own.
TEST_F(ModuloDosGerentesEdicao, MisusesOfTheGuardAreRefusedOrLeaveNothingBehind) {
    const std::string kNome = "Cidade do Uso Errado";
    const std::string kGuarda = "dmRHEmpresaConsulta";
    const std::string kCommit =
        "Commit recusado: o guarda TModuloDosGerentes(\"dmRHEmpresaConsulta\") pôs de lado o trabalho aberto nesta "
        "conexão antes dele, e um Commit agora só confirmaria a transação de leitura do guarda, deixando esse trabalho "
        "sem gravar. Confirme-o depois que o guarda terminar.";
    const std::string kRollback =
        "Rollback recusado: o guarda TModuloDosGerentes(\"dmRHEmpresaConsulta\") pôs de lado o trabalho aberto nesta "
        "conexão antes dele, e um Rollback agora só desfaria a transação de leitura do guarda, deixando esse trabalho "
        "por desfazer. Desfaça-o depois que o guarda terminar.";
    const std::string kForaDeOrdem =
        "O TModuloDosGerentes(\"dmRHEmpresaConsulta\") não pode terminar antes do TModuloDosGerentes(\"dmQEVConsulta\"), "
        "feito depois dele e ainda em uso: os guardas terminam na ordem inversa da que foram feitos. Nada foi terminado.";
    TFBConnection& consulta = GetDataModule(kGuarda).Connection();
    // The message of what prAcao raised ("" when nothing).
    const auto Erro = [](const std::function<void()>& prAcao) {
        try {
            prAcao();
        } catch (const Exception& e) {
            return e.Message;
        }
        return std::string();
    };
    const auto Modulo = [] { return TModuloDosGerentes::Atual() ? *TModuloDosGerentes::Atual() : std::string("(nenhum)"); };
    // What the caller's own transaction sees of its work.
    const auto VistasPeloChamador = [&] {
        return int(consulta.QueryValue("select count(*) from TCIDADE where BDNOMCID = ?", {Variant(kNome)}).AsInt64());
    };
    struct Caso {
        const char* Nome;
        bool TrabalhoAberto;                 // the caller has inserted a city when the guard begins
        std::function<void()> Uso;           // the misuse, with its own checks
        int Mantidas;                        // cities kept once the caller commits after it
    };
    const Caso casos[] = {
        {"Commit under the guard", true,
         [&] {
             TModuloDosGerentes guarda(kGuarda);
             EXPECT_EQ(Erro([&] { consulta.Commit(); }), kCommit);
             EXPECT_EQ(CidadesComprometidas(kNome), 0);
         },
         1},
        {"Rollback under the guard", true,
         [&] {
             TModuloDosGerentes guarda(kGuarda);
             EXPECT_EQ(Erro([&] { consulta.Rollback(); }), kRollback);
         },
         1},
        {"if (InTransaction()) Rollback(); under the guard, before any read", true,
         [&] {
             TModuloDosGerentes guarda(kGuarda);
             EXPECT_TRUE(consulta.InTransaction()) << "the work set aside is a transaction";
             EXPECT_EQ(Erro([&] {
                           if (consulta.InTransaction()) consulta.Rollback();
                       }),
                       kRollback);
         },
         1},
        {"a reader made under the guard rolls back after reading", true,
         [&] {
             TModuloDosGerentes guarda(kGuarda);
             std::unique_ptr<TSQLMGR> q(TSQLMGR::CreateMgr(nullptr));
             q->CommandText("select count(*) N from TCIDADE where BDNOMCID = '" + kNome + "'", 0);
             EXPECT_EQ(q->FN("N").AsInteger(), 0);
             EXPECT_EQ(Erro([&] { q->RollBack(); }), kRollback);
             EXPECT_EQ(Erro([&] { q->Commit(); }), kCommit);
         },
         1},
        {"a handler that rolls back under the guard keeps the error it handles", true,
         [&] {
             TModuloDosGerentes guarda(kGuarda);
             // As a save or a check that undoes its work when a step fails, and raises again.
             EXPECT_EQ(Erro([&] {
                           try {
                               consulta.QueryValue("select count(*) from TCIDADE");
                               throw Exception("O passo falhou.");
                           } catch (...) {
                               consulta.Rollback();
                               throw;
                           }
                       }),
                       "O passo falhou.");
             // The engine's error passes whole: told in Portuguese, its own text kept for a log.
             try {
                 try {
                     consulta.QueryValue("select count(*) from TABELA_QUE_NAO_HA");
                 } catch (const Exception&) {
                     consulta.Rollback();
                     throw;
                 }
                 ADD_FAILURE() << "a table the database does not have was read";
             } catch (const EFBError& e) {
                 EXPECT_EQ(e.Message,
                           "O banco de dados recusou a operação pedida, porque a instrução se refere a uma tabela, "
                           "coluna ou procedimento que este banco de dados não tem (erro 335544569 do Firebird), e "
                           "nada dela foi feito; o que já tinha sido gravado continua gravado.");
                 EXPECT_NE(e.EngineMessage.find("TABELA_QUE_NAO_HA"), std::string::npos) << e.EngineMessage;
             }
             EXPECT_TRUE(consulta.ReadOnly()) << "the guard is still in force";
             EXPECT_EQ(Erro([&] { consulta.Rollback(); }), kRollback) << "outside a handler it is refused as before";
         },
         1},
        {"nothing set aside: Commit and Rollback end the guard's reads", false,
         [&] {
             TModuloDosGerentes guarda(kGuarda);
             EXPECT_FALSE(consulta.InTransaction());
             consulta.QueryValue("select count(*) from TCIDADE");
             EXPECT_EQ(Erro([&] { consulta.Rollback(); }), "");
             consulta.QueryValue("select count(*) from TCIDADE");
             EXPECT_EQ(Erro([&] { consulta.Commit(); }), "");
             EXPECT_TRUE(consulta.ReadOnly());
         },
         0},
        {"Encerra of the outer guard while the inner lives", true,
         [&] {
             TModuloDosGerentes externa(kGuarda);
             {
                 TModuloDosGerentes interna("dmQEVConsulta");
                 EXPECT_EQ(Erro([&] { externa.Encerra(); }), kForaDeOrdem);
                 EXPECT_EQ(Modulo(), "dmQEVConsulta");
                 EXPECT_TRUE(consulta.ReadOnly()) << "the outer guard is still in force";
                 EXPECT_EQ(Erro([&] { consulta.Commit(); }), kCommit);
             }
             EXPECT_EQ(Modulo(), kGuarda);
             externa.Encerra();
             EXPECT_EQ(Modulo(), "(nenhum)");
             EXPECT_FALSE(consulta.ReadOnly());
             EXPECT_EQ(VistasPeloChamador(), 1) << "the caller's work is back";
             externa.Encerra();
         },
         1},
        {"guards on two connections freed outer first", true,
         [&] {
             auto externa = std::make_unique<TModuloDosGerentes>(kGuarda);
             auto interna = std::make_unique<TModuloDosGerentes>("dmQEVConsulta");
             externa.reset();
             EXPECT_EQ(Modulo(), "dmQEVConsulta") << "the inner guard keeps its module";
             EXPECT_FALSE(consulta.ReadOnly());
             EXPECT_EQ(VistasPeloChamador(), 1) << "the outer guard gave the caller's work back";
             EXPECT_TRUE(GetDataModule("dmQEVConsulta").ConnectionNoAttach().ReadOnly());
             interna.reset();
             EXPECT_EQ(TModuloDosGerentes::Atual(), nullptr) << "no module of a guard that has ended";
             EXPECT_FALSE(GetDataModule("dmQEVConsulta").ConnectionNoAttach().ReadOnly());
         },
         1},
        {"a manager made after guards on one connection freed outer first", true,
         [&] {
             auto externa = std::make_unique<TModuloDosGerentes>(kGuarda);
             auto interna = std::make_unique<TModuloDosGerentes>(kGuarda);
             externa.reset();
             EXPECT_TRUE(consulta.ReadOnly()) << "the inner guard is still in force";
             EXPECT_EQ(Erro([&] { consulta.Rollback(); }), kRollback) << "the work is still set aside";
             interna.reset();
             ASSERT_EQ(TModuloDosGerentes::Atual(), nullptr) << "no module of a guard that has ended";
             TSQLMGR depois(nullptr, "dmPontoEmpresaConsulta");
             EXPECT_EQ(depois.DataModuleName(), "dmPontoEmpresaConsulta");
             depois.CommandText("select count(*) N from TCIDADE where BDNOMCID = '" + kNome + "'", 0);
             EXPECT_EQ(depois.FN("N").AsInteger(), 0);
             TSQLMGRDoPool p;
             EXPECT_EQ(p->DataModuleName(), "dmQEV");
             EXPECT_EQ(VistasPeloChamador(), 1);
         },
         1},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.Nome);
        if (c.TrabalhoAberto)
            consulta.Execute("insert into TCIDADE (BDCODCID, BDNOMCID) values (?, ?)", {Variant(990201), Variant(kNome)});
        c.Uso();
        EXPECT_EQ(TModuloDosGerentes::Atual(), nullptr);
        EXPECT_FALSE(consulta.ReadOnly());
        EXPECT_EQ(VistasPeloChamador(), c.TrabalhoAberto ? 1 : 0) << "the caller's work is whole once the guard ends";
        consulta.Commit();
        EXPECT_EQ(CidadesComprometidas(kNome), c.Mantidas);
        ASSERT_EQ(TDAOFactory::Executa_Script(std::vector<std::string>{"delete from TCIDADE where BDNOMCID = '" + kNome + "'"}),
                  "");
    }
}

// A guard belongs to the thread that made it. Ended on another thread it is refused, ending
// nothing: its module and its connection's reading stay in force on the making thread, which ends
// it as usual.
TEST_F(ModuloDosGerentesEdicao, AGuardEndedOnAnotherThreadIsRefused) {
    const std::string kExterna = "dmRHEmpresaConsulta", kInterna = "dmQEVConsulta";
    TFBConnection& interna = GetDataModule(kInterna).Connection();
    const auto Modulo = [] { return TModuloDosGerentes::Atual() ? *TModuloDosGerentes::Atual() : std::string("(nenhum)"); };
    TModuloDosGerentes externa(kExterna);
    TModuloDosGerentes guarda(kInterna);
    std::string wErro = "(nada)";
    std::thread([&] {
        try {
            guarda.Encerra();
            wErro = "";
        } catch (const Exception& e) {
            wErro = e.Message;
        }
    }).join();
    ASSERT_EQ(wErro,
              "O TModuloDosGerentes(\"dmQEVConsulta\") foi feito em outra linha de execução (thread) e só nela pode "
              "terminar. Nada foi terminado.");
    EXPECT_EQ(Modulo(), kInterna);
    EXPECT_TRUE(interna.ReadOnly());
    guarda.Encerra();
    EXPECT_EQ(Modulo(), kExterna);
    EXPECT_FALSE(interna.ReadOnly());
}

// Freed on another thread, a guard leaves the making thread's chain whole: that thread touches
// neither the chain nor the connection, and the making thread ends the guard at its next use of
// the chain (asking for the module, making or ending a guard), so the guard made before it is in
// force again and the connection reads no more.
TEST_F(ModuloDosGerentesEdicao, AGuardFreedOnAnotherThreadLeavesTheMakersChainWhole) {
    const std::string kExterna = "dmRHEmpresaConsulta", kInterna = "dmQEVConsulta";
    TFBConnection& interna = GetDataModule(kInterna).Connection();
    const auto Modulo = [] { return TModuloDosGerentes::Atual() ? *TModuloDosGerentes::Atual() : std::string("(nenhum)"); };
    TModuloDosGerentes externa(kExterna);
    auto guarda = std::make_unique<TModuloDosGerentes>(kInterna);
    std::thread([&] { guarda.reset(); }).join();
    ASSERT_TRUE(interna.ReadOnly()) << "the other thread left the maker's connection alone";
    EXPECT_EQ(Modulo(), kExterna) << "the guard made before it is in force again";
    EXPECT_FALSE(interna.ReadOnly()) << "the maker ended the freed guard's reading";
    {
        TModuloDosGerentes depois(kInterna);
        EXPECT_EQ(Modulo(), kInterna);
        EXPECT_TRUE(interna.ReadOnly());
    }
    EXPECT_EQ(Modulo(), kExterna);

    // Freed elsewhere while the maker goes on making guards: the next one it makes finds the chain whole.
    guarda = std::make_unique<TModuloDosGerentes>(kInterna);
    std::thread([&] { guarda.reset(); }).join();
    {
        TModuloDosGerentes nova(kInterna);
        EXPECT_EQ(Modulo(), kInterna);
        nova.Encerra();
        EXPECT_EQ(Modulo(), kExterna);
        EXPECT_FALSE(interna.ReadOnly());
    }
    externa.Encerra();
    EXPECT_EQ(Modulo(), "(nenhum)");
    EXPECT_FALSE(GetDataModule(kExterna).ConnectionNoAttach().ReadOnly());
}
