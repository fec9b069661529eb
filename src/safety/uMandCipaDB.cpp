#include "safety/uMandCipaDB.h"
