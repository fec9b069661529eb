#include "unions_benefits/uKRHM_BASE_TTIPOCONVENIODB.h"
