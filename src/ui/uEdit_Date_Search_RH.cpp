#include "ui/uEdit_Date_Search_RH.h"
