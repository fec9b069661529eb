/*
 * Reads the types of averages for consultation and editing. Both Select_Consulta overloads add
 * their condition and order to one shared select, while Select_Edit uses a shorter query.
 */
#include "unions_benefits/uTipoMediaSindDBMGR.h"

#include "framework/SysUtils.h"
#include "framework/uFuncoes_QEV.h"

namespace ondrel {

TTipoMediaSindMGR* TTipoMediaSindMGR::CreateMgr(TComponent* prOwner, bool prCad) {
    return TDAOFactory::Create<TTipoMediaSindMGR>(
        prOwner, std::string(prCad ? "dmRHCadastro" : "dmRHConsulta"), std::string("tbTipoMediasSind"),
        std::string("KRH_BASE_TIPO_MEDIASSIND"), dtFireBird, tpTable, std::string());
}

bool TTipoMediaSindMGR::Inicializa() {
    uTipoMediaSindDB::TTipoMediaSind::Inicializa();
    return true;
}

// The text ends in a blank so callers can append a clause directly. TMS2 is the same table joined
// again, to fetch the description of the weekly-rest type; outer joins keep types without one.
std::string TTipoMediaSindMGR::SQLConsultaTipoMediaSind() {
    return "select TMS.BDCODTMS, TMS.BDDESCTMS, TMS.BDCLASSTMS, TMS.BDCLASSAUXTMS, TMS.BDTIPOTMS, TMS.BDCODTIPODSRTMS, "
           "case when (TMS.BDCODTIPODSRTMS is null) or (TMS.BDCODTIPODSRTMS = 0) then 'FALSE' else "
           "TMS.BDAGRUPADSRTMS end BDAGRUPADSRTMS, VER.BDDESCVER, VER2.BDDESCVER BDDESCVERAUX, TMS2.BDDESCTMS "
           "BDDESCTMSDSR from KRH_BASE_TIPO_MEDIASSIND TMS left outer join KRH_BASE_TVERBAS VER on (VER.BDCLAVER = "
           "TMS.BDCLASSTMS) left outer join KRH_BASE_TVERBAS VER2 on (VER2.BDCLAVER = TMS.BDCLASSAUXTMS) left outer "
           "join KRH_BASE_TIPO_MEDIASSIND TMS2 on (TMS2.BDCODTMS = TMS.BDCODTIPODSRTMS) ";
}

void TTipoMediaSindMGR::Select_Consulta(int prCodTipo) {
    CommandText(SQLConsultaTipoMediaSind() + "where TMS.BDCODTMS = " + IntToStr(prCodTipo) + " order by TMS.BDCODTMS",
                0);
}

void TTipoMediaSindMGR::Select_Consulta(const std::string& prTipos) {
    std::string wSQL = SQLConsultaTipoMediaSind();
    // BDCODTMS exists in both TMS and TMS2, so it must be qualified: "BDCODTMS in (1,2)" becomes
    // "TMS.BDCODTMS in (1,2)". The caller must pass it without an alias.
    if (!prTipos.empty()) wSQL += " where " + StrTran(prTipos, "BDCODTMS", "TMS.BDCODTMS") + " ";
    CommandText(wSQL + "order by TMS.BDCODTMS", 0);
}

void TTipoMediaSindMGR::Select_Edit(int prTipo) {
    std::string wSQL = "select BDCODTMS,BDDESCTMS from KRH_BASE_TIPO_MEDIASSIND ";
    // Here 0 lifts the filter, unlike in Select_Consulta by code.
    if (prTipo != 0) wSQL += " where BDCODTMS = " + IntToStr(prTipo);
    CommandText(wSQL, 0);
}

}  // namespace ondrel
