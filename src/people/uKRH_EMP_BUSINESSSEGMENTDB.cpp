#include "people/uKRH_EMP_BUSINESSSEGMENTDB.h"
