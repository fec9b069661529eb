/*
 * Finds the documents row in force through the shared family helper, and reads the PIS through a
 * view.
 */
#include "people/uRH_COLCON_DOCREFDBMGR.h"

#include "framework/SysUtils.h"

namespace ondrel {

void TRH_COLCON_DOCREFMGR::Select_Nearest(int prCodEmp, int prCodCol, int prRefCol) {
    familia_rh::Select_Nearest(this, prCodEmp, prCodCol, prRefCol);
}

std::string TRH_COLCON_DOCREFMGR::getPis(int prCodEmp, int prCodCol) {
    TSQLMGRDoPool sql;
    sql->CommandText("select bdPISCOL from VW_KRH_EMP_TCOLCON_DOCREF where bdCODEMP=" + IntToStr(prCodEmp) +
                         " and bdCODCOL=" + IntToStr(prCodCol),
                     0);
    // The field is read only when a row came back, so an unknown employee gives empty text.
    return sql->IsEmpty() ? std::string() : sql->FieldByName("BDPISCOL").AsString();
}

}  // namespace ondrel
