#include "leaves/uKRH_EMP_TREDUCAOCOLDB.h"
