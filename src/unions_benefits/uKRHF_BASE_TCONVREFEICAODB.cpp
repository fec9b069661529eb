#include "unions_benefits/uKRHF_BASE_TCONVREFEICAODB.h"
