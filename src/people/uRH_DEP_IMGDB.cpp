#include "people/uRH_DEP_IMGDB.h"
