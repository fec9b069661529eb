#include "parser/uKRH_BASE_TRELCONFDB.h"
