#include "unions_benefits/upisoSindDB.h"
