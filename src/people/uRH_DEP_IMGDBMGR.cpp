#include "people/uRH_DEP_IMGDBMGR.h"
