// The process, entry and lookup forms of the HR screens: Escape and Enter rules, the confirmed
// deletion with its steps (a failing step tells why), the memo refresh and hidden columns of the
// pay-item lookups, and the forms found by class name.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/uDialogs_QEV.h"
#include "support/TestDatabase.h"
#include "ui/uConsulta_Padrao_Verbas.h"
#include "ui/uDigitacao_Padrao_Colaborador_RH.h"
#include "ui/uEdit_ColCon.h"
#include "ui/uProcesso_Colaborador_Padrao_RH.h"
#include "ui/uProcessos_Filtros_RH.h"

using namespace ondrel;

namespace {

// Answers dialogs with a fixed result while it is in scope and starts with an empty record. The
// destructor ends the test mode even when an ASSERT leaves the block early, so the object must
// have a name and live as long as the calls that open dialogs.
struct DialogosForm {
    explicit DialogosForm(int r) { SetDialogTestMode(true, r); LimpaDialogosRegistrados(); }
    ~DialogosForm() { SetDialogTestMode(false); }
    std::vector<std::string> Textos() const {
        std::vector<std::string> v;
        for (auto& d : DialogosRegistrados()) v.push_back(d.Texto);
        return v;
    }
};

// Replaces the three deletion steps with entries in Passos, so a test can see which of them the
// form ran and in what order.
class ExclusaoTeste : public TfrProcesso_Colaborador_Padrao_Filtro_RH_Excluir {
public:
    using TfrProcesso_Colaborador_Padrao_Filtro_RH_Excluir::TfrProcesso_Colaborador_Padrao_Filtro_RH_Excluir;
    std::vector<std::string> Passos;
    bool Falha = false;

protected:
    void InicioProcesso_Excluir() override { Passos.push_back("inicio"); }
    void Processo_Excluir() override {
        Passos.push_back("processo");
        // Thrown after the step has been recorded, so Passos shows that the middle step was
        // reached and what followed it.
        if (Falha) throw Exception("Resultado bloqueado para exclusão.");
    }
    void FimProcesso_Excluir() override { Passos.push_back("fim"); }
};

// Counts the calls of the two hooks in place of their real work: Memos for the refresh of the
// memo, Puxadas for taking the chosen row.
class VerbasSimTeste : public TfrConsulta_Padrao_VerbasSim {
public:
    using TfrConsulta_Padrao_VerbasSim::TfrConsulta_Padrao_VerbasSim;
    int Memos = 0, Puxadas = 0;

protected:
    void SetMemoForm() override { ++Memos; }
    void SetPuxaDados() override { ++Puxadas; }
};

// The same counters for the other lookup, whose memo hook has a different name, SetMemoCond.
class VerbasNaoTeste : public TfrConsulta_Padrao_VerbasNao {
public:
    using TfrConsulta_Padrao_VerbasNao::TfrConsulta_Padrao_VerbasNao;
    int Memos = 0, Puxadas = 0;

protected:
    void SetMemoCond() override { ++Memos; }
    void SetPuxaDados() override { ++Puxadas; }
};

// The columns start visible, so a false read later through Visiveis was set by the form itself.
// Call it before Show, because one of the lookups already hides a column there.
template <class F>
void Colunas(F& f, int n) {
    for (int i = 0; i < n; ++i) f.grGrid_Padrao_QEV->Columns.push_back({"C" + std::to_string(i), true});
}
std::vector<bool> Visiveis(TfrConsulta_Padrao_QEV& f) {
    std::vector<bool> r;
    for (auto& c : f.grGrid_Padrao_QEV->Columns) r.push_back(c.Visible);
    return r;
}

}  // namespace

