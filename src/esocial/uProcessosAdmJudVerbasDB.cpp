#include "esocial/uProcessosAdmJudVerbasDB.h"
