#pragma once
// The framework's integration (import and export) form and its manager, headless: the export
// manager the screen drives, the file edit, the toolbar with its images, the screen-configuration
// component, the drop-down lock of the default configuration, and the user's rights the
// configuration commands check.
#include <memory>
#include <string>
#include <vector>

#include "framework/Forms.h"
#include "framework/uProcessoMirto.h"
#include "framework/uFormularios_Padrao_QEV.h"
#include "framework/uObjectDAO.h"
#include "framework/uScreenUserConfig.h"
#include "framework/uStringGrid_QEV.h"

namespace ondrel {

// The session user's standing (TUsuarioMGR::GetUsuarioAdministrador), a member of the master group,
// and whether a sequence of reports is running.
extern bool WP_GRUPOMASTER;
extern bool WP_SEQUENCIARELATORIO;

class TfrStatusProcesso;

// The manager of an integration (an import or an export): a record manager on the query data
// module, with the status window of its run. Execute runs it; each kind of integration supplies it.
class TIntegracao_Padrao_MGR : public TDAOFactory {
public:
    explicit TIntegracao_Padrao_MGR(TComponent* AOwner = nullptr);
    ~TIntegracao_Padrao_MGR() override;
    std::string ClassName() const override { return "TIntegracao_Padrao_MGR"; }

    virtual void Execute() {}

    // The status window of the run (kind: the host's process kind); SetFinalizaBarra closes it.
    TfrStatusProcesso* SetCriaBarra(TComponent* prOwner, int prTipo);
    void SetFinalizaBarra();
    TfrStatusProcesso* GetStatus() const { return FStatus.get(); }
    bool Cancelado() const;

protected:
    std::unique_ptr<TfrStatusProcesso> FStatus;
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
