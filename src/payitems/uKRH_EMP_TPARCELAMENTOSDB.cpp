#include "payitems/uKRH_EMP_TPARCELAMENTOSDB.h"
