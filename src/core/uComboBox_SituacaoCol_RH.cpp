/*
 * Offers a choice of employee situations and turns the selected line back into its situation. The
 * constructor builds one entry per enum value, and the offered set decides which of them each
 * rebuild lists. The items carry the addresses of those entries, so reading and writing the choice
 * compare situations and not texts.
 */
#include "core/uComboBox_SituacaoCol_RH.h"

#include "core/uPaletaComponentes_RH.h"
#include "core/uUtil_RH.h"

namespace ondrel {

TComboBox_SituacaoCol_RH::TComboBox_SituacaoCol_RH(TComponent* AOwner) : TComboBox(AOwner) {
    for (int i = 0; i < EnumCount<TSituacaoFuncionario>(); ++i) {
        FListaTipos.push_back(std::make_unique<TObjComboOrdenacaoSit>(
            TSituacaoFuncionario(i), TPreencheCombosRH::GetDescSituacaoFuncionario(i)));
        // Every situation starts out offered; a caller narrows the set afterwards.
        FTiposComboOrdenacao.Include(TSituacaoFuncionario(i));
    }
}

TComboBox_SituacaoCol_RH::~TComboBox_SituacaoCol_RH() {
    // The items point at the entries: empty them before the entries go.
    Clear();
}

void TComboBox_SituacaoCol_RH::HandleNeeded() {
    if (!FHandleAllocated) CreateWnd();
}

void TComboBox_SituacaoCol_RH::CreateWnd() {
    // With the flag set, later HandleNeeded calls do not rebuild the items, which would reset the
    // selection.
    FHandleAllocated = true;
    AtualizaItems();
}

void TComboBox_SituacaoCol_RH::AtualizaItems() {
    Clear();
    for (const auto& wEntrada : FListaTipos)
        if (FTiposComboOrdenacao.Contains(wEntrada->GetTipo()))
            Items().AddObject(wEntrada->GetDescricao(), wEntrada.get());
    // The shown text follows the selection: the first item's, or empty.
    SetItemIndex(Items().Count() > 0 ? 0 : -1);
    FWidth = 280;
}

void TComboBox_SituacaoCol_RH::SetTiposComboOrdenacao(const TSituacoesFuncionario& prValue) {
    FTiposComboOrdenacao = prValue;
    // The rebuild selects the first item again, even when the earlier choice is still offered, so
    // set the offered situations before the chosen one.
    AtualizaItems();
}

TSituacaoFuncionario TComboBox_SituacaoCol_RH::GetTipoSituacao() const {
    const int i = ItemIndex();
    if (i < 0) throw Exception("Index is out of bound");
    return static_cast<TObjComboOrdenacaoSit*>(Items().Objects(i))->GetTipo();
}

void TComboBox_SituacaoCol_RH::SetTipoSituacao(TSituacaoFuncionario prValue) {
    for (int i = 0; i < Items().Count(); ++i)
        if (static_cast<TObjComboOrdenacaoSit*>(Items().Objects(i))->GetTipo() == prValue) {
            SetItemIndex(i);
            return;
        }
}

void uComboBox_SituacaoCol_RH::Register() {
    RegisterComponents("RH Standard", {{"TComboBox_SituacaoCol_RH", [](TComponent* AOwner) -> TComponent* {
                                            return new TComboBox_SituacaoCol_RH(AOwner);
                                        }}});
}

}  // namespace ondrel
