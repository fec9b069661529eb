#include "vacations/uKRH_BASE_TTABFERPARCIALDB.h"
