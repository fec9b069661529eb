#include "unions_benefits/uTipoMediaSindDB.h"
