/*
 * Lists risk factors with their descriptions, keeping those whose code has no match.
 */
#include "safety/uLancFatorRiscoDBMGR.h"

namespace ondrel {

// prWhere is pasted in unchanged: include the word where, and prefix shared columns with TRO.
void TLancFatorRiscoMGR::GetConsultaLancFatorRisco(const std::string& prWhere) {
    CommandText("select TRO.BDCODEMP, TRO.BDCODCOL, TRO.BDCHAVE, TRO.BDCODSEQ, TRO.BDCODROCUP, TRO.BDINTCON, TRO.BDTECMED, "
                "TRO.BDUTIEPC, TRO.BDUTIEPI, TMOT.BDDESCROCUP  from " + TableName() + " TRO  left outer join "
                "KRH_BASE_TROCUPACIONAL TMOT on (TMOT.BDCODROCUP = TRO.BDCODROCUP) " + prWhere +
                " order by BDCODEMP, BDCODCOL, BDCHAVE, BDCODSEQ");
}

}  // namespace ondrel
