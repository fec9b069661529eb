#include "people/uRH_COLCON_DIADB.h"
