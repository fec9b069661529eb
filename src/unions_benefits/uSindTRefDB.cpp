#include "unions_benefits/uSindTRefDB.h"
