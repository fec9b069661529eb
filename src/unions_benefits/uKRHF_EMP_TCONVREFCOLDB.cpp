#include "unions_benefits/uKRHF_EMP_TCONVREFCOLDB.h"
