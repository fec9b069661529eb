#include "payitems/uKRH_BASE_TCONFIG_RELCUSTODB.h"
