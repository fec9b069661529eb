// A core unit reaching up into the contract manager: the layers must refuse it.
#include "contract/uRH_COLCONDBMGR.h"
