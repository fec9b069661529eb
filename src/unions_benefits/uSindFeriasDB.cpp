#include "unions_benefits/uSindFeriasDB.h"
