#include "unions_benefits/uItinerarioDB.h"
