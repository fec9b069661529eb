#include "esocial/uKRH_ESOCIAL_TINCID_SINDDB.h"
