/*
 * Queries the stored protective equipment rows in key order, placing the caller's condition
 * unchanged between table and ordering.
 */
#include "safety/uLancFatorRiscoEPIDBMGR.h"

namespace ondrel {

void TLancFatorRiscoEPIMGR::GetConsultaLancFatorRiscoEPI(const std::string& prWhere) {
    CommandText("select BDCODEMP, BDCODCOL, BDCHAVE, BDCODSEQ, BDCODEPI, BDDESCEPI  from " + TableName() + " " + prWhere +
                " order by BDCODEMP, BDCODCOL, BDCHAVE, BDCODSEQ, BDCODEPI");
}

}  // namespace ondrel
