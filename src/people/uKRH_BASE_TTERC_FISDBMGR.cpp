#include "people/uKRH_BASE_TTERC_FISDBMGR.h"
