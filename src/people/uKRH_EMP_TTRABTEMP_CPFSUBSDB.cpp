#include "people/uKRH_EMP_TTRABTEMP_CPFSUBSDB.h"
