#include "unions_benefits/uKRHM_EMP_COPAR_COLDB.h"
