#include "ui/uEdit_Codigo_Search_CalcTipo.h"
