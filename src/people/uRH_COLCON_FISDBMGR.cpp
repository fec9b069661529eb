/*
 * Leaves the search for the row in force to the family helper.
 */
#include "people/uRH_COLCON_FISDBMGR.h"

namespace ondrel {

void TRH_COLCON_FISMGR::Select_Nearest(int prCodEmp, int prCodCol, int prRefCol) {
    familia_rh::Select_Nearest(this, prCodEmp, prCodCol, prRefCol);
}

}  // namespace ondrel
