#include "people/uCusTom_GPSDB.h"
