#include "leaves/uKRH_BASE_TPREPSIT_DIADB.h"
