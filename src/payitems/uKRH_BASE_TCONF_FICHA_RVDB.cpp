#include "payitems/uKRH_BASE_TCONF_FICHA_RVDB.h"
