#include "core/uConstsTabelas.h"
