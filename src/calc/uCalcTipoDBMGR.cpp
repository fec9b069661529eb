/*
 * Opens the calculation types on a catalogue data module and selects them for a look-up, whose
 * content depends on the control that owns the manager, or by a single code.
 */
#include "calc/uCalcTipoDBMGR.h"

#include "core/uControlesRH.h"
#include "people/uRH_FamiliaDBMGR.h"

namespace ondrel {

TCalcTipoMGR* TCalcTipoMGR::CreateMgr(TComponent* prOwner, bool prCad) {
    return familia_rh::CriaMgr<TCalcTipoMGR>(prOwner, familia_rh::ModuloCatalogo(prCad), "tbCalcTipo",
                                             "KRH_BASE_TCALCTIPO", tpTable);
}

void TCalcTipoMGR::getConsultaCalcTipo() {
    // The search edit is sought two levels up, as the owner of this object's owner; without
    // either, the full list is selected.
    TComponent* wDono = Owner() ? Owner()->Owner() : nullptr;
    if (auto* wEdit = dynamic_cast<IEdit_Codigo_Search_CalcTipo*>(wDono)) {
        if (wEdit->GetTipoCalcTipo() == tctIR)
            CommandText("select BDCODCTP, BDDESCTP from KRH_BASE_TCALCTIPO where  (BDCODCTP  = 1) or (BDCODCTP  = 8) "
                        "or (BDCODCTP  = 6) or (BDCODCTP  = 5) or (BDCODCTP  = 7)  order by BDCODCTP",
                        0);
        // Leaves before the general query, which would replace the income-tax list.
        return;
    }
    CommandText("select BDCODCTP, BDDESCTP from KRH_BASE_TCALCTIPO order by BDCODCTP", 0);
}

void TCalcTipoMGR::Select_LancamentoPensaoDep(int prCodCTP) {
    CommandText("select * from KRH_BASE_TCALCTIPO where BDCODCTP = " + IntToStr(prCodCTP), 0);
}

}  // namespace ondrel
