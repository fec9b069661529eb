#include "unions_benefits/uKRH_BASE_VERBA_EXC_MEDIASDB.h"
