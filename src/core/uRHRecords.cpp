#include "core/uRHRecords.h"
