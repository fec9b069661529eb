#include "esocial/uKRH_ESOCIAL_TOCORRENCIA_EVTDB.h"
