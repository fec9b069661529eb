#include "people/uAdm_PreliminarDB.h"
