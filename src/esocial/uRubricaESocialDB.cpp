#include "esocial/uRubricaESocialDB.h"
