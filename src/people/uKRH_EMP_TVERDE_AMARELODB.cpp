#include "people/uKRH_EMP_TVERDE_AMARELODB.h"
