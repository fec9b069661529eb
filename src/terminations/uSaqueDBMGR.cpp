/*
 * Loads the withdrawal codes, sorted by code, into the manager itself.
 */
#include "terminations/uSaqueDBMGR.h"

namespace ondrel {

void TSaqueMGR::getConsultaSaque() {
    CommandText("select BDCODSAQUE, BDDESCSAQUE from KRH_BASE_TSAQUE order by BDCODSAQUE", 0);
}

}  // namespace ondrel
