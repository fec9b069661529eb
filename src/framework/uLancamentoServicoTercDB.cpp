#include "framework/uLancamentoServicoTercDB.h"
