#include "payitems/uNaturezaVerbasDB.h"
