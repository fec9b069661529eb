#include "leaves/uPrepEstabDB.h"
