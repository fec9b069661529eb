#include "people/uTERC_DEP_IMGDBMGR.h"
