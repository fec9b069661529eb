/*
 * Reads the monthly alimony values kept per company, employee and beneficiary. The list query
 * joins in the names and can take a whole year, while the edit selection reads the bare table for
 * a single month. In the list a code or year of 0 leaves that filter out.
 */
#include "govreports/dirf/uRH_VALBENEF_DIRFDBMGR.h"

#include "framework/SysUtils.h"
#include "govreports/dirf/uDirfCondicoes.h"

namespace ondrel {

TRH_VALBENEF_DIRFMGR* TRH_VALBENEF_DIRFMGR::CreateMgr(TComponent* AOwner, bool prCad) {
    return TDAOFactory::Create<TRH_VALBENEF_DIRFMGR>(AOwner, prCad ? "dmRHEmpresaCadastro" : "dmRHEmpresaConsulta",
                                                     "tbValBenef_Dirf", "KRH_EMP_TVALBENEF_DIRF", dtFireBird, tpTable,
                                                     std::string());
}

std::string TRH_VALBENEF_DIRFMGR::GetSQLConsulta(int prCodEmp, int prCodCol, int prCodBenef, int prAno) {
    // These are inner joins, so a value whose company, employee or beneficiary is not found in the
    // joined sources drops out of the list.
    std::string sql =
        "select VAL_BENEF.BDCODEMP, VAL_BENEF.BDCODCOL, VAL_BENEF.BDCODBENEF, VAL_BENEF.BDANODIRF, "
        "VAL_BENEF.BDVALDIRF, EMP.BDNOMEMP, COL.BDNOMCOL, BENEF.BDNOMBENEF "
        "from "
        "KRH_EMP_TVALBENEF_DIRF VAL_BENEF, "
        "VW_TEMPRESAS_REF EMP, "
        "VW_KRH_EMP_TCOLCON_CAD COL, "
        "KRH_EMP_TCOLCON_BENEF BENEF "
        "where "
        "VAL_BENEF.BDCODEMP = EMP.BDCODEMP "
        "and VAL_BENEF.BDCODEMP = COL.BDCODEMP "
        "and VAL_BENEF.BDCODCOL = COL.BDCODCOL "
        "and VAL_BENEF.BDCODEMP = BENEF.BDCODEMP "
        "and VAL_BENEF.BDCODCOL = BENEF.BDCODCOL "
        "and VAL_BENEF.BDCODBENEF = BENEF.BDCODBENEF ";
    if (prCodEmp != 0) sql += " and VAL_BENEF.BDCODEMP = " + IntToStr(prCodEmp);
    if (prCodCol != 0) sql += " and VAL_BENEF.BDCODCOL = " + IntToStr(prCodCol);
    if (prCodBenef != 0) sql += " and VAL_BENEF.BDCODBENEF = " + IntToStr(prCodBenef);
    if (prAno != 0) {
        const std::string a = IntToStr(prAno);
        // BDANODIRF holds year and month as one number: prAno 2023 gives the range 202301 to
        // 202312, both ends included.
        sql += " and VAL_BENEF.BDANODIRF >= " + a + "01 and VAL_BENEF.BDANODIRF <= " + a + "12";
    }
    sql += " order by VAL_BENEF.BDCODEMP, VAL_BENEF.BDCODCOL, VAL_BENEF.BDANODIRF DESC ";
    return sql;
}

void TRH_VALBENEF_DIRFMGR::Select_Consulta(int prCodEmp, int prCodCol, int prCodBenef, int prAno, int prRef) {
    // The competence goes first because the employee view reads it when the query opens.
    SetCompentencia(prRef);
    CommandText(GetSQLConsulta(prCodEmp, prCodCol, prCodBenef, prAno), 0);
}

void TRH_VALBENEF_DIRFMGR::Select_Edit(int prCodEmp, int prCodCol, int prCodBenef, int prAnoMes) {
    std::string cond;
    DirfAddCondicao(cond, prCodEmp, "BDCODEMP = ");
    DirfAddCondicao(cond, prCodCol, "BDCODCOL = ");
    DirfAddCondicao(cond, prCodBenef, "BDCODBENEF = ");
    DirfAddCondicao(cond, prAnoMes, "BDANODIRF = ");
    // With no condition the where is dropped too, and the whole table is selected.
    CommandText("select * from KRH_EMP_TVALBENEF_DIRF" + (cond.empty() ? "" : " where " + cond), 0);
}

}  // namespace ondrel
