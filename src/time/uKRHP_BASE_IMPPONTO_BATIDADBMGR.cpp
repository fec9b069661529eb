/*
 * Writes, reads and deletes the punch positions of a layout; call PostImpPontoBatidas per
 * position, then CommitImpPontoBatidas once.
 */
#include "time/uKRHP_BASE_IMPPONTO_BATIDADBMGR.h"

namespace ondrel {

void TKRHP_BASE_IMPPONTO_BATIDAMGR::Select_Edit(int prValor) {
    CommandText("select * from KRHP_BASE_IMPPONTO_BATIDA where BDCODIMPPONTO = " + std::to_string(prValor) +
                " order by BDCODIMPPONTO, BDITEM");
}

void TKRHP_BASE_IMPPONTO_BATIDAMGR::PostImpPontoBatidas(int prCodImpPonto, int prItem, int prColIni, int prColFim) {
    // Posts the row left open by the previous call, as this one leaves its own open too.
    if (State() == dsEdit || State() == dsInsert) Post();
    Append();
    SetCODIMPPONTO(prCodImpPonto);
    SetITEM(prItem);
    SetCOLINI(prColIni);
    SetCOLFIM(prColFim);
}

void TKRHP_BASE_IMPPONTO_BATIDAMGR::CommitImpPontoBatidas() {
    // The last appended row is still open here and must be posted before the commit.
    if (State() == dsEdit || State() == dsInsert) Post();
    if (PendingCount() > 0) CommitRetanning();
}

void TKRHP_BASE_IMPPONTO_BATIDAMGR::DeleteImpPontoBatidas(int prCodImpPonto) {
    CommandText("delete from KRHP_BASE_IMPPONTO_BATIDA where BDCODIMPPONTO = " + std::to_string(prCodImpPonto), 1);
}

}  // namespace ondrel
