#include "people/uLancamentoServicoPeriodoDB.h"
