#include "esocial/uFecReabEventosPeriodicosDB.h"
