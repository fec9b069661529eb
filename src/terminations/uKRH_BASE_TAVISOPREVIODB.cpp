#include "terminations/uKRH_BASE_TAVISOPREVIODB.h"
