#include "people/uRH_COL_DOCDB.h"
