#include "people/uKRH_BASE_TTERC_TDEP_REFDB.h"
