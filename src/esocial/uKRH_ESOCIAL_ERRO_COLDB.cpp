#include "esocial/uKRH_ESOCIAL_ERRO_COLDB.h"