// Follows the focus and the last key handed on to the framework. A value of 0 in
// FUltimaTeclaFramework means that the form consumed the key.
TEST(FormulariosBaseRH, ProcessKeys) {
    ExclusaoTeste f;
    f.Show();
    EXPECT_EQ(f.edCODCOL->EditMaster(), f.edCODEMP);
    EXPECT_EQ(f.edCODEMP->EditSearch(), f.edCODCOL);
    EXPECT_EQ(f.edCODCOL->Hint(), "|F11 - Selecionar, Ctrl + F11 - Tira seleção");
    EXPECT_EQ(f.edCODSINTRAB->Text(), "    ");
    // Three Escapes from a filter edit: the employee edit, the company edit, then the form closes.
    f.FocaControle(f.edCODCLA);
    f.KeyDown(VK_ESCAPE);
    EXPECT_TRUE(f.Focado(f.edCODCOL));
    f.KeyDown(VK_ESCAPE);
    EXPECT_TRUE(f.Focado(f.edCODEMP));
    EXPECT_TRUE(f.Showing());
    f.KeyDown(VK_ESCAPE);
    EXPECT_FALSE(f.Showing());
    EXPECT_EQ(f.FUltimaTeclaFramework, 0) << "Escape never reaches the framework";
    // Enter in the company edit moves to the employee edit and is consumed; disabled, it passes.
    f.FocaControle(f.edCODEMP);
    f.KeyDown(VK_RETURN);
    EXPECT_TRUE(f.Focado(f.edCODCOL));
    EXPECT_EQ(f.FUltimaTeclaFramework, 0);
    f.FocaControle(f.edCODEMP);
    f.edCODCOL->SetEnabled(false);
    f.KeyDown(VK_RETURN);
    EXPECT_TRUE(f.Focado(f.edCODEMP));
    EXPECT_EQ(f.FUltimaTeclaFramework, VK_RETURN);
    // With neither edit able to take it, Escape from elsewhere closes.
    f.Show();
    f.edCODEMP->SetEnabled(false);
    f.FocaControle(f.edCODCLA);
    f.KeyDown(VK_ESCAPE);
    EXPECT_FALSE(f.Showing());
    f.BeforeGetParamsMOrVa();
    EXPECT_EQ(f.IgnoredFields(), (std::vector<std::string>{"edCODCOL", "edCODSINTRAB", "edCODCLA"}));
    f.SetEditsMaster();
    // Stops here if the size is wrong, because the next lines read element 0.
    ASSERT_EQ(f.edCODCOL->EditsMaster().size(), 1u);
    EXPECT_EQ(f.edCODCOL->EditsMaster()[0].EditMaster, f.edCODEMP);
    EXPECT_EQ(f.edCODCOL->EditsMaster()[0].DataType, dtInteger);
}

// Each block uses a new form, so steps and focus don't carry over. The question comes before any
// step: with No nothing runs, with Yes the three steps run in order.
TEST(FormulariosBaseRH, DeletionSteps) {
    const std::string pergunta = "Todos os dados serão excluídos!\r^Deseja continuar o processo de exclusão?";
    {
        ExclusaoTeste f;
        f.FocaControle(f.edCODCLA);
        DialogosForm d(mrNo);
        f.spExcluir->Click();
        EXPECT_TRUE(f.Passos.empty());
        EXPECT_EQ(d.Textos(), std::vector<std::string>{pergunta});
        EXPECT_TRUE(f.Focado(f.edCODCOL));
    }
    {
        ExclusaoTeste f;
        DialogosForm d(mrYes);
        f.spExcluirClick();
        EXPECT_EQ(f.Passos, (std::vector<std::string>{"inicio", "processo", "fim"}));
    }
    {
        ExclusaoTeste f;
        // The exception from the middle step must not leave the click handler. The last step is
        // skipped, the message is shown as an error and the focus goes to the employee edit, as
        // after a No.
        f.Falha = true;
        DialogosForm d(mrYes);
        f.spExcluirClick();
        EXPECT_EQ(f.Passos, (std::vector<std::string>{"inicio", "processo"}));
        // Entry 0 is the question and entry 1 the error; the size is asserted first because entry
        // 1 is read next.
        ASSERT_EQ(DialogosRegistrados().size(), 2u);
        EXPECT_EQ(DialogosRegistrados()[1].Tipo, mtError);
        EXPECT_EQ(DialogosRegistrados()[1].Texto, "Resultado bloqueado para exclusão.");
        EXPECT_TRUE(f.Focado(f.edCODCOL));
    }
}

TEST(FormulariosBaseRH, EntryFormsAndFrames) {
    TfrDigitacao_Padrao_Colaborador_RH f;
    EXPECT_EQ(f.edCODCOL->EditMaster(), f.edCODEMP);
    EXPECT_EQ(f.spConsultaColaborador->Hint(), "Consultar");
    f.KeyDown(VK_ESCAPE);
    EXPECT_TRUE(f.FTeclouEsc);
    // The Esc mark lasts until the next key: Enter clears it, so a later check isn't skipped
    // because of an old Escape.
    f.KeyDown(VK_RETURN);
    EXPECT_FALSE(f.FTeclouEsc);
    TfrDigitacao_Padrao_Detalhe_Colaborador_RH d;
    EXPECT_EQ(d.edCODCOL->EditMaster(), d.edCODEMP);

    TForm form;
    auto* fr = new TfmProcessos_Filtros_RH_Tomador(&form);
    fr->FrameEnter();
    EXPECT_TRUE(form.Focado(fr->edCODTPCC));
    // Disabling the tomador filter reaches the frame and also its edit, button and label one by
    // one, so each of them reports itself as disabled.
    fr->DesabilitaTomador();
    EXPECT_FALSE(fr->Enabled());
    EXPECT_FALSE(fr->edCODTPCC->Enabled());
    EXPECT_FALSE(fr->spConsultaCodTPCC->Enabled());
    EXPECT_FALSE(fr->lbCODTPCC->Enabled());
    auto* fs = new TfmProcessos_Filtros_RH(&form);
    fs->FrameEnter();
    EXPECT_TRUE(form.Focado(fs->edCODSINTRAB));
}

