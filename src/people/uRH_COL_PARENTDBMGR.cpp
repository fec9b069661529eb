#include "people/uRH_COL_PARENTDBMGR.h"
