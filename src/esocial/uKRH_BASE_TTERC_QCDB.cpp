#include "esocial/uKRH_BASE_TTERC_QCDB.h"
