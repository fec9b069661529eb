/*
 * Lists the pay items configured for the accounting module, once for a grid and once for the
 * financial export.
 */
#include "exports/accounting/uConfKCONVerbasDBMGR.h"

#include "framework/SysUtils.h"
#include "framework/uString_QEV.h"

namespace ondrel {

TConfKCONVerbasMGR* TConfKCONVerbasMGR::CreateMgr(TComponent* prOwner, bool prCad) {
    return TDAOFactory::Create<TConfKCONVerbasMGR>(
        prOwner, std::string(prCad ? "dmRHEmpresaCadastro" : "dmRHEmpresaConsulta"),
        std::string("tbKRH_EMP_CONF_KCON_VERBAS"), std::string("KRH_EMP_CONF_KCON_VERBAS"), dtFireBird, tpTable,
        std::string());
}

bool TConfKCONVerbasMGR::Inicializa() {
    TConfKCONVerbas::Inicializa();
    return true;
}

void TConfKCONVerbasMGR::SelectConsultaGrid(int prCodEmp) {
    // The outer join keeps a configured item whose code is absent from KRH_BASE_TVERBAS, with an
    // empty description; the inner join of SelectExportacaoFinanceiro drops it. Zero or a negative
    // company lists all companies.
    std::string sql =
        "select conf.bdcodemp, conf.bdcodver, ver.bddescver, conf.bdcodser, conf.bdsumsalser from "
        "KRH_EMP_CONF_KCON_VERBAS conf left outer join KRH_BASE_TVERBAS ver on ver.bdcodver = conf.bdcodver ";
    if (prCodEmp > 0) sql += " where conf.bdcodemp = " + IntToStr(prCodEmp);
    sql += " order by conf.bdcodver ";
    CommandText(sql, 0);
}

void TConfKCONVerbasMGR::SelectExportacaoFinanceiro(const std::string& prEmp) {
    std::string sql =
        "select CONF.*, VER.BDCLAVER from KRH_EMP_CONF_KCON_VERBAS CONF join KRH_BASE_TVERBAS VER on "
        "(VER.BDCODVER = CONF.BDCODVER) ";
    if (!prEmp.empty())
        sql += " where " + TString_QEV::GetStrTran(UpperCase(prEmp), "BDCODEMP", "CONF.BDCODEMP");
    CommandText(sql, 0);
}

}  // namespace ondrel
