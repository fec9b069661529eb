#include "govreports/dirf/uRHF_COL_ANODBMGR.h"
