/*
 * Supplies the selections of the exchange tables as SQL texts and, for the working days, clears
 * the table before it is filled again.
 */
#include "web/uKalvoTabelasTrocaDBMGR.h"

#include "framework/SysUtils.h"

namespace ondrel {

std::string TKRH_EMP_VERBA_KALVOMGR::getSelectVerbasDesc() {
    return "select vr.BDCODEMP, vr.BDCODVER, v.BDDESCVER from KRH_BASE_TVERBAS v, KRH_EMP_VERBA_KALVO vr where "
           "(v.BDCODVER = vr.BDCODVER)";
}

std::string TKRH_EMP_VERBA_KALVOMGR::SelectVazio() {
    return "select * from KRH_EMP_VERBA_KALVO where BDCODEMP is null";
}

void TKRH_EMP_VERBA_KALVOMGR::SelectVerbasPorEmpresa(const std::string& prEmpresa) {
    if (!prEmpresa.empty())
        CommandText("select * from KRH_EMP_VERBA_KALVO where " + prEmpresa, 0);
    else
        CommandText("select * from KRH_EMP_VERBA_KALVO", 0);
}

std::string TKRH_BASE_TMOTRESC_KALVOMGR::GetSQLSelect_Consulta() {
    return "select KALVO.BDCODPRES, PREPRESC.BDDESCPRES from KRH_BASE_TMOTRESC_KALVO KALVO inner join "
           "KRH_BASE_TPREPRESC PREPRESC on (KALVO.BDCODPRES = PREPRESC.BDCODPRES) order by KALVO.BDCODPRES";
}

std::string TKRH_KALVO_TSINDTRABMGR::GetSQLCarregaEmpresasKALVO(int prCodSindTrab) {
    return "select * from SP_KRH_EMPS_SIND_KALVO(" + IntToStr(prCodSindTrab) + ")";
}

std::string TKRH_KALVO_TSINDTRABMGR::GetSQLSelect_Consulta(int prCodSindTrab) {
    // The procedure is read like a table, so its rows can be filtered by appending a where to the
    // same text.
    return GetSQLCarregaEmpresasKALVO(prCodSindTrab) + " where BDKALVO = TRUE ";
}

void TKRH_EMP_TINTERM_QHDIAS_KALVOMGR::PrepareGravacao() {
    const std::string erro = Executa_Script(std::vector<std::string>{Format("delete from %s", {kTabela})});
    // Leaves before the dataset is opened, so that new days are not added on top of rows the
    // failed delete left.
    if (!erro.empty()) throw Exception(erro);
    // "first 0" returns the columns without rows.
    CommandText(Format("select first 0 I.* from %s I", {kTabela}), 0);
}

}  // namespace ondrel
