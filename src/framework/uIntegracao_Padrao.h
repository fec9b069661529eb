#pragma once
// The framework's integration (import and export) form and its manager, headless: the export
// manager the screen drives, the file edit, the toolbar with its images, the screen-configuration
// component, the drop-down lock of the default configuration, and the user's rights the
// configuration commands check.
#include <string>
#include <vector>

#include "framework/Forms.h"
#include "framework/uProcessoMirto.h"
#include "framework/uFormularios_Padrao_QEV.h"
#include "framework/uScreenUserConfig.h"
#include "framework/uStringGrid_QEV.h"

namespace ondrel {

// The session user's standing (TUsuarioMGR::GetUsuarioAdministrador), a member of the master group,
// and whether a sequence of reports is running.
extern bool WP_GRUPOMASTER;
extern bool WP_SEQUENCIARELATORIO;

class TIntegracao_Padrao_MGR : public TComponent {
public:
    explicit TIntegracao_Padrao_MGR(TComponent* AOwner = nullptr) : TComponent(AOwner) {}
    std::string ClassName() const override { return "TIntegracao_Padrao_MGR"; }
    virtual void Inicializa() {}
};

// A toolbar button that may carry a drop-down menu and a mark (down).
class TToolButton_Menu_QEV : public TControl {
public:
    explicit TToolButton_Menu_QEV(TComponent* AOwner = nullptr) : TControl(AOwner) {}
    std::string ClassName() const override { return "TToolButton_Menu_QEV"; }
    std::string Caption;
    int ImageIndex = -1;
    bool Marcado = false;
    TPopupMenu* DropdownMenu = nullptr;
    bool EstiloDropDown = true;
    TNotifyEvent OnClick;
    void Click() { if (OnClick) OnClick(this); }
};

class TfrIntegracao_Padrao : public TFormBase_QEV {
public:
    explicit TfrIntegracao_Padrao(TComponent* AOwner = nullptr);
    std::string ClassName() const override { return "TfrIntegracao_Padrao"; }

    TIntegracao_Padrao_MGR* FExportacao = nullptr;
    TEdit* edArquivo;
    TScreenUserConfig* ScreenUserConfig;
    // The toolbar's images, by name from the image library; an index is a position here.
    std::vector<std::string> ImagensToolbar;
    int AdicionaImagemToolbar(const std::string& prNome);

    virtual void AfterAddButtons() {}
    virtual bool PodeFecharForm() { return true; }
    void DesabilitarDropdownConfigPadrao(bool prValor) { FDropdownDesabilitado = prValor; }
    bool DropdownConfigPadraoDesabilitado() const { return FDropdownDesabilitado; }

private:
    bool FDropdownDesabilitado = false;
};

}  // namespace ondrel
