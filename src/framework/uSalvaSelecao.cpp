#include "framework/uSalvaSelecao.h"
