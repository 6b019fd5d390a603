// A value with its coloured change and an arrow. It knows its four children by their tags.
#pragma once

#include "engine/Label.h"

class QXFloatLabel : public engine::Layer {
public:
    void setData(unsigned value, int change);

private:
    enum Tag { kValueTag = 1, kChangeTag, kUpArrowTag, kDownArrowTag };
};
