#include "esocial/uKRH_EMP_TTRABAVULSODB.h"
