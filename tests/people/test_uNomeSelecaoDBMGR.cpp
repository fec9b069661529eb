// Names of the saved selections of employees and of autonomous workers: what the current user may
// load in the running system, and the codes the database gives new names.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "framework/Classes.h"
#include "framework/SysUtils.h"
#include "framework/uObjectDAO.h"
#include "framework/uPublicas.h"
#include "people/uNomeSelecaoColDBMGR.h"
#include "people/uNomeSelecaoTercDBMGR.h"
#include "support/TestDatabase.h"

using namespace ondrel;
using ondrel::test::DbTest;

namespace {

// Restores the user and the running system a test changes.
struct UsuarioSistemaNomeSelecao {
    int Usuario = WP_CODIGOUSUARIO;
    ~UsuarioSistemaNomeSelecao() {
        WP_CODIGOUSUARIO = Usuario;
        TPublicas::SetSistema(TSistemaQEV(0));
    }
};

// The codes of the open result.
template <class M>
std::set<int> CodigosNomeSelecao(M* prMgr) {
    std::set<int> c;
    for (prMgr->First(); !prMgr->Eof(); prMgr->Next()) c.insert(prMgr->GetCODIGOSEL());
    return c;
}

}  // namespace

class NomeSelecaoTest : public DbTest {
protected:
    static void SetUpTestSuite() {
        DbTest::SetUpTestSuite();
        // Selections 1 to 5 in both tables: system 2 of user 7, of nobody, of user 8; system 5 of
        // user 7 and of nobody.
        std::vector<std::string> s;
        for (const char* t : {"KRH_BASE_TSELECOESCOL", "KRH_BASE_TNOMESELTERC"})
            for (const char* v : {"1, 2, 7, 'Minha'", "2, 2, null, 'Comum'", "3, 2, 8, 'De outro'",
                                  "4, 5, 7, 'Outro sistema'", "5, 5, null, 'Comum de outro sistema'"})
                s.push_back(std::string("insert into ") + t + " (BDCODIGOSEL, BDCODSIS, BDCODUSU, BDNOMESEL) values (" +
                            v + ")");
        ASSERT_EQ(TDAOFactory::Executa_Script(s), "");
    }
};

TEST_F(NomeSelecaoTest, BindingAndTextsOfTheConsultation) {
    UsuarioSistemaNomeSelecao restaura;
    WP_CODIGOUSUARIO = 7;
    TComponent owner;
    auto* col = TNomeSelecaoColMGR::CreateMgr(&owner, true);
    auto* ter = TNomeSelecaoTercMGR::CreateMgr(&owner, false);
    EXPECT_EQ(col->DataModuleName(), "dmRHCadastro");
    EXPECT_EQ(ter->DataModuleName(), "dmRHConsulta");
    EXPECT_EQ(col->DataSetName(), "tbNomeSelecaoCol");
    EXPECT_EQ(ter->DataSetName(), "tbNomeSelTerc");
    EXPECT_EQ(col->TableName(), "KRH_BASE_TSELECOESCOL");
    EXPECT_EQ(ter->TableName(), "KRH_BASE_TNOMESELTERC");
    EXPECT_EQ(col->GetTypePost(), tpTable);
    EXPECT_EQ(ter->GetTypePost(), tpTable);

    // The HR system unless the host says otherwise.
    EXPECT_EQ(TNomeSelecaoColMGR::GetSQLConsulta(),
              "select * FROM krh_base_tselecoescol  sel where sel.BDCODSIS = 2 and ( sel.bdcodusu = 7 or "
              "sel.bdcodusu is null)");
    TPublicas::SetSistema(TSistemaQEV(5));
    EXPECT_EQ(TNomeSelecaoTercMGR::GetSQLConsulta(),
              "select * FROM KRH_BASE_TNOMESELTERC  sel where sel.BDCODSIS = 5 and ( sel.bdcodusu = 7 or "
              "sel.bdcodusu is null)");
    ter->getConsulta();
    EXPECT_EQ(ter->GetCommandText(), TNomeSelecaoTercMGR::GetSQLConsulta());
}

TEST_F(NomeSelecaoTest, AUserSeesHisAndTheSharedSelectionsOfTheRunningSystem) {
    struct Caso {
        int Sistema, Usuario;
        std::set<int> Codigos;
    };
    const std::vector<Caso> casos = {
        {2, 7, {1, 2}},   // his and the shared one, not user 8's nor system 5's
        {2, 8, {2, 3}},
        {2, 9, {2}},      // a user without selections sees the shared one
        {5, 7, {4, 5}},
        {6, 7, {}},
    };
    UsuarioSistemaNomeSelecao restaura;
    TComponent owner;
    auto* col = TNomeSelecaoColMGR::CreateMgr(&owner, false);
    auto* ter = TNomeSelecaoTercMGR::CreateMgr(&owner, false);
    for (const auto& c : casos) {
        SCOPED_TRACE("sistema " + IntToStr(c.Sistema) + ", usuário " + IntToStr(c.Usuario));
        TPublicas::SetSistema(TSistemaQEV(c.Sistema));
        WP_CODIGOUSUARIO = c.Usuario;
        col->getConsulta();
        EXPECT_EQ(CodigosNomeSelecao(col), c.Codigos);
        ter->getConsulta();
        EXPECT_EQ(CodigosNomeSelecao(ter), c.Codigos);
    }
}

TEST_F(NomeSelecaoTest, ANameSavedWithoutACodeTakesTheNextOne) {
    UsuarioSistemaNomeSelecao restaura;
    WP_CODIGOUSUARIO = 7;
    TComponent owner;
    auto* ter = TNomeSelecaoTercMGR::CreateMgr(&owner, true);
    ter->getConsulta();
    ter->Append();
    ter->SetCODSIS(2);
    ter->SetCODUSU(7);
    ter->SetNOMESEL("Prestadores de março");
    ter->Post();
    ter->Commit();

    auto* cons = TNomeSelecaoTercMGR::CreateMgr(&owner, false);
    cons->CommandText("select BDCODIGOSEL from KRH_BASE_TNOMESELTERC where BDNOMESEL = 'Prestadores de março'", 0);
    ASSERT_EQ(cons->RecordCount(), 1);
    const int codigo = cons->GetCODIGOSEL();
    EXPECT_GT(codigo, 0);
    cons->getConsulta();
    EXPECT_EQ(CodigosNomeSelecao(cons).count(codigo), 1u);
}
