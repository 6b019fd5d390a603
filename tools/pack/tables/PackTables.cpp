#include "Pack.h"

void pack::packTables(Job&) {}
