#include "unions_benefits/uCadValorConveniosDepDB.h"
