#include "people/uKRH_BASE_TTERC_PARENTDB.h"
