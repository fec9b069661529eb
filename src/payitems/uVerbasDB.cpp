#include "payitems/uVerbasDB.h"
