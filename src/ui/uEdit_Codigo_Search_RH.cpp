#include "ui/uEdit_Codigo_Search_RH.h"

#include <memory>

#include "framework/SysUtils.h"
#include "framework/uDialogs_QEV.h"
#include "people/uMotAumSalDBMGR.h"

namespace ondrel {

void TEdit_Codigo_Search_RH::SetTypeCodeGorlan(TTypeCodeRH prTipo) {
    FTipoCodigo = prTipo;
    if (prTipo == tcNenhumRH) SetEditMaster(nullptr);
}

void TEdit_Codigo_Search_RH::Search() {
    LimpaInconsistencia();
    if (TeclouEsc()) return;
    if (Trim(Text()).empty() || Valor().IsNull()) {
        Clear();
        return;
    }
    if (!Panel() && AceitaNaoCadastrado()) return;
    switch (FTipoCodigo) {
        case tcMotAumSal: SearchMotivoAumento(); break;
        default: break;
    }
}

void TEdit_Codigo_Search_RH::SearchMotivoAumento() {
    std::unique_ptr<TMotAumSalMGR> motivo(TMotAumSalMGR::CreateMgr(nullptr, false));
    motivo->CommandText("select BDDESCMAS from KRH_BASE_TMOTAUMSAL where BDCODMAS = " + IntToStr(ValorInteger()), 0);
    if (Panel()) Panel()->SetCaption(motivo->IsEmpty() ? std::string() : motivo->FieldByName("BDDESCMAS").AsString());
    if (motivo->IsEmpty() && !AceitaNaoCadastrado()) {
        DlgInfOk("Aumento salarial não cadastrado! F4 para cadastrar.");
        pInconsistencia("");
    }
}

}  // namespace ondrel
