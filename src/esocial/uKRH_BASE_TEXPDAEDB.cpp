#include "esocial/uKRH_BASE_TEXPDAEDB.h"
