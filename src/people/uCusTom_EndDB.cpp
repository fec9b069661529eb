#include "people/uCusTom_EndDB.h"
