// A core unit using the framework below it: allowed.
#include "framework/SysUtils.h"
#include "records/TEMPRESAS.h"
int main() { return 0; }
