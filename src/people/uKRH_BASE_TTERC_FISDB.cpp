#include "people/uKRH_BASE_TTERC_FISDB.h"
