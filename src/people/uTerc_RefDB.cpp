#include "people/uTerc_RefDB.h"
