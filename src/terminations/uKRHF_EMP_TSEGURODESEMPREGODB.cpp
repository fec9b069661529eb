#include "terminations/uKRHF_EMP_TSEGURODESEMPREGODB.h"
