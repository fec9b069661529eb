#include "people/uClasseDB.h"
