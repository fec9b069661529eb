#include "people/uKRH_EMP_TNOTIFICACOES_TEDB.h"
