#include "framework/uIntegracao_Padrao.h"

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

TfrIntegracao_Padrao::TfrIntegracao_Padrao(TComponent* AOwner) : TFormBase_QEV(AOwner) {
    edArquivo = new TEdit(this);
    edArquivo->Name = "edArquivo";
    ScreenUserConfig = new TScreenUserConfig(this);
    ScreenUserConfig->Name = "ScreenUserConfig";
}

int TfrIntegracao_Padrao::AdicionaImagemToolbar(const std::string& prNome) {
    ImagensToolbar.push_back(prNome);
    return int(ImagensToolbar.size()) - 1;
}

}  // namespace ondrel
