#include "people/uRH_COLCON_VINCDB.h"
