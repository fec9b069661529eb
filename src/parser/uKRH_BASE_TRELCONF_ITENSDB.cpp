#include "parser/uKRH_BASE_TRELCONF_ITENSDB.h"
