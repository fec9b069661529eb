#include "leaves/uPrepSitDB.h"
