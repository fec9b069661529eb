#include "people/uRH_COLCON_PARTIDADB.h"
