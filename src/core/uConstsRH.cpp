#include "core/uConstsRH.h"
