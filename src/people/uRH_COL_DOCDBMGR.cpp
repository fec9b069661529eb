#include "people/uRH_COL_DOCDBMGR.h"
