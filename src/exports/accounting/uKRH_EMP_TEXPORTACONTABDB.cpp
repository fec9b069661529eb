#include "exports/accounting/uKRH_EMP_TEXPORTACONTABDB.h"
