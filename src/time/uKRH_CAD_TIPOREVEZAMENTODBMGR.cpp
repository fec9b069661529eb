/*
 * Queries rotation types, by exact code or with a 12x36 fallback, and converts a rotation's work
 * and rest lengths into whole days.
 */
#include "time/uKRH_CAD_TIPOREVEZAMENTODBMGR.h"

#include "framework/SysUtils.h"

namespace ondrel {

void TKRH_CAD_TIPOREVEZAMENTOMGR::pSelect_Consulta() {
    CommandText("Select X.* from KRH_CAD_TIPOREVEZAMENTO X", 0);
}

void TKRH_CAD_TIPOREVEZAMENTOMGR::pSelect_Consulta_Somente_Com_Codigo(int prCodigo) {
    CommandText("Select first 1 X.* from KRH_CAD_TIPOREVEZAMENTO X where X.BDCODREVEZAMENTO = " + IntToStr(prCodigo), 0);
}

std::string TKRH_CAD_TIPOREVEZAMENTOMGR::GetSQLConsulta_Codigo(int prCodigo) {
    // Without an order the database's row order would decide between the code and a 12x36 row.
    return "Select first 1 X.* from KRH_CAD_TIPOREVEZAMENTO X where X.BDCODREVEZAMENTO = " + IntToStr(prCodigo) +
           " or ((x.bdtrabalha = 12) and (x.bdfolga = 36))" +
           " order by case when X.BDCODREVEZAMENTO = " + IntToStr(prCodigo) + " then 0 else 1 end";
}

void TKRH_CAD_TIPOREVEZAMENTOMGR::pSelect_Consulta_Codigo(int prCodigo) {
    CommandText(GetSQLConsulta_Codigo(prCodigo), 0);
}

void TKRH_CAD_TIPOREVEZAMENTOMGR::DiasDoRevezamento(int prTipo, int prTrabalha, int prFolga, int& prDiasTrab,
                                                     int& prDiasFolga) {
    if (prTipo == 1) {
        prDiasTrab = prTrabalha;
        prDiasFolga = prFolga;
        return;
    }
    // In minutes, 1440 to a day: 12 by 36 gives t = 720 and f = 2160, so 2159 / 1440 = 1 work day,
    // and resto = 1440 gives 1 day off.
    const int t = prTrabalha * 60, f = prFolga * 60;
    prDiasTrab = (t + 1439) / 1440;
    const int resto = f + t - 1440;
    // Integer division cuts toward zero, so a negative remainder is rounded down by hand: 8 by 12
    // gives resto = -240 and -1 day, not 0.
    prDiasFolga = resto >= 0 ? resto / 1440 : -((-resto + 1439) / 1440);
}

}  // namespace ondrel
