#include "payitems/uVerbasEmpresaDB.h"
