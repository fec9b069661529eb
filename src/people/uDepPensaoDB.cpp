#include "people/uDepPensaoDB.h"
