#include "payitems/uKRH_BASE_TPREPVERBAS_RELDB.h"
