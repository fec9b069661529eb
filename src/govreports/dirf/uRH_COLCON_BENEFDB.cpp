#include "govreports/dirf/uRH_COLCON_BENEFDB.h"
