#include "people/uKRH_EMP_TNOTIFICACOESDB.h"
