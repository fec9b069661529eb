#include "people/uTerc_DocDBMGR.h"
