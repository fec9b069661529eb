#include "esocial/uMotRescESocialDomDB.h"
