#include "people/uColSHEDB.h"
