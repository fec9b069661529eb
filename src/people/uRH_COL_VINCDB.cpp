#include "people/uRH_COL_VINCDB.h"
