#include "leaves/uFaltasItensDB.h"
