#include "payitems/uCalcVEspDB.h"
