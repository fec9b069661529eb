#include "ui/uMaskEdit_Documentos_RH.h"

#include "people/uRH_COLCON_CADDBMGR.h"

namespace ondrel {

TMaskEdit_Documentos_RH::TMaskEdit_Documentos_RH(TComponent* AOwner) : TMaskEdit_Documentos_QEV(AOwner) {
    SetTipoDocumentoRH(drhNenhum);
}

void TMaskEdit_Documentos_RH::SetTipoDocumentoRH(TTypeDocumentoRH prTipo) {
    FTipoDocumentoRH = prTipo;
    if (prTipo != drhNenhum) SetTipoDocumento(tdOutros);
    if (prTipo == drhPIS) {
        SetEditMask("!999.99999.99.9;1; ");
        SetMaxLength(14);
    } else if (prTipo == drhTitEleitor) {
        SetEditMask("!9999999999/99;1; ");
        SetMaxLength(13);
    }
    Clear();
}

TEdit_Codigo_Search_QEV* TMaskEdit_Documentos_RH::GetEditEmpresa() const {
    return dynamic_cast<TEdit_Codigo_Search_QEV*>(EditMaster());
}

TEdit_Date_Padrao_QEV* TMaskEdit_Documentos_RH::GetEditData() const {
    if (TEdit_Codigo_Search_QEV* empresa = GetEditEmpresa()) {
        for (const TEditMasterItem& m : empresa->EditsMaster())
            if (auto* data = dynamic_cast<TEdit_Date_Padrao_QEV*>(m.EditMaster)) return data;
    }
    return FEditAnoRH;
}

TRH_COLCON_CADMGR* TMaskEdit_Documentos_RH::SetConsultaDAO() {
    switch (FTipoDocumentoRH) {
        case drhCPFTrabalhador: {
            TRH_COLCON_CADMGR* mgr = TRH_COLCON_CADMGR::CreateMgr(this, false);
            mgr->Select_CPF_Ativo_CheckBoxObj(GetEditEmpresa(), GetEditData(), nullptr, GetEditDataFim());
            return mgr;
        }
        case drhCPFTrabalhadorDIRF:
        case drhCPF_DIRF: {
            TRH_COLCON_CADMGR* mgr = TRH_COLCON_CADMGR::CreateMgr(this, false);
            mgr->Select_CPF_Ativo_CheckBoxObj(GetEditEmpresa(), GetEditData(), nullptr, nullptr);
            return mgr;
        }
        case drhCPFImpFicha5002: {
            TRH_COLCON_CADMGR* mgr = TRH_COLCON_CADMGR::CreateMgr(this, false);
            mgr->Select_CPF_AtivoObj_Importacao_Ficha_5002(GetEditEmpresa(), GetEditData(), GetEditDataFim(),
                                                           nullptr, true);
            return mgr;
        }
        default:
            return nullptr;
    }
}

}  // namespace ondrel
