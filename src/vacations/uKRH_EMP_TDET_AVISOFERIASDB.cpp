#include "vacations/uKRH_EMP_TDET_AVISOFERIASDB.h"
