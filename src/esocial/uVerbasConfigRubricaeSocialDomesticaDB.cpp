#include "esocial/uVerbasConfigRubricaeSocialDomesticaDB.h"
