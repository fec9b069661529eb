#include "exports/accounting/uKRH_BASE_TPLANOBLUESOFTDB.h"
