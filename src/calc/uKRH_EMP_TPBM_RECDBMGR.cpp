#include "calc/uKRH_EMP_TPBM_RECDBMGR.h"

#include "framework/SysUtils.h"
#include "framework/uFuncoes_QEV.h"
#include "people/uRH_FamiliaDBMGR.h"

namespace ondrel {

namespace {

// The caller's company condition on one alias: in capitals, each BDCODEMP qualified.
std::string PBMCondicaoEmpresa(const std::string& prEmp, const std::string& prAlias) {
    if (Trim(prEmp).empty()) return "";
    return StrTran(UpperCase(prEmp), "BDCODEMP", prAlias + ".BDCODEMP");
}

// " and " + the condition on E, when there is one.
std::string PBMAndEmpresa(const std::string& prEmp) {
    std::string c = PBMCondicaoEmpresa(prEmp, "E");
    return c.empty() ? "" : " and " + c;
}

// December of the year before the month's year.
int PBMDezembroAnterior(int prRef) { return (prRef / 100 - 1) * 100 + 12; }

// The month before prRef.
int PBMMesAnterior(int prRef) { return prRef % 100 == 1 ? (prRef / 100 - 1) * 100 + 12 : prRef - 1; }

}  // namespace

TKRH_EMP_TPBM_RECMGR* TKRH_EMP_TPBM_RECMGR::CreateMgr(TComponent* prOwner, bool prCad) {
    return familia_rh::CriaMgr<TKRH_EMP_TPBM_RECMGR>(prOwner, familia_rh::ModuloEmpresa(prCad),
                                                     "tbKRH_EMP_TPBM_REC", "KRH_EMP_TPBM_REC", tpTable);
}

bool TKRH_EMP_TPBM_RECMGR::Inicializa() { return TKRH_EMP_TPBM_REC::Inicializa(); }

void TKRH_EMP_TPBM_RECMGR::SelectConsultaItems(int prEmp, int prRef) {
    CommandText("select it.BDCODEMP, it.BDREF, it.bdchave, it.bdcodrec, rec.bddescrec, it.bdperc, it.bdbase "
                "from krh_emp_tpbm_rec it  join tcodrec rec on (it.bdcodrec = rec.bdcodrec) " +
                    std::string(" where ") + "it.bdcodemp = " + IntToStr(prEmp) + " and " + "it.bdref = " +
                    IntToStr(prRef),
                0);
}

void TKRH_EMP_TPBM_RECMGR::SelectBasesPBM(const std::string& prEmp, int prRef) {
    CommandText("select e.bdcodemp,max(e.bdbasefat) bdbasefat,sum(i.bdbase) bdbase from krh_emp_tpbm e  join "
                "krh_emp_tpbm_rec i on (e.bdcodemp= i.bdcodemp and e.bdref = i.bdref)  where e.bdref = " +
                    IntToStr(prRef) + PBMAndEmpresa(prEmp) + " group by e.bdcodemp ",
                0);
}

void TKRH_EMP_TPBM_RECMGR::SelectBasesPBM13Sal(const std::string& prEmp, int prRef) {
    // A December's 13th salary is paid on the eleven months before it and the December before.
    const int fim = prRef % 100 == 12 ? PBMMesAnterior(prRef) : prRef;
    const std::string periodo =
        " where E.BDREF between " + IntToStr(PBMDezembroAnterior(prRef)) + " and " + IntToStr(fim);
    const std::string emp = PBMAndEmpresa(prEmp);
    std::string s = "select FAT.BDCODEMP, SUM(FAT.BDBASEFAT) BDBASEFAT, SUM(FAT.BDBASE) BDBASE from (";
    // Each month's revenue once, with the base of its first item (none: the revenue still counts).
    s += "select E.BDCODEMP, E.BDBASEFAT, I.BDBASE from KRH_EMP_TPBM E "
         "left outer join KRH_EMP_TPBM_REC I on (I.BDCODEMP = E.BDCODEMP and I.BDREF = E.BDREF and I.BDCHAVE = 1)" +
         periodo + emp;
    s += " union all ";
    // The other items' bases, without revenue.
    s += "select E.BDCODEMP, 0 BDBASEFAT, I.BDBASE from KRH_EMP_TPBM E "
         "left outer join KRH_EMP_TPBM_REC I on (I.BDCODEMP = E.BDCODEMP and I.BDREF = E.BDREF and I.BDCHAVE <> 1)" +
         periodo + emp;
    s += ") FAT ";
    s += "group by FAT.BDCODEMP ";
    CommandText(s, 0);
}

void TKRH_EMP_TPBM_RECMGR::SelectBasesPBM13SalResc(const std::string& prEmp, int prRef) {
    // Up to June 2015 the termination's 13th salary reads the year's months before the
    // termination's; from July 2015 on, the termination's month alone.
    const std::string periodo =
        prRef < 201507 ? "between " + IntToStr(PBMDezembroAnterior(prRef)) + " and " + IntToStr(PBMMesAnterior(prRef))
                       : "= " + IntToStr(prRef);
    const std::string emp = PBMAndEmpresa(prEmp);
    const std::string matriz = PBMCondicaoEmpresa(prEmp, "EMP");
    const std::string empMatriz = matriz.empty() ? "" : " where " + matriz;
    std::string s = "select FAT.BDCODEMP, SUM(FAT.BDBASEFAT) BDBASEFAT, SUM(FAT.BDBASE) BDBASE from (";
    // The company's own months: revenue with the first item's base, then the other items' bases.
    s += "select E.BDCODEMP, E.BDBASEFAT, I.BDBASE from KRH_EMP_TPBM E "
         "join KRH_EMP_TPBM_REC I on (I.BDCODEMP = E.BDCODEMP and I.BDREF = E.BDREF and I.BDCHAVE = 1)"
         " where E.BDREF " +
         periodo + emp;
    s += " union all ";
    s += "select E.BDCODEMP, 0 BDBASEFAT, I.BDBASE from KRH_EMP_TPBM E "
         "join KRH_EMP_TPBM_REC I on (I.BDCODEMP = E.BDCODEMP and I.BDREF = E.BDREF and I.BDCHAVE > 1)"
         " where E.BDREF " +
         periodo + emp;
    // The head office's months, credited to each of its branches. A head office that names itself
    // as its own head office is no branch of itself: its months count once, above.
    s += " union all ";
    s += "select EMP.BDCODEMP, E.BDBASEFAT, I.BDBASE  from TEMPRESAS EMP "
         "  join KRH_EMP_TPBM E on E.BDCODEMP = EMP.BDCODMATRIZ and E.BDREF " +
         periodo +
         " and EMP.BDCODMATRIZ <> EMP.BDCODEMP"
         "  join KRH_EMP_TPBM_REC I on (I.BDCODEMP = E.BDCODEMP and I.BDREF = E.BDREF and I.BDCHAVE = 1)" +
         empMatriz;
    s += " union all ";
    s += "select EMP.BDCODEMP, 0 BDBASEFAT, I.BDBASE  from TEMPRESAS EMP "
         "  join KRH_EMP_TPBM E on E.BDCODEMP = EMP.BDCODMATRIZ and E.BDREF " +
         periodo +
         " and EMP.BDCODMATRIZ <> EMP.BDCODEMP"
         "  join KRH_EMP_TPBM_REC I on (I.BDCODEMP = E.BDCODEMP and I.BDREF = E.BDREF and I.BDCHAVE > 1)" +
         empMatriz;
    s += ") FAT ";
    s += "group by FAT.BDCODEMP ";
    CommandText(s, 0);
}

}  // namespace ondrel
