#include "people/uCusTomDB.h"
