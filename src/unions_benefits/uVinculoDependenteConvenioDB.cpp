#include "unions_benefits/uVinculoDependenteConvenioDB.h"
