// The up-calls, as static methods of a Java class. Each is looked up again at every call.
#pragma once

#include <jni.h>

#include "AppBridge.h"

namespace java {

inline constexpr jint kJniVersion = JNI_VERSION_1_4;

class JavaApp final : public AppBridge {
public:
    /// Finds the class at once: on a phone, only the thread that loads the library is sure to see the app's classes.
    JavaApp(JavaVM& vm, const char* className);
    JavaApp(const JavaApp&) = delete;
    JavaApp& operator=(const JavaApp&) = delete;
    ~JavaApp() override;

    bool Offers(std::string_view method) override;

    void LoginWJ(bool interactive) override;
    void UserCenterWJ() override;
    void CheckUpdate(const std::string& updateAddress) override;
    void PayWJ(int billWord, const std::string& orderNumber, const std::string& orderBase64, const std::string& roleId,
               const std::string& roleName) override;
    void UMOnEvent(EventKind kind, const std::string& name, int count) override;
    void CheckNetwork() override;
    void CopyStringToPasteBoard(const std::string& text) override;
    void PicCut(const std::string& path) override;
    void openWebURL(const std::string& address) override;

private:
    /// Null on a thread that the VM does not know.
    JNIEnv* Environment() const;
    jmethodID Find(std::string_view method) const;
    template <class... Arguments>
    void Call(std::string_view method, const Arguments&... arguments);

    JavaVM& m_vm;
    jclass m_class = nullptr;
};

}  // namespace java
