#include "unions_benefits/uKRH_BASE_TMS_CLASSDB.h"
