// One save's transaction across the managers, modules, scripts and pooled SQL managers of a
// thread: what a unit writes is seen inside it, kept only by its Confirma, and undone whole by a
// failure anywhere inside or by leaving without Confirma; what waits for the commit runs after it.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/SysUtils.h"
#include "framework/uConexao.h"
#include "framework/uObjectDAO.h"
#include "support/TestDatabase.h"

using namespace ondrel;
using ondrel::test::DbTest;

namespace {

std::string InsereEmpresa(int prCodigo) {
    return "insert into TEMPRESAS (BDCODEMP, BDNOMEMP) values (" + std::to_string(prCodigo) + ", 'Unidade')";
}

// Counted through an attachment of its own: what is committed.
int Comprometidas() {
    TFBConnection c(DefaultDataModule().Params());
    const Variant v = c.QueryValue("select count(*) from TEMPRESAS where BDNOMEMP = 'Unidade'");
    c.Rollback();
    return int(v.AsInt64());
}

}  // namespace

class GravacaoUnica : public DbTest {
protected:
    void SetUp() override {
        ASSERT_EQ(TDAOFactory::Executa_Script(std::vector<std::string>{"delete from TEMPRESAS where BDNOMEMP = 'Unidade'"}),
                  "");
    }
    // One write by each way a save writes: a script, a manager of another module that commits
    // after its statement, a pooled SQL manager.
    static void EscreveDeTodoJeito() {
        ASSERT_EQ(TDAOFactory::Executa_Script(std::vector<std::string>{InsereEmpresa(9001)}, "dmRHEmpresaCadastro"),
                  "");
        std::unique_ptr<TSQLMGR> m(TDAOFactory::Create<TSQLMGR>(nullptr, std::string("dmRHEmpresaConsulta")));
        m->ExecSQL(InsereEmpresa(9002));
        TSQLMGRDoPool p;
        p->ExecSQL(InsereEmpresa(9003));
    }
};

TEST_F(GravacaoUnica, EverythingGoesInAtConfirmaAndWhatWaitsRunsAfter) {
    int vistasDepois = -1;
    {
        TGravacaoUnica g;
        EscreveDeTodoJeito();
        EXPECT_EQ(Comprometidas(), 0) << "nothing is committed before Confirma";
        std::unique_ptr<TSQLMGR> q(TSQLMGR::CreateMgr(nullptr));
        q->CommandText("select count(*) as N from TEMPRESAS where BDNOMEMP = 'Unidade'");
        EXPECT_EQ(q->FN("N").AsInteger(), 3) << "the unit reads its own rows";
        TGravacaoUnica::AposConfirmar([&] { vistasDepois = Comprometidas(); });
        EXPECT_EQ(vistasDepois, -1);
        {
            TGravacaoUnica interna;   // joins: its Confirma leaves the commit to the outer one
            interna.Confirma();
        }
        EXPECT_EQ(Comprometidas(), 0);
        g.Confirma();
    }
    EXPECT_EQ(vistasDepois, 3);
    EXPECT_FALSE(TGravacaoUnica::Ativa());
    int agora = 0;
    TGravacaoUnica::AposConfirmar([&] { agora = 1; });
    EXPECT_EQ(agora, 1) << "without a unit it runs at once";
}

TEST_F(GravacaoUnica, AFailureAnywhereLeavesNothing) {
    struct Caso {
        const char* Nome;
        void (*Falha)();
        bool Confirma;   // the caller goes on to Confirma, which must refuse
    };
    const Caso casos[] = {
        {"a script that fails",
         [] {
             EXPECT_NE(TDAOFactory::Executa_Script(std::vector<std::string>{"insert into TABELA_QUE_NAO_EXISTE values (1)"}),
                       "");
         },
         true},
        {"a rollback asked by a manager", [] { DefaultDataModule().Connection().Rollback(); }, true},
        {"an inner part left without Confirma", [] { TGravacaoUnica interna; }, true},
        {"no Confirma at all", [] {}, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.Nome);
        bool depois = false;
        {
            TGravacaoUnica g;
            EscreveDeTodoJeito();
            TGravacaoUnica::AposConfirmar([&] { depois = true; });
            c.Falha();
            if (c.Confirma) { EXPECT_THROW(g.Confirma(), Exception) << "a unit undone inside refuses to commit"; }
        }
        EXPECT_EQ(Comprometidas(), 0);
        EXPECT_FALSE(depois) << "what waits for the commit is dropped";
        EXPECT_FALSE(TGravacaoUnica::Ativa());
    }
    // the connection works as before once the unit is gone
    ASSERT_EQ(TDAOFactory::Executa_Script(std::vector<std::string>{InsereEmpresa(9004)}), "");
    EXPECT_EQ(Comprometidas(), 1);
}
