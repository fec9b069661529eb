#include "people/uKRHF_MVAUTDB.h"
