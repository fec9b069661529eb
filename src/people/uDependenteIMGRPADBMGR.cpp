#include "people/uDependenteIMGRPADBMGR.h"
