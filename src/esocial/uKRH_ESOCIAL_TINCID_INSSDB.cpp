#include "esocial/uKRH_ESOCIAL_TINCID_INSSDB.h"
