#include "people/uRH_CON_DOCDBMGR.h"
