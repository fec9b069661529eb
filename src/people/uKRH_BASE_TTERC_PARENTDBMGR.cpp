#include "people/uKRH_BASE_TTERC_PARENTDBMGR.h"
