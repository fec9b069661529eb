#include "people/uNomeSelecaoTercDB.h"
