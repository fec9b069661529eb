#include "people/uRHF_COLCON_CALCDB.h"
