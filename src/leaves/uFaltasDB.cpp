#include "leaves/uFaltasDB.h"
