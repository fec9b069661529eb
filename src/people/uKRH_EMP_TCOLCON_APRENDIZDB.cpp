#include "people/uKRH_EMP_TCOLCON_APRENDIZDB.h"
