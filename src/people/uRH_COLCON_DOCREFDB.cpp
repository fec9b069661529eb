#include "people/uRH_COLCON_DOCREFDB.h"
