#include "people/uCusTom_EndDBMGR.h"
