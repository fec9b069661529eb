#include "people/uKRH_BASE_TAGENTE_ESTAGIODB.h"
