#include "esocial/uKRHF_BASE_TRUBRICAS_DOM_VER_PDDB.h"
