#pragma once
// Check list of payroll types: the screen ticks the types a process or report covers. The types
// offered are a set (TipoCalculos); each visible item carries its entry object.
#include <memory>
#include <string>
#include <vector>

#include "core/uRHTypes.h"
#include "framework/StdCtrls.h"

namespace ondrel {

// One entry of the list: the payroll type and its text.
class TObjCheckListBoxCalc : public TObject {
public:
    TObjCheckListBoxCalc(TTipoCheckListBoxCalc prTipoCalculo, const std::string& prDescricao)
        : FTipoCalculo(prTipoCalculo), FDescricao(prDescricao) {}
    std::string ClassName() const override { return "TObjCheckListBoxCalc"; }
    TTipoCheckListBoxCalc GetTipoCalculo() const { return FTipoCalculo; }
    const std::string& GetDescricao() const { return FDescricao; }

private:
    TTipoCheckListBoxCalc FTipoCalculo;
    std::string FDescricao;
};

class TCheckListBox_TipoCalculo_RH : public TCheckListBox {
public:
    explicit TCheckListBox_TipoCalculo_RH(TComponent* AOwner = nullptr);
    ~TCheckListBox_TipoCalculo_RH() override;
    std::string ClassName() const override { return "TCheckListBox_TipoCalculo_RH"; }

    // The control's window: created on demand (HandleNeeded) and recreated with RecreateWnd.
    bool HandleAllocated() const { return FHandleAllocated; }
    void HandleNeeded();
    void RecreateWnd();

    // Clears the items and adds, in declaration order, each offered type (ticks are lost).
    void AtualizaCheckItems();

    // Offered set (published TipoCalculos).
    TTiposCheckListBoxCalc GetTipoCalculos() const { return FTiposCalculos; }
    void SetTipoCalculos(const TTiposCheckListBoxCalc& prValue);
    // Ticked set (published ItemsSelecionados); types not offered are ignored on writing.
    TTiposCheckListBoxCalc GetItemsSelecionados() const;
    void SetItemsSelecionados(const TTiposCheckListBoxCalc& prValue);

    TTipoCheckListBoxCalc GetTipoCalculo(int prIndex) const;
    std::string GetDescricao(int prIndex) const;
    void UnCheckAll();

    void Resize() {}

protected:
    virtual void CreateWnd();
    virtual void SaveRecreateItems();
    // The saved items are ignored: the list is rebuilt from the offered set.
    virtual void LoadRecreateItems();

private:
    TObjCheckListBoxCalc* Entrada(int prIndex) const;

    TTiposCheckListBoxCalc FTiposCalculos;
    std::unique_ptr<std::vector<std::unique_ptr<TObjCheckListBoxCalc>>> FListaObjCheckListCalc;
    bool FHandleAllocated = false;
    TStringList FItensSalvos;
};

// Puts the control on the palette page "RH Standard".
namespace uCheckListBox_TipoCalculo_RH {
void Register();
}


}  // namespace ondrel
