// The raise-reason field of the values-by-date screen: the code edit looks the reason up, shows
// its description and refuses an unregistered code unless the edit accepts those.
#include <gtest/gtest.h>

#include <string>

#include "framework/StdCtrls.h"
#include "framework/uDialogs_QEV.h"
#include "framework/uObjectDAO.h"
#include "support/TestDatabase.h"
#include "ui/uEdit_Codigo_Search_RH.h"

using namespace ondrel;
using ondrel::test::DbTest;

// Checks the lookup edit against one real table row: code 4 is inserted once for the suite, and a
// single edit and panel then go through a table of cases. As both objects are shared, each case
// resets the caption, the accept switch and the recorded dialogs before it calls Search.
class MotivoAumentoTest : public DbTest {
protected:
    static void SetUpTestSuite() {
        // This static function hides the base one, so the database setup has to be called by name
        // before the insert can run.
        DbTest::SetUpTestSuite();
        ASSERT_EQ(TDAOFactory::Executa_Script(
                      {"insert into KRH_BASE_TMOTAUMSAL (BDCODMAS, BDDESCMAS) values (4, 'Mérito')"}),
                  "");
    }
};

TEST_F(MotivoAumentoTest, ReasonSearchFillsThePanelOrRefusesTheCode) {
    TComponent o;
    TEdit_Codigo_Search_RH ed(&o);
    TPanel painel(&o);
    ed.SetTipoCodigo(tcMotAumSal);
    ed.SetPanel(&painel);
    struct Caso {
        const char* Nome;
        std::string Codigo;
        bool Aceita;
        std::string Painel;
        bool Inconsistente;
        bool Mensagem;
    } casos[] = {
        {"registered", "4", false, "Mérito", false, false},
        {"unregistered", "9", false, "", true, true},
        {"unregistered accepted", "9", true, "", false, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nome);
        LimpaDialogosRegistrados();
        // A known old caption makes the empty result meaningful: Search must clear the panel, not
        // just leave it alone.
        painel.SetCaption("antes");
        ed.SetAceitaNaoCadastrado(c.Aceita);
        ed.SetText(c.Codigo);
        ed.Search();
        EXPECT_EQ(painel.Caption(), c.Painel);
        EXPECT_EQ(ed.Inconsistencia(), c.Inconsistente);
        // Stops the test here on a wrong count, because the next check indexes the first recorded
        // dialog.
        ASSERT_EQ(DialogosRegistrados().size(), c.Mensagem ? 1u : 0u);
        if (c.Mensagem) {
            EXPECT_EQ(DialogosRegistrados()[0].Texto, "Aumento salarial não cadastrado! F4 para cadastrar.");
        }
    }
}
