#include "esocial/uKRH_ESOCIAL_TINCID_IRRFDB.h"
