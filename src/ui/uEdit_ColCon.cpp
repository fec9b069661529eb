#include "ui/uEdit_ColCon.h"
