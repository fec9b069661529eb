/*
 * Lists the overtime bands of a pair with their pay item descriptions, and switches off the
 * question about later months when the manager is initialised.
 */
#include "time/uKRHP_BASE_CONF_DET_REFDBMGR.h"

#include "framework/SysUtils.h"

namespace ondrel {

bool TKRHP_BASE_CONF_DET_REFMGR::Inicializa() {
    TKRHP_BASE_CONF_DET_REF::Inicializa();
    bool agregar = false;
    // The flag goes by reference, so this call turns FPerguntarReferencia from true to false; the
    // second argument is ignored.
    OnAntesMensagemReferenciasPosteriores(FPerguntarReferencia, agregar);
    return true;
}

void TKRHP_BASE_CONF_DET_REFMGR::OnAntesMensagemReferenciasPosteriores(bool& prPerguntarReferencia, bool&) {
    prPerguntarReferencia = false;
}

std::string TKRHP_BASE_CONF_DET_REFMGR::GetSQLConsulta(int prCodEmp, int prCodSinTrab) {
    static const char* const kVerbas[] = {"UNICA", "SEG", "TER", "QUA", "QUI", "SEX", "SAB", "DOM", "DESC"};
    std::string cols = "SELECT BASE.*", joins;
    for (const char* v : kVerbas) {
        // SEG, for instance, joins KRH_BASE_TVERBAS as VSEG on BASE.BDVERBASEG and returns
        // BDDESCVERBASEG; the left join keeps a band that has no such pay item.
        const std::string a = std::string("V") + v;
        cols += std::string(", ") + a + ".BDDESCVER AS BDDESCVERBA" + v;
        joins += " LEFT JOIN KRH_BASE_TVERBAS " + a + " ON (" + a + ".BDCODVER = BASE.BDVERBA" + v + ")";
    }
    return cols + " FROM KRHP_BASE_CONF_DET_REF BASE" + joins + " WHERE (BASE.BDCODEMP = " + IntToStr(prCodEmp) + ")" +
           " AND (BASE.BDCODSINTRAB = " + IntToStr(prCodSinTrab) + ")" +
           " ORDER BY BDCODEMP, BDCODSINTRAB, BDTIPOTOTAL, BDTIPOHE, BDHORASAPOS, BDREFCONF";
}

void TKRHP_BASE_CONF_DET_REFMGR::Select_Consulta(int prCodEmp, int prCodSinTrab) {
    CommandText(GetSQLConsulta(prCodEmp, prCodSinTrab), 0);
}

}  // namespace ondrel
