#include "unions_benefits/uKRH_BASE_CONVENIO_OPERADORASDB.h"
