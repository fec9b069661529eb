#include "people/uRH_COL_HISTDB.h"
