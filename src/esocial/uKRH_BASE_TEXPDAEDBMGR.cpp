/*
 * Creates the manager for KRH_BASE_TEXPDAE and issues its listing query, which adds company and
 * employee names to the exported values.
 */
#include "esocial/uKRH_BASE_TEXPDAEDBMGR.h"

#include "framework/SysUtils.h"
#include "framework/uPublicas.h"

namespace ondrel {

TKRH_BASE_TEXPDAEMGR* TKRH_BASE_TEXPDAEMGR::CreateMgr(TComponent* prOwner, bool prCad) {
    return TDAOFactory::Create<TKRH_BASE_TEXPDAEMGR>(prOwner, std::string(prCad ? "dmRHCadastro" : "dmRHConsulta"),
                                                     std::string("tbKRH_BASE_TEXPDAE"), std::string("KRH_BASE_TEXPDAE"),
                                                     dtFireBird, tpTable, std::string());
}

bool TKRH_BASE_TEXPDAEMGR::Inicializa() {
    TKRH_BASE_TEXPDAE::Inicializa();
    return true;
}

// The inner join drops rows whose company is not in VW_TEMPRESAS_REF, while the left join keeps
// rows without a matching employee, with BDNOMCOL null.
void TKRH_BASE_TEXPDAEMGR::Select_Consulta(int prCodEmp) {
    SetCompentencia(GetRefMicro());
    std::string sql =
        "select D.*, E.BDNOMEMP, C.BDNOMCOL from KRH_BASE_TEXPDAE D "
        "join VW_TEMPRESAS_REF E on (E.BDCODEMP = D.BDCODEMP) "
        "left outer join VW_KRH_EMP_TCOLCON_CAD C on (C.BDCODEMP = D.BDCODEMP and C.BDCODCOL = D.BDCODCOL)";
    // Zero or a negative code lists the companies together; 7 adds " where D.BDCODEMP = 7". The D.
    // prefix is needed because the joined views also have BDCODEMP.
    if (prCodEmp > 0) sql += " where D.BDCODEMP = " + IntToStr(prCodEmp);
    sql += " order by D.BDCODEMP, D.BDCODCOL";
    CommandText(sql, 0);
}

}  // namespace ondrel
