#include "terminations/uSaqueDB.h"
