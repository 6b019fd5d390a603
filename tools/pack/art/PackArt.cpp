#include "Pack.h"

void pack::packArt(Job&) {}
