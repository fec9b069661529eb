/*
 * Adds two behaviours to the framework's text search edit, chosen by the kind in FTipoCodigo. For
 * an alias, Search queries the pay items for another one with the same alias, leaving out the one
 * in the master edit. For the employee record kind, ChamaConsulta opens a further lookup form. The
 * exit and key events are handed on to the grid callbacks.
 */
#include "ui/uEdit_String_Search_RH.h"

#include <memory>

#include "core/uPaletaComponentes_RH.h"
#include "framework/SysUtils.h"
#include "framework/uDialogs_QEV.h"
#include "framework/uPackagesUtil.h"
#include "payitems/uVerbasDBMGR.h"

namespace ondrel {

namespace {
const bool cRegistradoStringSearchRH = [] {
    RegisterComponents("RH Data Controls", {{"TEdit_String_Search_RH", [](TComponent* o) -> TComponent* {
                                                 return new TEdit_String_Search_RH(o);
                                             }}});
    return true;
}();
}  // namespace

void TEdit_String_Search_RH::SetTypeCodeGorlan(TTypeCodeRH prTipo) {
    FTipoCodigo = prTipo;
    if (prTipo == tcNenhumRH) SetEditMaster(nullptr);
}

void TEdit_String_Search_RH::ChamaConsulta() {
    // The inherited lookup runs for every kind; the employee form comes after it, not in its
    // place.
    TEdit_String_Search::ChamaConsulta();
    if (FTipoCodigo == tcFichaRegistroColab)
        TPackagesUtil::CarregaFormParamsObj("TfrConsultaColaboradoresCompleto", this, {}, 0, 0);
}

void TEdit_String_Search_RH::Search() {
    TEdit_String_Search::Search();
    // An alias needs a master edit to be checked; an empty alias is accepted without a query.
    if (FTipoCodigo != tcVerbasApelido || !EditMaster() || Text().empty()) return;
    const auto* mestre = dynamic_cast<const TEdit_Codigo_Padrao*>(EditMaster());
    const std::string apelido = QuotedStr(Text());
    std::unique_ptr<TVerbasMGR> v(TVerbasMGR::CreateMgr(nullptr, false));
    // The master holds the pay item being edited, which must not clash with itself. With master
    // 120 and alias HE the filter is (BDCODVER <> 120) and (BDAPEVER = 'HE'). While the master has
    // no value, a pay item with that alias counts as a clash whatever its code.
    if (mestre && mestre->ValorInformado())
        v->CommandText("select BDCODVER, BDDESCVER from KRH_BASE_TVERBAS where (BDCODVER <> " +
                       IntToStr(mestre->ValorInteger()) + ") and (BDAPEVER = " + apelido + ")");
    else
        v->CommandText("select BDCODVER, BDDESCVER from KRH_BASE_TVERBAS where (BDAPEVER = " + apelido + ")");
    if (v->IsEmpty()) return;
    // With several matches, the message names the one the reader stands on after the query.
    DlgInfOk("Apelido já cadastrado na verba: " + v->FieldByName("BDCODVER").AsString() + " - " +
             v->FieldByName("BDDESCVER").AsString());
    pInconsistencia("");
}

void TEdit_String_Search_RH::DoExit() {
    // ClassName is virtual, so a descendant that returns its own name does not fire the callback
    // here and can do so itself after its own work. The second argument is true when the edit is
    // consistent.
    if (ClassName() == "TEdit_String_Search_RH" && OnExitGrid) OnExitGrid(this, !Inconsistencia());
}

void TEdit_String_Search_RH::KeyDown(Word& prKey, TShiftState prShift) {
    if (ClassName() == "TEdit_String_Search_RH" && OnKeyDownGrid) OnKeyDownGrid(this, prKey, prShift);
}

}  // namespace ondrel
