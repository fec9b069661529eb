#include "people/uRHF_COLCON_FGTSGPSDB.h"
