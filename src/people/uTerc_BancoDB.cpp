#include "people/uTerc_BancoDB.h"
