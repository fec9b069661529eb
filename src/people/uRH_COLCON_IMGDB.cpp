#include "people/uRH_COLCON_IMGDB.h"
