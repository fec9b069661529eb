#include "unions_benefits/uKRH_EMP_VINC_COL_CONVDB.h"
