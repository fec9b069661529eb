#include "people/uTerc_IMGDB.h"
