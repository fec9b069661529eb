#include "people/uRHF_COL_HISTDBMGR.h"
