#include "payitems/uLancamentoMensagensDB.h"
