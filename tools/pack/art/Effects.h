// Gradients and filters written in place, as in fill="{vertical(gold, orange)}".
// The id of one spells its arguments, so its definition can be made from the reference alone.
#pragma once

#include "Value.h"

namespace pack::art {

using namespace templates;

bool isEffect(const std::string& name);

/// "url(#...)". Throws BadValue.
Value effectReference(const std::string& name, const Values& arguments);

/// The SVG that defines this id, if it is an effect's.
std::optional<std::string> effectDefinition(const std::string& id);

}  // namespace pack::art
