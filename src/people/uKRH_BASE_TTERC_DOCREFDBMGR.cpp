#include "people/uKRH_BASE_TTERC_DOCREFDBMGR.h"
