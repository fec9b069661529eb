/*
 * Builds the toolbar, navigation buttons and status components of the registration screens, and
 * frees a screen with its closing event. The constructor makes the form the owner of each
 * component, so the destructor deletes none of them itself.
 */
#include "framework/uCadastro_Padrao_QEV.h"

namespace ondrel {

TfrCadastro_Padrao_QEV::TfrCadastro_Padrao_QEV(TComponent* AOwner) : TForm(AOwner) {
    auto botao = [this](const char* prNome) {
        auto* b = new TSpeedButton(this);
        b->Name = prNome;
        return b;
    };
    spLimpaCampos = botao("spLimpaCampos");
    spLimpaCampos->SetAlterna(true);
    spOK = botao("spOK");
    spExcluir = botao("spExcluir");
    spPrimeiroRegistro = botao("spPrimeiroRegistro");
    spRegistroAnterior = botao("spRegistroAnterior");
    spProximoRegistro = botao("spProximoRegistro");
    spUltimoRegistro = botao("spUltimoRegistro");
    // The handlers are virtual and called at click time, so a derived screen's override is reached
    // even though this base constructor does the wiring.
    spPrimeiroRegistro->OnClick = [this](TObject* s) { spPrimeiroRegistroClick(s); };
    spRegistroAnterior->OnClick = [this](TObject* s) { spRegistroAnteriorClick(s); };
    spProximoRegistro->OnClick = [this](TObject* s) { spProximoRegistroClick(s); };
    spUltimoRegistro->OnClick = [this](TObject* s) { spUltimoRegistroClick(s); };
    StatusBar = new TStatusBar(this, 3);
    StatusBar->Name = "StatusBar";
    imgStatus = new TImage(this);
    imgStatus->Name = "imgStatus";
    imgStatus->SetVisible(false);
    BalloonHint = new TBalloonHint(this);
    BalloonHint->Name = "BalloonHint";
}

TfrCadastro_Padrao_QEV::~TfrCadastro_Padrao_QEV() = default;

void TfrCadastro_Padrao_QEV::Free(TfrCadastro_Padrao_QEV* prForm) {
    if (!prForm) return;
    // FormDestroy comes before delete because the derived part must still exist: from this class's
    // destructor the virtual call would no longer reach the override.
    prForm->FormDestroy(prForm);
    delete prForm;
}

void TfrCadastro_Padrao_QEV::SetStatus(const std::string& prTexto, const std::string& prImagem) {
    StatusBar->SetUltimoPainel(prTexto);
    imgStatus->SetNomeImagem(prImagem);
    imgStatus->SetVisible(!prImagem.empty());
}

}  // namespace ondrel
