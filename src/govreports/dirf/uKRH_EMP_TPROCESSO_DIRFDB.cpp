#include "govreports/dirf/uKRH_EMP_TPROCESSO_DIRFDB.h"
