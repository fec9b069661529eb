#include "imports/uImportacaoColaboradoresTXT.h"
