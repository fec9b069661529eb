#include "ui/uEdit_Codigo_Search_RH.h"

#include <memory>

#include "framework/SysUtils.h"
#include "framework/uDialogs_QEV.h"
#include "people/uMotAumSalDBMGR.h"
#include "ui/uFormulariosTipoCodigoRH.h"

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

namespace {

// Opens a host form through a loader made for the one request.
void AbreFormulario(const char* prClasse, const char* prChave, TComponent* prChamador) {
    if (!*prClasse) return;
    TPackages_Padrao_QEV wLoader;
    if (*prChave) wLoader.CarregaFormParams(prClasse, prChave, prChamador);
    else wLoader.CarregaForm(prClasse, prChamador);
}

}  // namespace

void TEdit_Codigo_Search_RH::ChamaCadastro() {
    AbreFormulario(FormulariosTipoCodigoRH(FTipoCodigo).Cadastro, "", this);
}

void TEdit_Codigo_Search_RH::ChamaConsulta() {
    const TFormulariosTipoCodigoRH& f = FormulariosTipoCodigoRH(FTipoCodigo);
    AbreFormulario(GetFormConsulta().c_str(), f.Chave, this);
}

void TEdit_Codigo_Search_RH::ChamaConsulta2() {
    const TFormulariosTipoCodigoRH& f = FormulariosTipoCodigoRH(FTipoCodigo);
    AbreFormulario(f.Consulta2, f.Chave2, this);
}

std::string TEdit_Codigo_Search_RH::GetFormConsulta() const { return FormulariosTipoCodigoRH(FTipoCodigo).Consulta; }

}  // namespace ondrel
