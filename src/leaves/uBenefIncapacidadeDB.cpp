#include "leaves/uBenefIncapacidadeDB.h"
