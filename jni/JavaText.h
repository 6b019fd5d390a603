// Strings across the JNI boundary.
#pragma once

#include <jni.h>

#include <string>
#include <string_view>

namespace java {

/// A new local reference. It goes through UTF-16, since the VM's own conversion aborts on an emoji or a stray byte.
jstring NewText(JNIEnv& env, std::string_view utf8);

// Both read null as empty.
std::string ReadUtf8(JNIEnv& env, jstring text);
/// The bytes as the VM gives them.
std::string ReadModifiedUtf8(JNIEnv& env, jstring text);

}  // namespace java
