#include "unions_benefits/uKRH_BASE_TSINDTRAB_PERCREFDB.h"
