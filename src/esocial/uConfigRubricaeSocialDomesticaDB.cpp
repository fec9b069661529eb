#include "esocial/uConfigRubricaeSocialDomesticaDB.h"
