#include "people/uRH_COL_VINCDIADB.h"
