#include "terminations/uKRH_EMP_TCANCELAVPREVDB.h"
