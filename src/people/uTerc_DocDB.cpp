#include "people/uTerc_DocDB.h"
