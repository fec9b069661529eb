#include "govreports/dirf/uKRH_EMP_TPROCESSO_DIRF_ITEMDB.h"
