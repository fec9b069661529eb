#include "vacations/uKRH_EMP_TAVISOFERIASDB.h"
