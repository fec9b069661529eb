#include "people/uRHF_COL_HISTDB.h"
