#include "people/uRHF_COL_CALCDB.h"
