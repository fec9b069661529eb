#include "unions_benefits/uKRH_BASE_TCADPREVCOMPDB.h"
