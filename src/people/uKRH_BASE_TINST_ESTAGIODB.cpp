#include "people/uKRH_BASE_TINST_ESTAGIODB.h"
