#include "people/uRH_COLCON_CALCDIADB.h"
