#include "people/uKRH_EMP_TTRIBUTACAO_SNDB.h"
