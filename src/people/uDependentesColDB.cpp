#include "people/uDependentesColDB.h"
