#include "esocial/uKRH_ESOCIAL_TCPRPDB.h"
