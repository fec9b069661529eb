#include "people/uRH_CON_DOCDB.h"
