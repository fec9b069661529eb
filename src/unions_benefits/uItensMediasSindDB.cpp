#include "unions_benefits/uItensMediasSindDB.h"
