/*
 * Gives access to BDCODCONTTI by field name, testing for the field before reading it.
 */
#include "people/uRH_COLCONDB.h"

namespace ondrel {

int TRH_COLCON::GetCODCONTTI() {
    if (!FindField("BDCODCONTTI")) return 0;
    return FN("BDCODCONTTI").AsInteger();
}

void TRH_COLCON::SetCodContti(int prcodContti) {
    FieldByName("BDCODCONTTI").SetAsInteger(prcodContti);
}

}  // namespace ondrel
