#include "leaves/uKRH_EMP_TSITCOL_DECDB.h"
