#include "payitems/uPlanLancDB.h"
