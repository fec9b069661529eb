/*
 * Selects the periods covered by vacation notices in three ways: by one notice, by ready-made
 * conditions, or by acquisition period and vacation code. The queries read a single table, so
 * column names need no alias.
 */
#include "vacations/uKRH_EMP_TDET_AVISOFERIASDBMGR.h"

#include "framework/SysUtils.h"
#include "framework/uDateTime_QEV.h"
#include "framework/uFuncoes_QEV.h"

namespace ondrel {

namespace {
std::string DataDetAvisoSQL(TDateTime prData) {
    return QuotedStr(TDateTime_QEV::GetParseToStr(prData, MMDDYYYY_SEP, tdDataBrasil));
}
}  // namespace

void TKRH_EMP_TDET_AVISOFERIASMGR::SelectAviso(int prEmp, int prCol, TDateTime prAviso) {
    std::string w;
    AddCondWhere(w, "bdcodemp = " + IntToStr(prEmp));
    AddCondWhere(w, "bdcodcol = " + IntToStr(prCol));
    AddCondWhere(w, "bddataaviso = " + DataDetAvisoSQL(prAviso));
    CommandText("select * from KRH_EMP_TDET_AVISOFERIAS " + w, 0);
}

void TKRH_EMP_TDET_AVISOFERIASMGR::SelectCalc(const std::string& prEmp, const std::string& prCol) {
    std::string w;
    AddCondWhere(w, prEmp);
    AddCondWhere(w, prCol);
    CommandText("select * from KRH_EMP_TDET_AVISOFERIAS " + w, 0);
}

// The notice date is not part of the condition, so a period and code covered by two notices
// answers two rows; do not assume a single one.
void TKRH_EMP_TDET_AVISOFERIASMGR::SelectPerAquisitivo(int prEmp, int prCol, TDateTime prIniPerAqui, int prCodFe) {
    CommandText("select * from KRH_EMP_TDET_AVISOFERIAS where bdcodemp = " + IntToStr(prEmp) + " and bdcodcol = " +
                    IntToStr(prCol) + " and bdcodfe = " + IntToStr(prCodFe) +
                    " and BDPERAQUI = " + DataDetAvisoSQL(prIniPerAqui),
                0);
}

}  // namespace ondrel
