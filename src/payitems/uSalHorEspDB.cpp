#include "payitems/uSalHorEspDB.h"
