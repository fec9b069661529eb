#include "esocial/uKRH_EMP_TCOLCON_QCDB.h"
