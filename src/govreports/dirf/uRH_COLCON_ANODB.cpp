#include "govreports/dirf/uRH_COLCON_ANODB.h"
