/*
 * Writes and reads KRH_EMP_TEXPPELMAR, one row per company and month. Writing goes through a
 * single parameterised statement, while reading builds its text in a static function that can be
 * used without a manager and then runs it on this object.
 */
#include "exports/partners/uKRH_EMP_TEXPPELMARDBMGR.h"

#include "framework/SysUtils.h"

namespace ondrel {

// The matching pair decides between update and insert, so company and month identify the row and
// the other three columns are overwritten.
const char* const TKRH_EMP_TEXPPELMARMGR::kSQLInsert =
    "update or insert into KRH_EMP_TEXPPELMAR (BDCODEMP, BDANOMES, BDLIMCOMPRA, BDVALORLIMCOMPRA, BDDESTINO) "
    "values (?,?,?,?,?)matching (BDCODEMP, BDANOMES)";

TKRH_EMP_TEXPPELMARMGR* TKRH_EMP_TEXPPELMARMGR::CreateMgr(TComponent* prOwner, bool prCad) {
    return TDAOFactory::Create<TKRH_EMP_TEXPPELMARMGR>(
        prOwner, std::string(prCad ? "dmRHEmpresaCadastro" : "dmRHEmpresaConsulta"), std::string("tbKRH_EMP_TEXPPELMAR"),
        std::string("KRH_EMP_TEXPPELMAR"), dtFireBird, tpTable, std::string());
}

void TKRH_EMP_TEXPPELMARMGR::InsertRegistroExpPelmar(int prBDCODEMP, int prBDANOMES, Currency prBDLIMCOMPRA,
                                                     Currency prBDVALORLIMCOMPRA, const std::string& prBDDESTINO) {
    // The values are bound by position and must keep the column order of kSQLInsert.
    ExecSQL(kSQLInsert, {Variant(prBDCODEMP), Variant(prBDANOMES), Variant(prBDLIMCOMPRA), Variant(prBDVALORLIMCOMPRA),
                         Variant(prBDDESTINO)});
}

std::string TKRH_EMP_TEXPPELMARMGR::GetSQLExportacaoPelmarn(const std::string& prEmpresa) {
    std::string s = "select BDCODEMP, BDANOMES, BDLIMCOMPRA, BDDESTINO from KRH_EMP_TEXPPELMAR ";
    // The number is parsed and written back, so " 012 " becomes 12. The base text ends in a space
    // because this clause is appended directly.
    if (!prEmpresa.empty()) s += "where BDCODEMP = " + IntToStr(StrToInt(Trim(prEmpresa)));
    return s;
}

void TKRH_EMP_TEXPPELMARMGR::SelectExportacaoPelmarn(const std::string& prEmpresa) {
    CommandText(GetSQLExportacaoPelmarn(prEmpresa), 0);
}

}  // namespace ondrel
