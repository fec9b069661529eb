#include "govreports/dirf/uRHF_COL_ANODB.h"
