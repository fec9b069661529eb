#include "esocial/uTipoLotacaoDB.h"
