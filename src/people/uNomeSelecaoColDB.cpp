#include "people/uNomeSelecaoColDB.h"
