#include "people/uTerc_FgtsGpsDB.h"
