#include "people/uRH_COL_FISDB.h"
