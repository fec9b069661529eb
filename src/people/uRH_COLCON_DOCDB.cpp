#include "people/uRH_COLCON_DOCDB.h"
