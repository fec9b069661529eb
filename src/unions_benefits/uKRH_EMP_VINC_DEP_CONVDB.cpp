#include "unions_benefits/uKRH_EMP_VINC_DEP_CONVDB.h"
