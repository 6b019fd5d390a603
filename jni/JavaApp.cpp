/*
 * Calls static methods of one Java class through JNI. The wrappers pass their arguments to Call(),
 * which has Find() resolve the name with the signature from kSignatures, converts the arguments
 * and clears what the method throws. Where the environment, the class or the method cannot be had,
 * a call does nothing, and Offers() tells so beforehand.
 */
#include "JavaApp.h"

#include <map>

#include "JavaText.h"
#include "engine/Log.h"

namespace java {
namespace {

// The types must match what the wrapper passes, in order, since a variadic JNI call does not check
// them: "(ILjava/lang/String;I)V" takes an int, a String and an int. The V is needed because
// Call() makes void calls. std::less<> allows lookup by string_view.
const std::map<std::string, const char*, std::less<>> kSignatures = {
    {"LoginWJ", "(Z)V"},
    {"UserCenterWJ", "()V"},
    {"CheckUpdate", "(Ljava/lang/String;)V"},
    {"PayWJ", "(ILjava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V"},
    {"UMOnEvent", "(ILjava/lang/String;I)V"},
    {"CheckNetwork", "()V"},
    {"CopyStringToPasteBoard", "(Ljava/lang/String;)V"},
    {"PicCut", "(Ljava/lang/String;)V"},
    {"openWebURL", "(Ljava/lang/String;)V"},
};

/// Nothing more may be asked of the VM while an exception is pending. True if there was one.
bool ClearException(JNIEnv& env) {
    const bool pending = env.ExceptionCheck();
    env.ExceptionClear();
    return pending;
}

// Also takes the bool of LoginWJ(), promoted to int, which is how a variadic call passes a
// jboolean anyway.
jint ToJava(JNIEnv&, int number) {
    return number;
}

jstring ToJava(JNIEnv& env, const std::string& text) {
    return NewText(env, text);
}

}  // namespace

JavaApp::JavaApp(JavaVM& vm, const char* className) : m_vm(vm) {
    JNIEnv* env = Environment();
    if (!env) return;
    const jclass found = env->FindClass(className);
    if (ClearException(*env)) {
        engine::logWarning("the app has no class %s", className);
        return;
    }
    // The local reference ends when control returns to Java, so a global one keeps the class
    // usable in later calls.
    m_class = static_cast<jclass>(env->NewGlobalRef(found));
    env->DeleteLocalRef(found);
}

JavaApp::~JavaApp() {
    if (JNIEnv* env = Environment(); env && m_class) env->DeleteGlobalRef(m_class);
}

JNIEnv* JavaApp::Environment() const {
    void* env = nullptr;
    // Fails on a thread that is not attached to the VM. The pointer belongs to the calling thread,
    // so it is fetched anew each time.
    return m_vm.GetEnv(&env, kJniVersion) == JNI_OK ? static_cast<JNIEnv*>(env) : nullptr;
}

jmethodID JavaApp::Find(std::string_view method) const {
    JNIEnv* env = Environment();
    const auto known = kSignatures.find(method);
    if (!env || !m_class || known == kSignatures.end()) return nullptr;
    const jmethodID found = env->GetStaticMethodID(m_class, known->first.c_str(), known->second);
    return ClearException(*env) ? nullptr : found;
}

template <class... Arguments>
void JavaApp::Call(std::string_view method, const Arguments&... arguments) {
    const jmethodID found = Find(method);
    if (!found) return;

    JNIEnv& env = *Environment();
    if (env.PushLocalFrame(sizeof...(arguments)) == JNI_OK) {
        env.CallStaticVoidMethod(m_class, found, ToJava(env, arguments)...);
        // Frees the strings made by ToJava(). JNI allows this while an exception is pending, so it
        // can come before the check.
        env.PopLocalFrame(nullptr);
    }
    if (ClearException(env)) engine::logWarning("the app's %s threw an exception", std::string(method).c_str());
}

bool JavaApp::Offers(std::string_view method) {
    return Find(method) != nullptr;
}

void JavaApp::LoginWJ(bool interactive) {
    Call("LoginWJ", interactive);
}

void JavaApp::UserCenterWJ() {
    Call("UserCenterWJ");
}

void JavaApp::CheckUpdate(const std::string& updateAddress) {
    Call("CheckUpdate", updateAddress);
}

void JavaApp::PayWJ(int billWord, const std::string& orderNumber, const std::string& orderBase64,
                    const std::string& roleId, const std::string& roleName) {
    // All four strings have one type, so neither the compiler nor the signature would notice a
    // swapped pair.
    Call("PayWJ", billWord, orderNumber, orderBase64, roleId, roleName);
}

void JavaApp::UMOnEvent(EventKind kind, const std::string& name, int count) {
    Call("UMOnEvent", static_cast<int>(kind), name, count);
}

void JavaApp::CheckNetwork() {
    Call("CheckNetwork");
}

void JavaApp::CopyStringToPasteBoard(const std::string& text) {
    Call("CopyStringToPasteBoard", text);
}

void JavaApp::PicCut(const std::string& path) {
    Call("PicCut", path);
}

void JavaApp::openWebURL(const std::string& address) {
    Call("openWebURL", address);
}

}  // namespace java
