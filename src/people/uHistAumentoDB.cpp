#include "people/uHistAumentoDB.h"
