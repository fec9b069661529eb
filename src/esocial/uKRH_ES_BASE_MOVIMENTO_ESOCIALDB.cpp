#include "esocial/uKRH_ES_BASE_MOVIMENTO_ESOCIALDB.h"
