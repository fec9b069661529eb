/*
 * Gives an integration run its status window and the form its controls, and holds the process-wide
 * user flags.
 */
#include "framework/uIntegracao_Padrao.h"

#include "framework/uStatusProcesso.h"

namespace ondrel {

namespace {
bool& UsuarioAdministradorSessao() {
    static bool v = false;
    return v;
}
}  // namespace

bool WP_GRUPOMASTER = false;
bool WP_SEQUENCIARELATORIO = false;

bool TUsuarioMGR::GetUsuarioAdministrador() { return UsuarioAdministradorSessao(); }
void TUsuarioMGR::SetUsuarioAdministrador(bool prValor) { UsuarioAdministradorSessao() = prValor; }

TIntegracao_Padrao_MGR::TIntegracao_Padrao_MGR(TComponent* AOwner)
    : TDAOFactory(AOwner, "dmQEVConsulta", "TBSQL", "TSQL", dtFireBird, tpTable) {}

// Defaulted here because unique_ptr needs the complete TfrStatusProcesso to delete it, and the
// header only declares that type.
TIntegracao_Padrao_MGR::~TIntegracao_Padrao_MGR() = default;

TfrStatusProcesso* TIntegracao_Padrao_MGR::SetCriaBarra(TComponent* prOwner, int prTipo) {
    // The window gets no owner, so FStatus alone governs its life; a second call destroys the
    // earlier window, and pointers to it become invalid.
    FStatus = std::make_unique<TfrStatusProcesso>(nullptr);
    (void)prOwner;
    FStatus->SetTipoProcesso(prTipo);
    FStatus->SetMaxPrimario(100);
    FStatus->Mostra();
    return FStatus.get();
}

// Closing keeps the object, so Cancelado can still be asked after the run.
void TIntegracao_Padrao_MGR::SetFinalizaBarra() {
    if (FStatus) FStatus->Fecha();
}

bool TIntegracao_Padrao_MGR::Cancelado() const { return FStatus && FStatus->getCancel(); }

TfrIntegracao_Padrao::TfrIntegracao_Padrao(TComponent* AOwner) : TFormBase_QEV(AOwner) {
    edArquivo = new TEdit(this);
    edArquivo->Name = "edArquivo";
    ScreenUserConfig = new TScreenUserConfig(this);
    ScreenUserConfig->Name = "ScreenUserConfig";
}

// Names are not compared: the same one added twice gets two indices.
int TfrIntegracao_Padrao::AdicionaImagemToolbar(const std::string& prNome) {
    ImagensToolbar.push_back(prNome);
    return int(ImagensToolbar.size()) - 1;
}

}  // namespace ondrel
