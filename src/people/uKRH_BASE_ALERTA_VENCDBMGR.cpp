/*
 * Replaces and fills the expiry alerts one row at a time. On a manager that writes to its table,
 * PostAlerta leaves its row pending and the next call posts it before appending another, so a run
 * has to end with CommitAlerta.
 */
#include "people/uKRH_BASE_ALERTA_VENCDBMGR.h"

#include <memory>

#include "framework/DateUtils.h"
#include "framework/SysUtils.h"
#include "framework/uDateTime_QEV.h"

namespace ondrel {

void TKRH_BASE_ALERTA_VENCMGR::ConsultaAlertas() { CommandText("select * from KRH_BASE_ALERTA_VENC", 0); }

std::string TKRH_BASE_ALERTA_VENCMGR::GetSQLLimpaAlertasEmpresasPlano(int prPlanoAlerta) {
    return "delete from KRH_BASE_ALERTA_VENC where BDCODEMP in (select BDCODEMP from TEMPRESAS where BDCODPAVEMP = " +
           IntToStr(prPlanoAlerta) + ")";
}

void TKRH_BASE_ALERTA_VENCMGR::LimpaAlertasEmpresasPlano(int prPlanoAlerta) {
    // Without this test a plan of 0 would delete the alerts of every company whose BDCODPAVEMP is
    // 0.
    if (prPlanoAlerta > 0) CommandText(GetSQLLimpaAlertasEmpresasPlano(prPlanoAlerta), 1);
}

void TKRH_BASE_ALERTA_VENCMGR::PostAlerta(int prCodEmp, int prCodCol, int prTipoAlerta, int prCodUsu,
                                          int prCadastro, int prTipo, const std::string& prDataVencimento,
                                          const std::string& prCaminho, const std::string& prDescricao,
                                          const std::string& prChaveCad, const std::string& prCampo) {
    // The due date is parsed before Post and Append, so a bad text also leaves the previous row as
    // it was, still pending.
    auto vencimento = std::make_unique<TDateTime_QEV>(nullptr, prDataVencimento);
    auto agora = std::make_unique<TDateTime_QEV>(nullptr, Now().Val);
    if (GravaNaTabela()) Post();
    Append();
    SetCODEMP(prCodEmp);
    SetCOLCON(prCodCol);
    SetCADASTRO(prCadastro);
    SetCIENTE_Bool(false);
    // A blank due date is stored as null, not as a date value.
    if (vencimento->IsEmpty()) FieldByName("BDDATAVENC").Clear();
    else SetDATAVENC(vencimento->GetData());
    // Day and time come from the same clock reading, so they cannot fall on different sides of
    // midnight. In the format, "nn" stands for minutes.
    SetDATAALERTA(agora->GetData());
    SetHORAALERTA(FormatDateTime("hh:nn", agora->GetData()));
    SetTIPOALERTA(prTipoAlerta);
    SetCODUSU(prCodUsu);
    SetTIPO(prTipo);
    SetCAMINHO(prCaminho);
    SetDESCRICAO(prDescricao);
    SetCHAVECAD(prChaveCad);
    SetCAMPO(prCampo);
}

void TKRH_BASE_ALERTA_VENCMGR::CommitAlerta() {
    if (GravaNaTabela()) CommitRetanning();
}

}  // namespace ondrel
