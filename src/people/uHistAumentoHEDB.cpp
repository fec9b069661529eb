#include "people/uHistAumentoHEDB.h"
