#include "people/uRH_COLCON_CADDB.h"
