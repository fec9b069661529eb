#include "contract/uTransColDB.h"
