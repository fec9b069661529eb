#include "people/uCusTom_RefDB.h"
