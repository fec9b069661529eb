#include "unions_benefits/uKRHF_BASE_TCONVREFEICAO_REFDB.h"
