#include "esocial/uMotSitESocialDB.h"
