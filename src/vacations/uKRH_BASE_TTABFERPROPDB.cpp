#include "vacations/uKRH_BASE_TTABFERPROPDB.h"
