#include "people/uCusTom_GPSDBMGR.h"
