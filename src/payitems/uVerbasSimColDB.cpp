#include "payitems/uVerbasSimColDB.h"
