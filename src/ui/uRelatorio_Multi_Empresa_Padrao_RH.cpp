/*
 * Links the worker edits and calculation-type combos of a screen to the report. FormShow finds the
 * edits and getTipoColWeb answers from them, so before the form is shown it can only give the
 * inherited answer. The combos go through the two parameter methods, which leave other cases to
 * the parent form.
 */
#include "ui/uRelatorio_Multi_Empresa_Padrao_RH.h"

#include <filesystem>

#include "core/uComboBox_TipoCalculos_RH.h"
#include "core/uUtil_RH.h"
#include "framework/SysUtils.h"
#include "ui/uEdit_ColCon.h"

namespace ondrel {

TfrRelatorio_Multi_Empresa_Padrao_RH::TfrRelatorio_Multi_Empresa_Padrao_RH(TComponent* AOwner)
    : TfrRelatorio_Multi_Empresa_Padrao_QEV(AOwner) {
    FVerificaCEIEmpresa = true;
}

void TfrRelatorio_Multi_Empresa_Padrao_RH::FormShow(TObject* Sender) {
    TfrRelatorio_Multi_Empresa_Padrao_QEV::FormShow(Sender);
    // With the error_code overload a failed lookup yields false instead of throwing, so the button
    // is just hidden.
    std::error_code ec;
    spSelecionar->SetVisible(std::filesystem::exists(ArquivoMarcadorProgramacao(), ec));
    // If a screen holds several edits of one kind, the last one in component order is kept.
    for (int i = 0; i < ComponentCount(); ++i) {
        auto e = dynamic_cast<TEdit_ColCon*>(Components(i));
        if (!e) continue;
        if (e->TipoCodigo() == tcTerceiro)
            FEditAut = e;
        else
            FEditCol = e;
    }
}

// A missing edit counts like one set to none. The tcTerceiro edit is tested first, so when both
// are set to none the answer is "F"; when neither is, the inherited value stands.
std::string TfrRelatorio_Multi_Empresa_Padrao_RH::getTipoColWeb() {
    const std::string r = TfrRelatorio_Multi_Empresa_Padrao_QEV::getTipoColWeb();
    if (!FEditCol && !FEditAut) return r;
    if (!FEditCol) return "T";
    if (!FEditAut) return "F";
    if (FEditAut->Nenhum()) return "F";
    if (FEditCol->Nenhum()) return "T";
    return r;
}

bool TfrRelatorio_Multi_Empresa_Padrao_RH::setParametroFilho(TComponent* prComponente) {
    if (!dynamic_cast<TComboBox_TipoCalculos_RH*>(prComponente))
        return TfrRelatorio_Multi_Empresa_Padrao_QEV::setParametroFilho(prComponente);
    frxUserDataSet->AdicionaCampo(LowerCase(prComponente->Name), prComponente);
    frxUserDataSet->AdicionaCampo("TipoCalculoVUZ", prComponente);
    return true;
}

bool TfrRelatorio_Multi_Empresa_Padrao_RH::getParamentoFilho(const std::string& prNome, Variant& prValor,
                                                            TComponent* prComponente) {
    auto* cb = dynamic_cast<TComboBox_TipoCalculos_RH*>(prComponente);
    if (cb && UpperCase(prNome) == "TIPOCALCULOSWS") {
        // The index is padded to two digits: 7 becomes "07" and 12 stays "12".
        const int i = GetIndexComboTipoFolhaVUZ(cb->TipoCalculo());
        prValor = Variant((i < 10 ? "0" : "") + IntToStr(i));
        return true;
    }
    return TfrRelatorio_Multi_Empresa_Padrao_QEV::getParamentoFilho(prNome, prValor, prComponente);
}

void TfrRelatorio_Multi_Empresa_Padrao_RH::edCODEMPEnter(TObject* Sender) {
    TfrRelatorio_Multi_Empresa_Padrao_QEV::edCODEMPEnter(Sender);
    SetStateButton(false);
}

}  // namespace ondrel
