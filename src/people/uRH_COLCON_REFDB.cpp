#include "people/uRH_COLCON_REFDB.h"
