#include "exports/accounting/uKRH_BASE_TEXPDYNAMICSDB.h"
