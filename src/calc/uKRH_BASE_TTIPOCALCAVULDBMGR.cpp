/*
 * Queries the separate-calculation types through one dataset, each select replacing the statement
 * before it. What can be read afterwards depends on the select that ran: the joins with
 * KRH_BASE_TCALCTIPO bring in BDCLAVER for GetCLAVER, while Select_Consulta names its four columns
 * without it. The joins are inner, so a type whose BDCODCTP has no match there is left out.
 */
#include "calc/uKRH_BASE_TTIPOCALCAVULDBMGR.h"

#include "people/uRH_FamiliaDBMGR.h"

namespace ondrel {

namespace {
const char* const kTipoCalcAvulSelect =
    "select X.*, Y.BDCLAVER from KRH_BASE_TTIPOCALCAVUL X join KRH_BASE_TCALCTIPO Y on (Y.BDCODCTP = X.BDCODCTP) ";
}

TKRH_BASE_TTIPOCALCAVULMGR* TKRH_BASE_TTIPOCALCAVULMGR::CreateMgr(TComponent* prOwner, bool prCad) {
    return familia_rh::CriaMgr<TKRH_BASE_TTIPOCALCAVULMGR>(prOwner, familia_rh::ModuloCatalogo(prCad),
                                                           "tbKRH_BASE_TTIPOCALCAVUL", "KRH_BASE_TTIPOCALCAVUL",
                                                           tpTable);
}

void TKRH_BASE_TTIPOCALCAVULMGR::Select_Calculo() { CommandText(kTipoCalcAvulSelect, 0); }

// The condition must name the column unqualified, because each occurrence gets the prefix:
// "bdcodtca in (1,2)" becomes "where X.BDCODTCA IN (1,2)". The capitals apply to the whole text,
// quoted values included.
void TKRH_BASE_TTIPOCALCAVULMGR::Select_Calculo_Geral(const std::string& prCodTCA) {
    if (prCodTCA.empty()) {
        Select_Calculo();
        return;
    }
    CommandText(std::string(kTipoCalcAvulSelect) + "where " + StringReplace(UpperCase(prCodTCA), "BDCODTCA",
                                                                           "X.BDCODTCA", rfReplaceAll),
                0);
}

void TKRH_BASE_TTIPOCALCAVULMGR::Select_CalculoInd(int prCODCTA) {
    CommandText("select * from KRH_BASE_TTIPOCALCAVUL where BDCODTCA = " + IntToStr(prCODCTA), 0);
}

// Code 0 means no filter and lists every type.
void TKRH_BASE_TTIPOCALCAVULMGR::Select_Edit(int prCodCta) {
    if (prCodCta == 0) CommandText("select * from KRH_BASE_TTIPOCALCAVUL", 0);
    else Select_CalculoInd(prCodCta);
}

void TKRH_BASE_TTIPOCALCAVULMGR::Select_ProcessoLancamentoFA(int prCODCTA) {
    CommandText("select X.*, Y.BDCLAVER from KRH_BASE_TTIPOCALCAVUL X , KRH_BASE_TCALCTIPO Y where Y.BDCODCTP = "
                "X.BDCODCTP and X.BDCODTCA = " +
                    IntToStr(prCODCTA),
                0);
}

void TKRH_BASE_TTIPOCALCAVULMGR::Select_Consulta() {
    CommandText("select TCA.BDCODTCA,TCA.BDDESCTCA,TCA.BDCODCTP, CTP.BDDESCTP from KRH_BASE_TTIPOCALCAVUL TCA join "
                "KRH_BASE_TCALCTIPO CTP on (TCA.BDCODCTP = CTP.BDCODCTP) order by TCA.BDCODTCA ",
                0);
}

std::string TKRH_BASE_TTIPOCALCAVULMGR::GetCLAVER() {
    if (!GetInstanceFactory() || !Active()) return "";
    // FindField answers null for a column the statement lacks, where FieldByName would raise.
    TField* f = GetInstanceFactory()->FindField("BDCLAVER");
    return f ? f->AsString() : std::string();
}

}  // namespace ondrel
