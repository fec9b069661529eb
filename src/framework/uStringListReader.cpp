#include "framework/uStringListReader.h"
