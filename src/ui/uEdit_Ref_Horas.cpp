/*
 * Decides whether the typed quantity is in hours and minutes and, if so, refuses minutes of 60 or
 * more. Leaving the edit and VerificaRefHoras share one check, which reads the company, competence
 * and pay-item edits linked to this one. The check leaves its findings in FRefHor and FReferencia
 * for later callers. It works on the text stored by SetText, not on the numeric value.
 */
#include "ui/uEdit_Ref_Horas.h"

#include <memory>

#include "calc/uKRHF_EmpCalcMGR.h"
#include "core/uPaletaComponentes_RH.h"
#include "framework/SysUtils.h"
#include "framework/uDialogs_QEV.h"
#include "framework/uPublicas.h"
#include "payitems/uVerbasRefDBMGR.h"
#include "ui/uEdit_Verba_Search.h"

namespace ondrel {

namespace {
const bool cRegistradoRefHoras = [] {
    RegisterComponents("RH Additional", {{"TEdit_Ref_Horas", [](TComponent* o) -> TComponent* {
                                              return new TEdit_Ref_Horas(o);
                                          }}});
    return true;
}();
}  // namespace

// A linked pay-item edit takes precedence even while it holds no value; FVerba counts only without
// one.
int TEdit_Ref_Horas::GetVerba() const { return FEditVerba ? FEditVerba->ValorInteger() : FVerba; }

void TEdit_Ref_Horas::SetText(const std::string& prTexto) {
    TEdit_Numerico_Padrao_QEV::SetText(prTexto);
    FTextoDigitado = prTexto;
}

void TEdit_Ref_Horas::DoExit() {
    // FNaoVerificaExit is set by VerificaRefHoras whatever its result, and nothing in this class
    // clears it.
    if (TeclouEsc() || FNaoVerificaExit) return;
    if (!FazVerificacaoRefHoras()) SetFocus();
}

bool TEdit_Ref_Horas::VerificaRefHoras(int prVerba) {
    if (!FEditVerba) FVerba = prVerba;
    const bool ok = FazVerificacaoRefHoras();
    FNaoVerificaExit = true;
    return ok;
}

bool TEdit_Ref_Horas::FazVerificacaoRefHoras() {
    FReferencia = FEditCompetencia ? FEditCompetencia->GetAnoMes() : GetRefMicro();
    // Cleared first, so a check that stops early, for instance without a company, does not keep
    // the answer of the previous one.
    FRefHor = false;
    if (FEditEmpresa && FEditEmpresa->ValorInformado()) {
        std::unique_ptr<TKRHF_EmpCalcMGR> emp(TKRHF_EmpCalcMGR::CreateMgr(nullptr, false));
        emp->Select_StringGrid_Calculo(FEditEmpresa->ValorInteger(), FReferencia);
        if (emp->RecordCount() == 1 && emp->GetREFHOREMP_Bool() && GetVerba() >= 1) {
            std::unique_ptr<TVerbasRefMGR> verba(TVerbasRefMGR::CreateMgr(nullptr, false));
            // The type is read only after SearchVerba has found the pay item for this reference
            // period.
            FRefHor = verba->SearchVerba(GetVerba(), FReferencia) && verba->GetTIPOREFVER() == 1;
        }
    }
    if (!FRefHor) return true;
    // The minutes: up to two characters after the decimal separator, as typed.
    int minutos = 0;
    const size_t virgula = FTextoDigitado.find(DecimalSeparator);
    // With a comma as separator, "12,75" gives 75 and is refused, while "12,5" gives 5 minutes,
    // not 50, and passes. Without a separator the minutes stay 0.
    if (virgula != std::string::npos) TryStrToInt(FTextoDigitado.substr(virgula + 1, 2), minutos);
    if (minutos < 60) return true;
    DlgInfOk("Empresa configurada para que os lançamentos por hora sejam informados em horas e minutos!\r\r"
             "^Portanto informe um número menor que 60 (sessenta) após a vírgula.");
    pInconsistencia("");
    return false;
}

}  // namespace ondrel
