#include "people/uRHF_COLCON_MVINCDB.h"
