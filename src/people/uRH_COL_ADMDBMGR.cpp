/*
 * Narrows which columns an integration may update, and builds the admission-date query from
 * conditions that the caller passes as text.
 */
#include "people/uRH_COL_ADMDBMGR.h"

#include "framework/SysUtils.h"

namespace ondrel {

bool TRH_COL_ADMMGR::PodeAddCampoAtu(const std::string& prCampo) {
    bool pode = TMgrFamiliaRH::PodeAddCampoAtu(prCampo);
    // Outside integration the base's answer stands; within it, the three names can only turn a yes
    // into a no.
    if (GetTypePost() != tpIntegracao) return pode;
    const std::string campo = UpperCase(prCampo);
    if (campo == "BDDATAINIAQUICOL" || campo == "BDDESCCONTASSCOL" || campo == "BDVINCEMPCOL") return false;
    return pode;
}

std::string TRH_COL_ADMMGR::GetSQLPerAquis(const std::string& prEmp, const std::string& prCol) {
    std::string sql =
        "select X.BDCODEMP, X.BDCODCOL, X.BDDATAADMCOL, Y.BDDATAINIAQUICOL from KRH_EMP_TCOLCON X join "
        "KRH_EMP_TCOL_ADM Y on (Y.BDCODEMP = X.BDCODEMP and Y.BDCODCOL = X.BDCODCOL)";
    std::string where;
    // Both tables have these two columns, so a condition needs the X alias to be unambiguous. The
    // helper also has to supply the "where", since the text is appended as it comes.
    familia_rh::AddCondicaoNoAlias(where, prEmp, "BDCODEMP", "X.BDCODEMP");
    familia_rh::AddCondicaoNoAlias(where, prCol, "BDCODCOL", "X.BDCODCOL");
    return sql + where;
}

void TRH_COL_ADMMGR::Select_PerAquis(const std::string& prEmp, const std::string& prCol) {
    CommandText(GetSQLPerAquis(prEmp, prCol), 0);
}

}  // namespace ondrel
