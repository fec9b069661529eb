#include "exports/accounting/uKRH_BASE_TITENSBLUESOFTDB.h"
