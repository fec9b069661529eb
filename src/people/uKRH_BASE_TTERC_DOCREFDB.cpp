#include "people/uKRH_BASE_TTERC_DOCREFDB.h"
