// The {expressions} inside attribute values; docs/art.md describes them.
#pragma once

#include "Scope.h"

namespace pack::templates {

/// Both throw BadValue.
Value interpolate(const std::string& text, const Scope& scope);
Value callFunction(const std::string& name, const Values& arguments);

}  // namespace pack::templates
