#include "people/uMotAumSalDB.h"
