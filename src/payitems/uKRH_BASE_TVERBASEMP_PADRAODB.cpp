#include "payitems/uKRH_BASE_TVERBASEMP_PADRAODB.h"
