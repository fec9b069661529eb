// An editing manager made while a TModuloDosGerentes lives keeps its own module: what it writes
// goes on its own connection and is committed there, whatever the consulting connection the
// guard names is doing; consulting managers and plain SQL managers follow the guard.
#include <gtest/gtest.h>

#include <memory>
#include <string>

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
