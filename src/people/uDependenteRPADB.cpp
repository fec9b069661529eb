#include "people/uDependenteRPADB.h"