// The two lookups differ in when they hide columns, which keys refresh the memo and what they do
// with F12, so a change in one must not be copied to the other unchecked.
TEST(FormulariosBaseRH, LookupsRefreshMemosAndHideColumns) {
    VerbasSimTeste s;
    Colunas(s, 5);
    s.Show();
    EXPECT_EQ(s.Memos, 1);
    EXPECT_EQ(Visiveis(s), (std::vector<bool>{true, true, true, true, true}));
    // Show has already counted 1. Seven keys follow and the total is 7, so six of them refresh the
    // memo and one doesn't.
    for (Word k : {VK_DOWN, VK_UP, VK_PRIOR, VK_NEXT, Word(35), Word(36), Word(37)}) s.grGrid_Padrao_QEVKeyUp(k, 0);
    EXPECT_EQ(s.Memos, 7);
    // Show left the five columns visible; it is the removal of the filter that hides the last two.
    s.spRetirarFiltroClick();
    EXPECT_EQ(Visiveis(s), (std::vector<bool>{true, true, true, false, false}));
    s.grGrid_Padrao_QEVCellClick();
    s.spUltimoRegistroClick();
    // Three more refreshes on top of 7: removing the filter, clicking a cell and going to the last
    // record.
    EXPECT_EQ(s.Memos, 10);
    s.KeyDown(Word(123));
    EXPECT_EQ(s.FUltimaTeclaFramework, 0) << "F12 is ignored";
    s.KeyDown(VK_RETURN);
    EXPECT_EQ(s.Puxadas, 1);

    VerbasNaoTeste n;
    Colunas(n, 3);
    n.Show();
    // Here the third column is already hidden by Show, and removing the filter later must not
    // bring it back.
    EXPECT_EQ(Visiveis(n), (std::vector<bool>{true, true, false}));
    for (Word k : {VK_DOWN, VK_UP, VK_PRIOR, VK_NEXT, Word(35), Word(36)}) n.grGrid_Padrao_QEVKeyUp(k, 0);
    // Six keys were sent and the total is still below six, so this form doesn't refresh on each of
    // the keys that it was given.
    EXPECT_EQ(n.Memos, 5);
    n.spRetirarFiltroClick();
    EXPECT_EQ(Visiveis(n), (std::vector<bool>{true, true, false}));
    n.KeyDown(Word(123));
    EXPECT_EQ(n.FUltimaTeclaFramework, 123);
    n.KeyDown(VK_RETURN);
    EXPECT_EQ(n.Puxadas, 1);
    EXPECT_EQ(n.lbCondicao->Caption(), "Condição");
}

class FormulariosPorNomeTest : public ondrel::test::DbTest {};

// The forms are made from a text, so renaming a class breaks whoever looks it up, without an error
// at build time. Comparing ClassName with the same text shows that the name leads to that class
// and not to a base of it.
TEST_F(FormulariosPorNomeTest, FourFormsFoundByClassName) {
    for (const char* nome : {"TfrConsulta_Padrao_VerbasSim", "TfrProcesso_Colaborador_Padrao_RH",
                             "TfrConsulta_Padrao_VerbasNao", "TfrDigitacao_Padrao_Colaborador_RH"}) {
        SCOPED_TRACE(nome);
        // Created without an owner, so the unique_ptr is what destroys the form.
        std::unique_ptr<TComponent> f(FindClass(nome).Create(nullptr));
        EXPECT_EQ(f->ClassName(), nome);
    }
    std::unique_ptr<TComponent> p(FindClass("TfrProcesso_Colaborador_Padrao_RH").Create(nullptr));
    // The cast is not checked at run time; it holds because the object was created under exactly
    // this class name.
    EXPECT_NE(static_cast<TfrProcesso_Colaborador_Padrao_RH*>(p.get())->FDAO, nullptr) << "the contract manager";
}
