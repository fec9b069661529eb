#include "unions_benefits/uPlanoMediasSindDB.h"
