#include "web/uClassDashboard_Folha.h"
