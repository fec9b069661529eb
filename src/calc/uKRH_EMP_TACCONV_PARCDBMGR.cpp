/*
 * Reads the installments of one agreement, identified by company and agreement code together. Both
 * selects fill the same dataset, so running one discards the rows of the other.
 */
#include "calc/uKRH_EMP_TACCONV_PARCDBMGR.h"

#include "people/uRH_FamiliaDBMGR.h"

namespace ondrel {

TKRH_EMP_TACCONV_PARCMGR* TKRH_EMP_TACCONV_PARCMGR::CreateMgr(TComponent* prOwner, bool prCad) {
    return familia_rh::CriaMgr<TKRH_EMP_TACCONV_PARCMGR>(prOwner, familia_rh::ModuloEmpresa(prCad),
                                                         "tbKRH_EMP_TACCONV_PARC", "KRH_EMP_TACCONV_PARC", tpTable);
}

void TKRH_EMP_TACCONV_PARCMGR::Select_Edit(int prCodEmp, int prCodAcConv) {
    CommandText(" select * from KRH_EMP_TACCONV_PARC where bdcodemp = " + IntToStr(prCodEmp) +
                    " and bdcodacconv = " + IntToStr(prCodAcConv),
                0);
}

// Returns the same rows as Select_Edit, which leaves their order to the database; a grid needs
// this one to show the installments in sequence.
void TKRH_EMP_TACCONV_PARCMGR::Select_ConsultaGrid(int prCodemp, int prCodAcConv) {
    CommandText("Select * from KRH_EMP_TACCONV_PARC" + std::string(" where bdcodemp = ") + IntToStr(prCodemp) +
                    " and " + "       bdcodacconv = " + IntToStr(prCodAcConv) +
                    " order by bdcodemp, bdcodacconv, bdparcela ",
                0);
}

}  // namespace ondrel
