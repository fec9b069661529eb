#include "people/uSalvaTercSelecaoDB.h"
