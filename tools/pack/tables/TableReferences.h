// Checks what the tables' headers promise: that every id has exactly one row and every picture exists.
#pragma once

#include "TableSource.h"

namespace pack {

/// Throws Error at the first repeated key or reference to nothing.
void checkReferences(const std::vector<TableSource>& tables, const Job& job);

}  // namespace pack
