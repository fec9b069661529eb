#include "people/uTerc_BancoDBMGR.h"
