/*
 * Queries an employee's union and the employees of a calculation by month. Apart from
 * Select_Nearest, each Select sets the competence first and then runs its text, because the views
 * are given no month in the where clause. Three of them share the text of GetSQLSindicato.
 */
#include "people/uRH_COL_VINCDBMGR.h"

#include "framework/SysUtils.h"

namespace ondrel {

void TRH_COL_VINCMGR::Select_Nearest(int prCodEmp, int prCodCol, int prRefCol) {
    familia_rh::Select_Nearest(this, prCodEmp, prCodCol, prRefCol);
}

void TRH_COL_VINCMGR::Select_CadFichaIR(int prEmp, int prCol, int prRef) {
    SetCompentencia(prRef);
    CommandText("select * from VW_KRH_EMP_TCOL_VINC where BDCODEMP = " + IntToStr(prEmp) + " and BDCODCOL = " +
                    IntToStr(prCol),
                0);
}

std::string TRH_COL_VINCMGR::GetSQLSindicato(int prEmp, int prCol) {
    return "select BDCODEMP, BDCODCOL, BDCODSINTRAB from VW_KRH_EMP_TCOL_VINC where BDCODEMP = " + IntToStr(prEmp) +
           " and BDCODCOL = " + IntToStr(prCol);
}

void TRH_COL_VINCMGR::Select_CalculoInd(int prEmp, int prCol, int prRef) {
    SetCompentencia(prRef);
    CommandText(GetSQLSindicato(prEmp, prCol), 0);
}

void TRH_COL_VINCMGR::Select_DiasAntecipados(int prEmp, int prCol, int prRef) {
    SetCompentencia(prRef);
    CommandText(GetSQLSindicato(prEmp, prCol), 0);
}

void TRH_COL_VINCMGR::Select_LancamentoFaltas(int prEmp, int prCol, int prRef) {
    SetCompentencia(prRef);
    CommandText(GetSQLSindicato(prEmp, prCol), 0);
}

std::string TRH_COL_VINCMGR::GetSQLCalculo(const std::string& prEmp, const std::string& prCol,
                                           const std::string& prSind, const std::string& prFuc) {
    std::string where;
    // Each argument is a complete SQL condition and blank ones are skipped. With "BDCODEMP = 1" as
    // company, "BDCODSINTRAB = 3" as union and the others empty, where becomes "BDCODEMP = 1 and
    // BDCODSINTRAB = 3". The loop goes over pointers so that the strings are not copied.
    for (const std::string* c : {&prEmp, &prCol, &prSind, &prFuc})
        if (!Trim(*c).empty()) where += (where.empty() ? "" : " and ") + *c;
    // With all four blank there is no "where", and the view is read unfiltered.
    return "select * from VWRH_COL_CALCULO " + (where.empty() ? std::string() : " where " + where);
}

void TRH_COL_VINCMGR::Select_Calculo(const std::string& prEmp, const std::string& prCol, const std::string& prSind,
                                     const std::string& prFuc, int prRef) {
    SetCompentencia(prRef);
    CommandText(GetSQLCalculo(prEmp, prCol, prSind, prFuc), 0);
}

}  // namespace ondrel
