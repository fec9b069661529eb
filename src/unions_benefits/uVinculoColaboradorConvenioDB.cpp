#include "unions_benefits/uVinculoColaboradorConvenioDB.h"
