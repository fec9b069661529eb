#include "unions_benefits/uPLANOSCONVENIOSDB.h"
