#include "unions_benefits/uKRH_BASE_FAIXAS_CONVENIOSDB.h"
