#include "esocial/uMotRescESocialDB.h"
