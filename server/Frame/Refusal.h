// How a handler says no. Whatever it has done until then is undone, and the client gets the code.
#pragma once

#include "ResultCode.h"

namespace server {

struct Refusal {
    int code;
};

[[noreturn]] inline void refuse(int code) {
    throw Refusal{code};
}

inline void require(bool condition, int code) {
    if (!condition) refuse(code);
}

/// For the rules' operations, which return a ResultCode.
inline void requireSuccess(int code) {
    require(code == ResultCode::Success, code);
}

/// `const auto& task = found(tasks.getData(id), ResultCode::NoSuchTask);`
template <class T>
T& found(T* pointer, int code) {
    require(pointer != nullptr, code);
    return *pointer;
}

}  // namespace server
