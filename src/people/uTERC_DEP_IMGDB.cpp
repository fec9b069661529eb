#include "people/uTERC_DEP_IMGDB.h"
