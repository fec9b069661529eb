#include "terminations/uKRH_EMP_TRESCISAO_REINTEGRACAODB.h"
