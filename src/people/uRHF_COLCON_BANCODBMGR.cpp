/*
 * Picks the account row in force at a month and corrects a row whose bank code is really a
 * FEBRABAN number. The correction runs inside the row's consistency check: the bank and branch are
 * looked up as registered codes, and when that finds nothing the same numbers are tried with the
 * bank read as FEBRABAN.
 */
#include "people/uRHF_COLCON_BANCODBMGR.h"

#include <memory>

#include "framework/SysUtils.h"

namespace ondrel {

namespace {
// A code of the row as an integer: a field the row does not have, or a text that is no
// integer, reads as 0 (and is then left alone).
int CodigoDoRegistro(TDAOFactory* prMgr, const char* prCampo) {
    TField* f = prMgr->FindField(prCampo);
    if (!f || f->IsNull()) return 0;
    return StrToIntDef(Trim(f->AsString()), 0);
}
}  // namespace

void TRHF_COLCON_BANCOMGR::Select_Nearest(int prCodEmp, int prCodCol, int prRefCol) {
    familia_rh::Select_Nearest(this, prCodEmp, prCodCol, prRefCol);
}

std::string TRHF_COLCON_BANCOMGR::GetSQLAgencia(int prBanco, int prAgencia) {
    return "select * from TBANCOS_AG where BDCODBAN = " + IntToStr(prBanco) + " and BDCODAG = " + IntToStr(prAgencia);
}

std::string TRHF_COLCON_BANCOMGR::GetSQLAgenciaFebraban(int prBanco, int prAgencia) {
    return "select AG.* from TBANCOS_AG AG join TBANCOS BAN on (BAN.BDCODBAN = AG.BDCODBAN) where BAN.BDCODFEBRABAN = " +
           IntToStr(prBanco) + " and AG.BDCODAG = " + IntToStr(prAgencia) + " and BAN.BDKALVOSOCIAL = " +
           QuotedStr("TRUE");
}

void TRHF_COLCON_BANCOMGR::GetInconsistenciaRegistroDAO(TInconsistencias_QEV* prLista) {
    TMgrFamiliaRH::GetInconsistenciaRegistroDAO(prLista);
    std::unique_ptr<TSQLMGR> sql(TSQLMGR::CreateMgr(this));
    if (GetCODEMP() == 0) return;
    const int banco = CodigoDoRegistro(this, "BDCODBAN"), agencia = CodigoDoRegistro(this, "BDCODAG");
    if (banco <= 0 || agencia <= 0) return;
    sql->CommandText(GetSQLAgencia(banco, agencia), 0);
    // A registered pair wins, so a number that is valid both ways is left unchanged.
    if (!sql->IsEmpty()) return;
    sql->CommandText(GetSQLAgenciaFebraban(banco, agencia), 0);
    if (sql->IsEmpty()) return;
    // Example: a row with 12/7 and no such pair becomes 3/7 when bank 3 has FEBRABAN number 12 and
    // a branch 7.
    Edit();
    SetCODBAN(sql->FieldByName("BDCODBAN").AsInteger());
    Post();
}

}  // namespace ondrel
