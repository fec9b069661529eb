#include "esocial/uKRH_ESOCIAL_TINCID_FGTSDB.h"
