/*
 * Fills the list with the offered payroll types and turns its ticks into a set and back. CreateWnd
 * builds an entry for each enum value, offered or not; AtualizaCheckItems then shows those in the
 * offered set, and each item holds a bare pointer to its entry. The entries therefore have to
 * outlive the items. A rebuild loses the ticks, so the ticked set is to be written after the
 * offered one.
 */
#include "core/uCheckListBox_TipoCalculo_RH.h"

#include "core/uPaletaComponentes_RH.h"
#include "core/uUtil_RH.h"

namespace ondrel {

TCheckListBox_TipoCalculo_RH::TCheckListBox_TipoCalculo_RH(TComponent* AOwner) : TCheckListBox(AOwner) {}

TCheckListBox_TipoCalculo_RH::~TCheckListBox_TipoCalculo_RH() {
    // The items point at the entries: empty them before the entries go.
    Clear();
    FListaObjCheckListCalc.reset();
}

void TCheckListBox_TipoCalculo_RH::HandleNeeded() {
    if (!FHandleAllocated) CreateWnd();
}

void TCheckListBox_TipoCalculo_RH::CreateWnd() {
    // Set before the rest: AtualizaCheckItems below calls HandleNeeded, which would enter
    // CreateWnd again without end if this were still false.
    FHandleAllocated = true;
    // The items go first, since replacing the list frees the entries they point at.
    Clear();
    FListaObjCheckListCalc = std::make_unique<std::vector<std::unique_ptr<TObjCheckListBoxCalc>>>();
    SetItemIndex(0);
    for (int i = 0; i < EnumCount<TTipoCheckListBoxCalc>(); ++i)
        FListaObjCheckListCalc->push_back(std::make_unique<TObjCheckListBoxCalc>(
            TTipoCheckListBoxCalc(i), TPreencheCombosRH::GetDescTipoFolhaCheckList(i)));
    AtualizaCheckItems();
}

void TCheckListBox_TipoCalculo_RH::SaveRecreateItems() { FItensSalvos.Assign(Items()); }

void TCheckListBox_TipoCalculo_RH::LoadRecreateItems() {
    FItensSalvos.Clear();
    AtualizaCheckItems();
}

void TCheckListBox_TipoCalculo_RH::RecreateWnd() {
    if (!FHandleAllocated) return;
    SaveRecreateItems();
    Clear();
    FHandleAllocated = false;
    CreateWnd();
    LoadRecreateItems();
}

void TCheckListBox_TipoCalculo_RH::AtualizaCheckItems() {
    HandleNeeded();
    Items().Clear();
    CheckAll(false);
    for (const auto& wEntrada : *FListaObjCheckListCalc)
        if (FTiposCalculos.Contains(wEntrada->GetTipoCalculo()))
            Items().AddObject(wEntrada->GetDescricao(), wEntrada.get());
    CheckAll(false);
}

void TCheckListBox_TipoCalculo_RH::SetTipoCalculos(const TTiposCheckListBoxCalc& prValue) {
    // Stored first, as HandleNeeded may create the window and fill the items from it.
    FTiposCalculos = prValue;
    HandleNeeded();
    AtualizaCheckItems();
}

TObjCheckListBoxCalc* TCheckListBox_TipoCalculo_RH::Entrada(int prIndex) const {
    // prIndex is the position among the visible items, not the enum value: with just the third
    // type offered, index 0 gives that type.
    return static_cast<TObjCheckListBoxCalc*>(Items().Objects(prIndex));
}

TTiposCheckListBoxCalc TCheckListBox_TipoCalculo_RH::GetItemsSelecionados() const {
    TTiposCheckListBoxCalc wSelecionados;
    for (int i = 0; i < Items().Count(); ++i)
        if (Checked(i)) wSelecionados.Include(Entrada(i)->GetTipoCalculo());
    return wSelecionados;
}

void TCheckListBox_TipoCalculo_RH::SetItemsSelecionados(const TTiposCheckListBoxCalc& prValue) {
    UnCheckAll();
    for (int i = 0; i < Items().Count(); ++i)
        if (prValue.Contains(Entrada(i)->GetTipoCalculo())) SetChecked(i, true);
}

TTipoCheckListBoxCalc TCheckListBox_TipoCalculo_RH::GetTipoCalculo(int prIndex) const {
    return Entrada(prIndex)->GetTipoCalculo();
}

std::string TCheckListBox_TipoCalculo_RH::GetDescricao(int prIndex) const { return Entrada(prIndex)->GetDescricao(); }

void TCheckListBox_TipoCalculo_RH::UnCheckAll() { CheckAll(false); }

void uCheckListBox_TipoCalculo_RH::Register() {
    RegisterComponents("RH Standard", {{"TCheckListBox_TipoCalculo_RH", [](TComponent* AOwner) -> TComponent* {
                                            return new TCheckListBox_TipoCalculo_RH(AOwner);
                                        }}});
}

}  // namespace ondrel
