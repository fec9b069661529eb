/*
 * Drives two lookup forms that repaint formula or condition memos whenever the grid's current row
 * may have changed. Each event handler lets the framework form do its work first and then calls
 * SetMemoForm or SetMemoCond, so the memos are filled from the row the base has settled on. Enter
 * goes to SetPuxaDados, which takes the row as the answer. Both forms are registered by class
 * name.
 */
#include "ui/uConsulta_Padrao_Verbas.h"

#include "ui/uCriaControlesRH.h"

namespace ondrel {

namespace {

constexpr Word cVK_END = 35, cVK_HOME = 36, cVK_F12 = 123;

// Hides the last prQuantas columns of the lookup grid.
void EscondeUltimasColunasConsRH(TDBGrid_Consulta_QEV* prGrid, int prQuantas) {
    // The start is held at 0 or above: with 1 column and 2 to hide, n - prQuantas is -1 and the
    // loop begins at 0. With 6 columns and 2 to hide, columns 4 and 5 disappear.
    const int n = int(prGrid->Columns.size());
    for (int i = std::max(0, n - prQuantas); i < n; ++i) prGrid->Columns[size_t(i)].Visible = false;
}

// The initialiser runs at program start, so the forms can be found by name before any code asks
// for them.
const bool kRegistraConsultasVerbasRH = [] {
    RegisterClass<TfrConsulta_Padrao_VerbasSim>("TfrConsulta_Padrao_VerbasSim");
    RegisterClass<TfrConsulta_Padrao_VerbasNao>("TfrConsulta_Padrao_VerbasNao");
    return true;
}();

}  // namespace

TfrConsulta_Padrao_VerbasSim::TfrConsulta_Padrao_VerbasSim(TComponent* AOwner) : TfrConsulta_Padrao_QEV(AOwner) {
    sptFormulaReferencia = CriaControleRH<TSplitter>(this, "sptFormulaReferencia");
    pnFormulas = CriaControleRH<TPanel>(this, "pnFormulas");
    sptFormulaValor = CriaControleRH<TSplitter>(this, "sptFormulaValor");
    pnFormulaRef = CriaControleRH<TPanel>(this, "pnFormulaRef");
    lbMostraFormulaRef = CriaLabelRH(this, "lbMostraFormulaRef", "Fórmula Referência");
    mmMostraFormulaRef = CriaControleRH<TMemo>(this, "mmMostraFormulaRef");
    pnFormulaValor = CriaControleRH<TPanel>(this, "pnFormulaValor");
    lbMostraFormulaVal = CriaLabelRH(this, "lbMostraFormulaVal", "Fórmula Valor");
    mmMostraFormulaVal = CriaControleRH<TMemo>(this, "mmMostraFormulaVal");
    ToolButton2 = CriaControleRH<TToolButton>(this, "ToolButton2");
    spEspelhado = CriaControleRH<TSpeedButton>(this, "spEspelhado");
    spEspelhado->SetHint("Espelhos da verba");
}

void TfrConsulta_Padrao_VerbasSim::FormShow(TObject* Sender) {
    TfrConsulta_Padrao_QEV::FormShow(Sender);
    SetMemoForm();
}

void TfrConsulta_Padrao_VerbasSim::FormKeyDown(TObject* Sender, Word& Key, TShiftState Shift) {
    // F12 ends here and does not reach the base handler.
    if (Key == cVK_F12) return;
    if (Key == VK_RETURN) {
        // Enter is answered by the screen's own hook, and the return keeps the base from handling
        // the same key again.
        SetPuxaDados();
        return;
    }
    TfrConsulta_Padrao_QEV::FormKeyDown(Sender, Key, Shift);
}

void TfrConsulta_Padrao_VerbasSim::grGrid_Padrao_QEVCellClick() {
    TfrConsulta_Padrao_QEV::grGrid_Padrao_QEVCellClick();
    SetMemoForm();
}

void TfrConsulta_Padrao_VerbasSim::grGrid_Padrao_QEVDblClick() {
    TfrConsulta_Padrao_QEV::grGrid_Padrao_QEVDblClick();
    SetMemoForm();
}

void TfrConsulta_Padrao_VerbasSim::grGrid_Padrao_QEVKeyUp(Word& Key, TShiftState Shift) {
    TfrConsulta_Padrao_QEV::grGrid_Padrao_QEVKeyUp(Key, Shift);
    // Only keys that can move the current row refill the memos; other keys, such as letters, would
    // repeat the same work for the same row.
    if (Key == VK_DOWN || Key == VK_UP || Key == VK_PRIOR || Key == VK_NEXT || Key == cVK_END || Key == cVK_HOME)
        SetMemoForm();
}

void TfrConsulta_Padrao_VerbasSim::spRetirarFiltroClick() {
    TfrConsulta_Padrao_QEV::spRetirarFiltroClick();
    // Hidden again after the base handler has run, so that whatever it does to the columns cannot
    // leave the last two showing. The memos follow because the current row may be another one
    // without the filter.
    EscondeUltimasColunasConsRH(grGrid_Padrao_QEV, 2);
    SetMemoForm();
}

TfrConsulta_Padrao_VerbasNao::TfrConsulta_Padrao_VerbasNao(TComponent* AOwner) : TfrConsulta_Padrao_QEV(AOwner) {
    sptCondicao = CriaControleRH<TSplitter>(this, "sptCondicao");
    pnCondicao = CriaControleRH<TPanel>(this, "pnCondicao");
    lbCondicao = CriaLabelRH(this, "lbCondicao", "Condição");
    mmMostraCondicao = CriaControleRH<TMemo>(this, "mmMostraCondicao");
}

void TfrConsulta_Padrao_VerbasNao::FormShow(TObject* Sender) {
    TfrConsulta_Padrao_QEV::FormShow(Sender);
    // The last column is hidden once the base has shown the form, and spRetirarFiltroClick repeats
    // this after the filter is removed.
    EscondeUltimasColunasConsRH(grGrid_Padrao_QEV, 1);
    SetMemoCond();
}

void TfrConsulta_Padrao_VerbasNao::FormKeyDown(TObject* Sender, Word& Key, TShiftState Shift) {
    if (Key == VK_RETURN) {
        SetPuxaDados();
        return;
    }
    TfrConsulta_Padrao_QEV::FormKeyDown(Sender, Key, Shift);
}

void TfrConsulta_Padrao_VerbasNao::grGrid_Padrao_QEVCellClick() {
    TfrConsulta_Padrao_QEV::grGrid_Padrao_QEVCellClick();
    SetMemoCond();
}

void TfrConsulta_Padrao_VerbasNao::grGrid_Padrao_QEVDblClick() {
    TfrConsulta_Padrao_QEV::grGrid_Padrao_QEVDblClick();
    SetMemoCond();
}

void TfrConsulta_Padrao_VerbasNao::grGrid_Padrao_QEVKeyUp(Word& Key, TShiftState Shift) {
    TfrConsulta_Padrao_QEV::grGrid_Padrao_QEVKeyUp(Key, Shift);
    if (Key == VK_DOWN || Key == VK_UP || Key == VK_PRIOR || Key == VK_NEXT) SetMemoCond();
}

void TfrConsulta_Padrao_VerbasNao::spRetirarFiltroClick() {
    TfrConsulta_Padrao_QEV::spRetirarFiltroClick();
    EscondeUltimasColunasConsRH(grGrid_Padrao_QEV, 1);
    SetMemoCond();
}

}  // namespace ondrel
