#include "exports/accounting/uKRH_BASE_TVERBASBLUESOFTDB.h"
