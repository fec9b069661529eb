#include "people/uTerc_IMGDBMGR.h"
