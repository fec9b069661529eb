#include "payitems/uVerbasPadraoDB.h"
