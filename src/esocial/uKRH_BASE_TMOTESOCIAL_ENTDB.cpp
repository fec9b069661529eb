#include "esocial/uKRH_BASE_TMOTESOCIAL_ENTDB.h"
