#include "unions_benefits/uCadValorConveniosFunDB.h"
