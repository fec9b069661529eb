#include "esocial/uKRH_ES_BASE_TSTATUS_ESOCIALDB.h"
