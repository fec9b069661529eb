#include "people/uKRH_BASE_TTERC_FISREFDB.h"
