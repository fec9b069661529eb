#include "unions_benefits/uFeriSindDB.h"
