#include "people/uKRH_BASE_ALERTA_VENCDB.h"
