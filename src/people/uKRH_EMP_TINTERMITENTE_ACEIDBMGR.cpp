/*
 * Builds the two selects over the answers to convocations and leaves the rows open in the manager.
 * The list joins in names for display, while the edit select reads the bare table, so its rows
 * carry only the table's fields.
 */
#include "people/uKRH_EMP_TINTERMITENTE_ACEIDBMGR.h"

#include "framework/SysUtils.h"
#include "framework/uPublicas.h"

namespace ondrel {

void TKRH_EMP_TINTERMITENTE_ACEIMGR::Select_Consulta(int prEmp, int prCol, int prContrato) {
    SetCompentencia(GetRefMicro());
    // The joins are outer, so an answer whose company, employee or convocation is not found is
    // still listed, with null names.
    std::string s =
        "select ACEITE.*, EMPR.BDNOMEMP, COL.BDNOMCOL, CONT.BDDESCCONTRATOTI from KRH_EMP_TINTERMITENTE_ACEI ACEITE "
        "left outer join VW_TEMPRESAS_REF EMPR on (EMPR.BDCODEMP = ACEITE.BDCODEMP) left outer join "
        "VW_KRH_EMP_TCOLCON_CAD COL on (COL.BDCODEMP = ACEITE.BDCODEMP and COL.BDCODCOL = ACEITE.BDCODCOL) left "
        "outer join KRH_EMP_TINTERMITENTE CONT on (CONT.BDCODEMP = ACEITE.BDCODEMP and CONT.BDCODCOL = "
        "ACEITE.BDCODCOL and CONT.BDCODCONTTI = ACEITE.BDCODCONTTI) ";
    if (prEmp != 0) {
        s += " where ACEITE.BDCODEMP = " + IntToStr(prEmp);
        if (prCol != 0) s += " and ACEITE.BDCODCOL = " + IntToStr(prCol);
        if (prContrato != 0) s += " and ACEITE.BDCODCONTTI = " + IntToStr(prContrato);
    }
    CommandText(s, 0);
}

void TKRH_EMP_TINTERMITENTE_ACEIMGR::Select_Edit(int prEmp, int prCol, int prContrato, int prCodAceite) {
    std::string s = "select * from KRH_EMP_TINTERMITENTE_ACEI where BDCODEMP = " + IntToStr(prEmp) +
                    " and BDCODCOL = " + IntToStr(prCol) + " and BDCODCONTTI = " + IntToStr(prContrato);
    // Zero leaves the acceptance number out and brings every answer of the convocation.
    if (prCodAceite != 0) s += " and BDCODACEITETI = " + IntToStr(prCodAceite);
    CommandText(s, 0);
}

}  // namespace ondrel
