#include "payitems/uKRH_BASE_TCONF_FICHA_OUTDB.h"
