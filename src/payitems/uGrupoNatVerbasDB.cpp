#include "payitems/uGrupoNatVerbasDB.h"
