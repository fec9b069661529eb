/*
 * Passes CommandText a select over a stored procedure, its integer argument written in as decimal
 * digits: 202401 gives SP_KRHF_GETVERBAS(202401).
 */
#include "calc/uVerbasDBMgrJS.h"

#include "framework/SysUtils.h"

namespace ondrel::uVerbasDBMgrJS {

void TVerbasMGR::SelectAllVerbas(int prAnoMes) {
    CommandText("select * from SP_KRHF_GETVERBAS(" + IntToStr(prAnoMes) + ")", 2);
}

}  // namespace ondrel::uVerbasDBMgrJS
