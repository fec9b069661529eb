#include "unions_benefits/uFaixaConvenioSaudeDB.h"
