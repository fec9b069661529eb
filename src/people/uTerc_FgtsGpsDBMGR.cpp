/*
 * Composes the FGTS and GPS reads as plain text in the GetSQL methods, while the Select_ methods
 * set the competence first and then open that text.
 */
#include "people/uTerc_FgtsGpsDBMGR.h"

#include "framework/SysUtils.h"
#include "framework/uDateTime_QEV.h"

namespace ondrel {

std::string TTerc_FgtsGpsMGR::GetSQLCalc(const std::string& prTer) {
    std::string s =
        "select * from VW_KRHF_BASE_TTERC_FGTSGPS x join KRHF_BASE_TTERC_FGTSGPS y on (x.bdcodcol = y.bdcodter and "
        "x.bdrefcol = y.bdrefterc)";
    if (!prTer.empty()) s += " where " + prTer;
    return s;
}

void TTerc_FgtsGpsMGR::Select_Calc(const std::string& prTer, int prRef) {
    CommandText("execute procedure sp_seta_competencia(" + IntToStr(prRef) + ",null, null)", 1);
    CommandText(GetSQLCalc(prTer), 0);
}

std::string TTerc_FgtsGpsMGR::GetSQLReferencias(int prTer, int prRefIni, int prRefFim) {
    const std::string ter = IntToStr(prTer);
    // The range starts a month after prRefIni because the first half of the union already covers
    // it: 202401 to 202403 gives between 202402 and 202403, so no row comes twice.
    const std::string faixa =
        prRefFim != 0 ? " and (BDREFTERC between " + IntToStr(TDateTime_QEV::GetAddMesRef(prRefIni, 1)) + " and " +
                            IntToStr(prRefFim) + ")"
                      : " and (BDREFTERC > " + IntToStr(prRefIni) + ")";
    // The inner select keeps first 1 and its order by to this half alone, leaving the latest row
    // not after prRefIni.
    return "select * from (select first 1 * from KRHF_BASE_TTERC_FGTSGPS where (BDCODTER = " + ter + ")" +
           " and (BDREFTERC <= " + IntToStr(prRefIni) + ")" + " order by BDCODTER desc, BDREFTERC desc)" +
           " union all" + " select *" + " from " + "KRHF_BASE_TTERC_FGTSGPS" + " where (BDCODTER = " + ter + ")" +
           faixa;
}

void TTerc_FgtsGpsMGR::Select_Referencias(int prTer, int prRefIni, int prRefFim) {
    SetCompentencia(prRefIni);
    CommandText(GetSQLReferencias(prTer, prRefIni, prRefFim), 0);
}

}  // namespace ondrel
