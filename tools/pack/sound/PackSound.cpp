#include "Pack.h"

void pack::packSound(Job&) {}
