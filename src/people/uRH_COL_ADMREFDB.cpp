#include "people/uRH_COL_ADMREFDB.h"
