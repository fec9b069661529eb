#include "esocial/uKRH_ES_EMP_TREGISTRO_ESOCIALDB.h"
