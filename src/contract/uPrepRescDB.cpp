#include "contract/uPrepRescDB.h"
