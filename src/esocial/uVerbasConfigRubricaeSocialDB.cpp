#include "esocial/uVerbasConfigRubricaeSocialDB.h"
