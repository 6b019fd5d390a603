#include "Pack.h"

void pack::packLayouts(Job&) {}
