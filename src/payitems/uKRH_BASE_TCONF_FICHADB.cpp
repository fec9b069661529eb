#include "payitems/uKRH_BASE_TCONF_FICHADB.h"
