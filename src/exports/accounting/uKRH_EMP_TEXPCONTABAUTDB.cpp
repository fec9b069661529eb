#include "exports/accounting/uKRH_EMP_TEXPCONTABAUTDB.h"
