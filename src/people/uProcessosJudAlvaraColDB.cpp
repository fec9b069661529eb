#include "people/uProcessosJudAlvaraColDB.h"
