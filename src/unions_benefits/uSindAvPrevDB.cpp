#include "unions_benefits/uSindAvPrevDB.h"
