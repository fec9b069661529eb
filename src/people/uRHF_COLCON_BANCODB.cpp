#include "people/uRHF_COLCON_BANCODB.h"
