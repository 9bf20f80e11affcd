#include "drive/Verbs.h"
