#include "people/uTerc_VincDB.h"
