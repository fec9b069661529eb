#include "esocial/uKRH_BASE_TREPERCUSSAOPROCDB.h"
