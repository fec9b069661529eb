#include "unions_benefits/uSindTrabDB.h"
