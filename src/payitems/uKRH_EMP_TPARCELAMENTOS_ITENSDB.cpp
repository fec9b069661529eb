#include "payitems/uKRH_EMP_TPARCELAMENTOS_ITENSDB.h"
