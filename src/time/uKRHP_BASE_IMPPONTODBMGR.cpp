/*
 * Queries the time-clock layouts, proposes the next code and blocks the deletion of layout 1.
 */
#include "time/uKRHP_BASE_IMPPONTODBMGR.h"

#include "framework/SysUtils.h"
#include "framework/uDialogs_QEV.h"

namespace ondrel {

void TKRHP_BASE_IMPPONTOMGR::GetConsulta() { CommandText("select * from KRHP_BASE_IMPPONTO order by BDCODIMPPONTO"); }

void TKRHP_BASE_IMPPONTOMGR::Select_Edit(int prValor) {
    CommandText("select * from KRHP_BASE_IMPPONTO where BDCODIMPPONTO = " + std::to_string(prValor) +
                " order by BDCODIMPPONTO");
}

void TKRHP_BASE_IMPPONTOMGR::Select_Max_CodImpPonto() {
    // MAX is null on an empty table and null + 1 stays null, which COALESCE turns into 1.
    CommandText("select COALESCE(MAX(BDCODIMPPONTO) + 1, 1) MAX_BDCODIMPPONTO from KRHP_BASE_IMPPONTO");
}

bool TKRHP_BASE_IMPPONTOMGR::LiberaExclusao() {
    if (GetCODIMPPONTO() != 1) return true;
    // The dialog text puts a ^ before each word of the name, so "Ponto Novo" is passed as "^Ponto
    // ^Novo".
    MessageDlgQEV("O formato: \"^" + StringReplace(GetDESCIMPPONTO(), " ", " ^", {rfReplaceAll}) +
                      "\" Não pode ser excluído do sistema!",
                  mtInformation, {mbOK});
    RollBack();
    return false;
}

}  // namespace ondrel
