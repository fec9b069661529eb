#include "unions_benefits/uKRH_EMP_TLANCPREVCOMPDB.h"
