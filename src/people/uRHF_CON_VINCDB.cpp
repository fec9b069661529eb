#include "people/uRHF_CON_VINCDB.h"
