// A real Java VM inside the test, which checks every JNI call and has loaded the library as the app would.
#pragma once

#include <jni.h>

#include <string>
#include <type_traits>

#include "JavaText.h"

namespace test {

class JavaVm {
public:
    /// A process can have only one.
    static JavaVm& instance();

    JavaVM& vm() { return *m_vm; }

    /// What the VM has printed since the last time, which is how it complains of a wrong JNI call.
    static std::string takeComplaints();

    /// Calls a static method of a class of the app. An exception, also one that was pending, fails the test.
    template <class Result = void, class... Arguments>
    Result call(const std::string& className, const char* method, const char* signature,
                const Arguments&... arguments) {
        const Frame frame(*m_env, method);
        const jclass owner = m_env->FindClass(("com/kelmora/wj/" + className).c_str());
        const jmethodID id = m_env->GetStaticMethodID(owner, method, signature);
        const auto invoke = [&](auto caller) { return (m_env->*caller)(owner, id, toJava(arguments)...); };

        if constexpr (std::is_same_v<Result, bool>) return invoke(&JNIEnv::CallStaticBooleanMethod);
        if constexpr (std::is_same_v<Result, int>) return invoke(&JNIEnv::CallStaticIntMethod);
        if constexpr (std::is_same_v<Result, double>) return invoke(&JNIEnv::CallStaticDoubleMethod);
        if constexpr (std::is_void_v<Result>) return invoke(&JNIEnv::CallStaticVoidMethod);
        if constexpr (std::is_same_v<Result, std::string>) {
            const auto text = static_cast<jstring>(invoke(&JNIEnv::CallStaticObjectMethod));
            return m_env->ExceptionCheck() ? "" : java::ReadUtf8(*m_env, text);
        }
    }

private:
    struct Frame {
        Frame(JNIEnv& env, const char* method);
        ~Frame();
        void expectNoException(const char* when) const;

        JNIEnv& env;
        const char* method;
    };

    JavaVm();

    template <class Value>
    auto toJava(const Value& value) {
        if constexpr (std::is_scalar_v<Value>)
            return value;
        else
            return java::NewText(*m_env, std::string(value));
    }

    JavaVM* m_vm = nullptr;
    JNIEnv* m_env = nullptr;
};

}  // namespace test
