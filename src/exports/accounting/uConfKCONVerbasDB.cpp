#include "exports/accounting/uConfKCONVerbasDB.h"
