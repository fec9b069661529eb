#include "people/uDependenteIMGRPADB.h"
