#include "people/uTercDB.h"
