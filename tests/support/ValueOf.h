// A field of a packed record may lie unaligned, so a test compares a copy of it and never binds a reference to it.
#pragma once

template <class T>
T valueOf(T value) {
    return value;
}
