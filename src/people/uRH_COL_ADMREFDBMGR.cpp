/*
 * Passes the search for a month's row to the shared family helper.
 */
#include "people/uRH_COL_ADMREFDBMGR.h"

namespace ondrel {

void TRH_COL_ADMREFMGR::Select_Nearest(int prCodEmp, int prCodCol, int prRefCol) {
    familia_rh::Select_Nearest(this, prCodEmp, prCodCol, prRefCol);
}

}  // namespace ondrel
