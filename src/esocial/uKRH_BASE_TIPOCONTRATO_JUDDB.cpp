#include "esocial/uKRH_BASE_TIPOCONTRATO_JUDDB.h"
