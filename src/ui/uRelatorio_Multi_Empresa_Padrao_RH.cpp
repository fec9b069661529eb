#include "ui/uRelatorio_Multi_Empresa_Padrao_RH.h"

#include <filesystem>

#include "ui/uEdit_ColCon.h"

namespace ondrel {

TfrRelatorio_Multi_Empresa_Padrao_RH::TfrRelatorio_Multi_Empresa_Padrao_RH(TComponent* AOwner)
    : TfrRelatorio_Multi_Empresa_Padrao_QEV(AOwner) {
    FVerificaCEIEmpresa = true;
}

void TfrRelatorio_Multi_Empresa_Padrao_RH::FormShow(TObject* Sender) {
    TfrRelatorio_Multi_Empresa_Padrao_QEV::FormShow(Sender);
    std::error_code ec;
    spSelecionar->SetVisible(std::filesystem::exists(ArquivoMarcadorProgramacao(), ec));
    for (int i = 0; i < ComponentCount(); ++i) {
        auto e = dynamic_cast<TEdit_ColCon*>(Components(i));
        if (!e) continue;
        if (e->TipoCodigo() == tcTerceiro)
            FEditAut = e;
        else
            FEditCol = e;
    }
}

std::string TfrRelatorio_Multi_Empresa_Padrao_RH::getTipoColWeb() {
    const std::string r = TfrRelatorio_Multi_Empresa_Padrao_QEV::getTipoColWeb();
    if (!FEditCol && !FEditAut) return r;
    if (!FEditCol) return "T";
    if (!FEditAut) return "F";
    if (FEditAut->Nenhum()) return "F";
    if (FEditCol->Nenhum()) return "T";
    return r;
}

void TfrRelatorio_Multi_Empresa_Padrao_RH::edCODEMPEnter(TObject* Sender) {
    TfrRelatorio_Multi_Empresa_Padrao_QEV::edCODEMPEnter(Sender);
    SetStateButton(false);
}

}  // namespace ondrel
