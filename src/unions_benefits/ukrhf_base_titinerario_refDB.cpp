#include "unions_benefits/ukrhf_base_titinerario_refDB.h"
