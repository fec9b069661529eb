#include "people/uKRH_BASE_TTERC_FISREFDBMGR.h"
