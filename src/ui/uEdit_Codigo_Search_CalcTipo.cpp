/*
 * Looks up a calculation plan's description and refuses the code when it is not one of the plans
 * allowed here or, unless the edit accepts that, not registered. Both refusals share one message
 * and one mark.
 */
#include "ui/uEdit_Codigo_Search_CalcTipo.h"

#include <memory>

#include "calc/uCalcTipoDBMGR.h"
#include "core/uPaletaComponentes_RH.h"
#include "framework/SysUtils.h"
#include "framework/uDialogs_QEV.h"

namespace ondrel {

namespace {
const bool cRegistradoCalcTipo = [] {
    RegisterComponents("RH Data Controls", {{"TEdit_Codigo_Search_CalcTipo", [](TComponent* o) -> TComponent* {
                                                 return new TEdit_Codigo_Search_CalcTipo(o);
                                             }}});
    return true;
}();
}  // namespace

void TEdit_Codigo_Search_CalcTipo::Search() {
    // An empty edit is left as it is: no query, no message.
    if (Valor().IsNull()) return;
    const int codigo = ValorInteger();
    std::unique_ptr<TCalcTipoMGR> plano(TCalcTipoMGR::CreateMgr(nullptr, false));
    plano->CommandText("select BDDESCTP from KRH_BASE_TCALCTIPO where BDCODCTP = " + IntToStr(codigo));
    if (Panel()) Panel()->SetCaption(plano->IsEmpty() ? "" : plano->FieldByName("BDDESCTP").AsString());
    const bool naoCadastrado = plano->IsEmpty() && !AceitaNaoCadastrado();
    // This list holds even when AceitaNaoCadastrado is set: code 3 is refused although it may be
    // registered, and the description just shown is cleared again.
    const bool aceito = codigo == 1 || codigo == 5 || codigo == 6 || codigo == 7 || codigo == 8;
    if (naoCadastrado || !aceito) {
        if (Panel()) Panel()->SetCaption("");
        DlgWarOk("Plano de Cálculo não cadastrado!");
        pInconsistencia("");
    }
}

}  // namespace ondrel
