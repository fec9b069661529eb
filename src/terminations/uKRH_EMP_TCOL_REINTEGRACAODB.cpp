#include "terminations/uKRH_EMP_TCOL_REINTEGRACAODB.h"
