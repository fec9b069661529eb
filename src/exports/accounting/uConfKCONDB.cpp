#include "exports/accounting/uConfKCONDB.h"
