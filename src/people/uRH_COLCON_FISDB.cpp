#include "people/uRH_COLCON_FISDB.h"
