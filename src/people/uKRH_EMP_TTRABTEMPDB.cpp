#include "people/uKRH_EMP_TTRABTEMPDB.h"
