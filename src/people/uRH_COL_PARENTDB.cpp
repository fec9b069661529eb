#include "people/uRH_COL_PARENTDB.h"
