/*
 * Opens a worker's row for a month through the statement builder shared by the family.
 */
#include "people/uTerc_RefDBMGR.h"

namespace ondrel {

void TTerc_RefMGR::Select_Nearest(int prCodTer, int prRefTerc) {
    CommandText(familia_rh::GetSQLSelectNearestTerc(kTabela, prCodTer, prRefTerc), 0);
}

}  // namespace ondrel
