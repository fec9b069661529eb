#include "people/uTERC_DEPDB.h"
