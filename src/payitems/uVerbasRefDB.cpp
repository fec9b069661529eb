#include "payitems/uVerbasRefDB.h"
