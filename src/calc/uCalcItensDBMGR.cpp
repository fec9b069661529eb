/*
 * Opens the calculation plan's items on a catalogue data module and lists them with their
 * descriptions, optionally narrowed to a set of calculation types.
 */
#include "calc/uCalcItensDBMGR.h"

#include "people/uRH_FamiliaDBMGR.h"

namespace ondrel {

TCalcItensMGR* TCalcItensMGR::CreateMgr(TComponent* prOwner, bool prCad) {
    return familia_rh::CriaMgr<TCalcItensMGR>(prOwner, familia_rh::ModuloCatalogo(prCad), "tbCalcItens",
                                              "KRH_BASE_TCALCITENS", tpTable);
}

void TCalcItensMGR::SelectConsultaCalcItens(TTipoCalculosRH prTipoCalculos) {
    std::string wCodigos;
    // Turns the set into a list of codes: types 1 and 3 give "1, 3". An empty list drops the whole
    // filter, since "in ()" is not valid SQL.
    for (int i = int(tcalcFolhaNormal); i <= int(tcalcRescisao); ++i)
        if (prTipoCalculos.Contains(TTipoCalculoRH(i))) wCodigos += (wCodigos.empty() ? "" : ", ") + IntToStr(i);
    const std::string wFiltro = wCodigos.empty() ? std::string() : " where X.BDCODCTP in (" + wCodigos + ") ";
    // The outer join keeps items that have no separate type.
    CommandText("select X.BDCODCTP, X.BDCODCIT, X.BDDESCCIT, X.BDCLASSCIT, X.BDFORMCIT, X.BDCODTCA, Y.BDDESCTP, "
                "Z.BDDESCTCA from KRH_BASE_TCALCITENS X join KRH_BASE_TCALCTIPO Y on (Y.BDCODCTP = X.BDCODCTP) left "
                "outer join KRH_BASE_TTIPOCALCAVUL Z on (Z.BDCODTCA = X.BDCODTCA) " +
                    wFiltro + "order by X." + "BDCODCTP" + ", X." + "BDCODCIT",
                0);
}

std::string TCalcItensMGR::GetDESCTP() { return FN("BDDESCTP").AsString(); }

}  // namespace ondrel
