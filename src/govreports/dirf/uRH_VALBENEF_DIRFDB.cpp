#include "govreports/dirf/uRH_VALBENEF_DIRFDB.h"
