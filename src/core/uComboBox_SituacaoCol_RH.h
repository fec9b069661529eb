#pragma once
// Combo of employee situations: the screen picks one situation filter (TipoSituacao) among the
// offered ones (SituacoesColaborador); callers turn it into SQL with the situation filters.
#include <memory>
#include <string>
#include <vector>

#include "core/uRHTypes.h"
#include "framework/StdCtrls.h"

namespace ondrel {

// One entry of the combo: the situation and its text.
class TObjComboOrdenacaoSit : public TObject {
public:
    TObjComboOrdenacaoSit(TSituacaoFuncionario prTipo, const std::string& prDescricao)
        : FTipo(prTipo), FDescricao(prDescricao) {}
    std::string ClassName() const override { return "TObjComboOrdenacaoSit"; }
    TSituacaoFuncionario GetTipo() const { return FTipo; }
    const std::string& GetDescricao() const { return FDescricao; }

private:
    TSituacaoFuncionario FTipo;
    std::string FDescricao;
};

class TComboBox_SituacaoCol_RH : public TComboBox {
public:
    explicit TComboBox_SituacaoCol_RH(TComponent* AOwner = nullptr);
    ~TComboBox_SituacaoCol_RH() override;
    std::string ClassName() const override { return "TComboBox_SituacaoCol_RH"; }

    // The control's window, created on demand; creating it fills the items.
    bool HandleAllocated() const { return FHandleAllocated; }
    void HandleNeeded();

    // Lists the offered situations in declaration order and selects the first (none when empty).
    void AtualizaItems();

    // Offered set (published SituacoesColaborador).
    TSituacoesFuncionario GetTiposComboOrdenacao() const { return FTiposComboOrdenacao; }
    void SetTiposComboOrdenacao(const TSituacoesFuncionario& prValue);
    // Chosen situation (published TipoSituacao). Reading with nothing selected raises
    // "Index is out of bound"; writing a situation not offered keeps the selection.
    TSituacaoFuncionario GetTipoSituacao() const;
    void SetTipoSituacao(TSituacaoFuncionario prValue);

    int GetWidth() const { return FWidth; }
    void SetWidth(int prValue) { FWidth = prValue; }

protected:
    virtual void CreateWnd();

private:
    std::vector<std::unique_ptr<TObjComboOrdenacaoSit>> FListaTipos;
    TSituacoesFuncionario FTiposComboOrdenacao;
    bool FHandleAllocated = false;
    int FWidth = 145;
};

// Puts the control on the palette page "RH Standard".
namespace uComboBox_SituacaoCol_RH {
void Register();
}


}  // namespace ondrel
