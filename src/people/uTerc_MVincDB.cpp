#include "people/uTerc_MVincDB.h"
