#include "people/uTERC_DEPDBMGR.h"
