#include "people/uRH_COLCON_PARTIDADBMGR.h"
