/*
 * Creates the manager on the data module prCad picks and selects payments by company, claim,
 * employee and month, with all four conditions required together.
 */
#include "framework/uKRH_EMP_TRECLAMATORIA_PGMESMGR.h"

#include "framework/SysUtils.h"

namespace ondrel {

TKRH_EMP_TRECLAMATORIA_PGMESMGR* TKRH_EMP_TRECLAMATORIA_PGMESMGR::CreateMgr(TComponent* prOwner, bool prCad) {
    return TDAOFactory::Create<TKRH_EMP_TRECLAMATORIA_PGMESMGR>(
        prOwner, prCad ? "dmRHEmpresaCadastro" : "dmRHEmpresaConsulta", "tbReclamatoriaPgMes",
        "KRH_EMP_TRECLAMATORIA_PGMES", dtFireBird, tpTable, std::string());
}

void TKRH_EMP_TRECLAMATORIA_PGMESMGR::Select_Edit(int prCodEmp, int prCodRT, int prCodCol, int prRef) {
    // prRef is compared as a plain integer, so it must be in the same form as the values stored in
    // BDREFPGTO.
    CommandText("select * from KRH_EMP_TRECLAMATORIA_PGMES where BDCODEMP = " + IntToStr(prCodEmp) +
                    " and BDCODRT = " + IntToStr(prCodRT) + " and BDCODCOL = " + IntToStr(prCodCol) +
                    " and BDREFPGTO = " + IntToStr(prRef),
                0);
}

}  // namespace ondrel
