/*
 * Runs the catalogue queries of the situation types and leaves their rows in the manager, where
 * the record's getters read them. Two methods also give an answer: GetSituacaoCol tells whether a
 * dated rule was found, and GetSuspensaoSituacao returns the code or -1. Each call opens a new
 * statement on the same manager, so rows still needed must be read before the next call.
 */
#include "leaves/uPrepSitDBMGR.h"

#include "framework/SysUtils.h"
#include "framework/uFuncoes_QEV.h"
#include "leaves/DatasSQL.h"

namespace ondrel {

void TPrepSitMGR::getConsultaPrepSituacao() {
    // KRH_BASE_TMOTFGTS is joined twice, once for the leaving movement and once for the return.
    // The outer joins keep types that lack a movement, reason or pay item.
    CommandText(
        "select SIT.BDCODSIT, SIT.BDDESCSIT, SIT.BDCARENSIT, SIT.BDCODVER, SIT.BDSALFAMSIT, SIT.BDGRUPOSIT, "
        "SIT.BDCODMFGENT, SIT.BDTIPOPERDESIT, SIT.BDRELSIT, SIT.BDPADRAO, SIT.BDPRORROGACONTRATO, "
        "MFGENT.BDCODSEFMFG BDDESCMFGENT, SIT.BDCODMFGSAI, MFGSAI.BDCODSEFMFG BDDESCMFGSAI, SIT.BDCODMRAISSIT, "
        "MRAIS.BDDESCMRAISSIT, VERBAS.BDDESCVER, SIT.BDCODMOTESSIT, MOT.BDDESCMOTESSIT, SIT.BDDIASPERDEPERAQUI, "
        "SIT.BDINTERROMPEFERIASSIT, SIT.BDSUBGRUPOSIT from KRH_BASE_TPREPSIT SIT left outer join KRH_BASE_TMOTFGTS "
        "MFGENT on (SIT.BDCODMFGENT = MFGENT.BDCODMFG) left outer join KRH_BASE_TMOTFGTS MFGSAI on (SIT.BDCODMFGSAI "
        "= MFGSAI.BDCODMFG) left outer join KRH_BASE_TMOTRAIS_SIT MRAIS on (SIT.BDCODMRAISSIT = MRAIS.BDCODMRAISSIT) "
        "left outer join KRH_BASE_TVERBAS VERBAS on (VERBAS.BDCODVER = SIT.BDCODVER) left outer join "
        "KRH_BASE_TMOTESOCIAL_SIT MOT on (MOT.BDCODMOTESSIT = SIT.BDCODMOTESSIT) order by SIT.BDCODSIT",
        0);
}

void TPrepSitMGR::GetGrupoSituacao(int prCodSit) {
    CommandText("select BDGRUPOSIT from KRH_BASE_TPREPSIT where BDCODSIT = " + IntToStr(prCodSit), 0);
}

void TPrepSitMGR::GetRelMedias(const std::string& prCodSit, const std::string& prDataMMDDYYYY_SEP) {
    // The date filters nothing: it is a constant repeated in each row for the report.
    std::string wSQL = std::string("select SIT.BDCODSIT, SIT.BDDESCSIT, SIT.BDCARENSIT, SIT.BDCODVER, ") +
                       "SIT.BDSALFAMSIT, SIT.BDGRUPOSIT, SIT.BDCODMFGENT, SIT.BDCODMFGSAI, SIT.BDCODMRAISSIT, " +
                       "SIT.BDTIPOPERDESIT, CAST(" + datas_sql::DataMDA(prDataMMDDYYYY_SEP) + " as DATE) BDDATAINI " +
                       "from " + "KRH_BASE_TPREPSIT" + " SIT ";
    if (!prCodSit.empty()) wSQL += " where " + StrTran(prCodSit, "BDCODSIT", "SIT.BDCODSIT");
    wSQL += std::string(" order by ") + "SIT." + "BDCODSIT";
    CommandText(wSQL, 0);
}

bool TPrepSitMGR::GetSituacaoCol(int prCodSit, TDateTime prDataSit) {
    const std::string wData = datas_sql::DataMDA(prDataSit);
    // The inner select finds only the greatest start; joining it back to the same table brings
    // that rule's values. With rules from 1 January and 1 June, 15 May takes January's and 1 June
    // already takes June's. Columns of STD2 are those in force at the date, while columns of SIT
    // come undated from the catalogue.
    CommandText(
        "select STD.BDCODSIT, STD.BDDATASTD, STD2.BDCODMFGENT, STD2.BDCODMFGSAI, STD2.BDCODVER, STD2.BDCODMOTESSIT, "
        "STD2.BDCODVER15DIAS, STD2.BDCARENSIT, STD2.BDSALFAMSIT, STD2.BDPRORROGACONTRATO, SIT.BDCODMRAISSIT, "
        "SIT.BDDESCSIT, SIT.BDGRUPOSIT, SIT.BDTIPOPERDESIT, SIT.BDRELSIT, SIT.BDINTERROMPEFERIASSIT from ( select "
        "BDCODSIT, MAX(BDDATASTD) BDDATASTD from krh_base_tprepsit_dia where BDCODSIT = " +
            IntToStr(prCodSit) + " and BDDATASTD <= " + wData + " " + "group by BDCODSIT " + ") STD " +
            "join krh_base_tprepsit_dia STD2 on (STD2.BDCODSIT = STD.BDCODSIT and STD2.BDDATASTD = STD.BDDATASTD) " +
            "join krh_base_tprepsit SIT on (SIT.BDCODSIT = STD.BDCODSIT) ",
        0);
    return !IsEmpty();
}

int TPrepSitMGR::GetSuspensaoSituacao(int prCodSit) {
    CommandText("select SIT.BDCODSIT, SIT.BDDESCSIT from KRH_BASE_TPREPSIT SIT where SIT.BDCODSIT = " +
                    IntToStr(prCodSit) + " and " + "SIT.BDSUSPMP = " + QuotedStr("TRUE"),
                0);
    // An unknown code also gives -1, as does a type whose BDSUSPMP is null.
    return IsEmpty() ? -1 : prCodSit;
}

void TPrepSitMGR::Select_LancaSituacaoCol() { CommandText("select * from KRH_BASE_TPREPSIT", 0); }

}  // namespace ondrel
