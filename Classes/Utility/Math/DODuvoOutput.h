// Shared by the math library's sources.
#pragma once

namespace DODuvo {

/// The value is complete before the output is touched, which is why an output may be one of the inputs.
template <class Value>
Value* Output(Value* out, Value value) {
    *out = value;
    return out;
}

}  // namespace DODuvo
