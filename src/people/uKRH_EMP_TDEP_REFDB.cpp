#include "people/uKRH_EMP_TDEP_REFDB.h"
