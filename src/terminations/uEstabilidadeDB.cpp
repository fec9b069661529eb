#include "terminations/uEstabilidadeDB.h"
