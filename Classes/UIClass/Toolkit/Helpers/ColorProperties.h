// Layout attributes that give a colour channel by channel.
#pragma once

#include "engine/Layout.h"

/// Reads "edgeColorR", "edgeColorG" and "edgeColorB" for the name "edgeColor".
inline void ReadColorChannels(engine::Properties& properties, const std::string& name, engine::Color& color) {
    properties.read(name + "R", color.r);
    properties.read(name + "G", color.g);
    properties.read(name + "B", color.b);
}
