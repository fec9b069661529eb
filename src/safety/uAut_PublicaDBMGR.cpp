/*
 * Reads the public authorities; the list finds the state through the city, so an authority without
 * a matching city shows neither a city name nor a state.
 */
#include "safety/uAut_PublicaDBMGR.h"

#include "framework/uInconsistencias_QEV.h"

namespace ondrel {

void TAut_PublicaMGR::Select_Consulta() {
    CommandText("select AUT.*, CID.BDNOMCID, UF.BDSIGLAUF from KRH_BASE_TAUT_PUBLICA AUT left outer join TCIDADE CID "
                "on (CID.BDCODCID = AUT.BDCODCID) left outer join TUF UF on (UF.BDCODUF = CID.BDCODUF) ");
}
void TAut_PublicaMGR::Select_Edit(int prCodAg) {
    std::string sql = "select * from KRH_BASE_TAUT_PUBLICA";
    if (prCodAg != 0) sql += " where BDCODAUTPUB = " + std::to_string(prCodAg);
    CommandText(sql);
}

}  // namespace ondrel
