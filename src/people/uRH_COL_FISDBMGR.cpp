#include "people/uRH_COL_FISDBMGR.h"
