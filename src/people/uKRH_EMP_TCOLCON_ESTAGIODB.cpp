#include "people/uKRH_EMP_TCOLCON_ESTAGIODB.h"
