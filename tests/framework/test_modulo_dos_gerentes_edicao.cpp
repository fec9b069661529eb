// An editing manager made while a TModuloDosGerentes lives keeps its own module: what it writes
// goes on its own connection and is committed there, whatever the consulting connection the
// guard names is doing; consulting managers and plain SQL managers follow the guard.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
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
// see that work, and a reader's rollback there ends only that one), and once the guard ends the
// caller's transaction is the connection's again, to commit or undo whole.
TEST_F(ModuloDosGerentesEdicao, TheGuardLeavesTheCallersOpenWorkAlone) {
    const std::string kNome = "Cidade do Chamador";
    const auto Insere = [&](TFBConnection& c, int prCodigo) {
        c.Execute("insert into TCIDADE (BDCODCID, BDNOMCID) values (?, ?)", {Variant(prCodigo), Variant(kNome)});
    };
    struct Caso {
        const char* Nome;
        bool InsereAntes;       // the caller has inserted when the guard begins
        bool Aninhada;          // a second guard within the first
        bool LeitorDesfaz;      // a reader under the guard rolls its connection back
        bool InsereDepois;      // the caller inserts again once the guard ends
        bool Confirma;          // the caller then commits (else rolls back)
        int Mantidas;           // cities kept in the end
    };
    const Caso casos[] = {
        {"inserted, rolled back after the guard", true, false, false, false, false, 0},
        {"no open work", false, false, false, false, true, 0},
        {"nested guards, rolled back after them", true, true, false, false, false, 0},
        {"a reader rolls back under the guard, the caller commits", true, false, true, false, true, 1},
        {"the caller goes on after the guard and commits", true, false, false, true, true, 2},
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
            if (c.LeitorDesfaz) q->RollBack();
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
