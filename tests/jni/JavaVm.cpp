/*
 * Starts the one Java VM of the test process with its JNI checks on, and gathers what it prints so
 * that tests can ask for complaints. The first use of instance creates the VM and then loads the
 * game's library through a Java call. A Frame surrounds each call: it reports exceptions pending
 * before or after, and releases the call's local references.
 */
#include "JavaVm.h"

#include <gtest/gtest.h>

#include <mutex>

#include "JavaApp.h"
#include "TestPaths.h"

// The VM handles faults of its own making, and frees nothing at exit (so that no leak check needs the option that
// SanitizerDefaults.cpp gives).
const char* programsAsanOptions() {
    return "handle_segv=0:detect_leaks=0";
}

namespace test {
namespace {

// The VM may print from threads of its own while a test takes the text.
std::mutex g_complaintsMutex;
std::string g_complaints;

jint JNICALL collectOutput(FILE*, const char* format, va_list arguments) {
    char text[1024];
    // The length is that of the whole message, even when the buffer keeps only its first 1023
    // bytes.
    const int length = std::vsnprintf(text, sizeof text, format, arguments);
    std::fputs(text, stderr);  // a fatal complaint ends the process before anyone can take it
    const std::lock_guard lock(g_complaintsMutex);
    g_complaints += text;
    return length;
}

}  // namespace

JavaVm& JavaVm::instance() {
    static JavaVm vm;
    return vm;
}

JavaVm::JavaVm() {
    // The options hold plain pointers into these strings, so they must live until the VM has been
    // created.
    std::string checks = "-Xcheck:jni", hook = "vfprintf", signals = "-XX:+AllowUserSignalHandlers";
    std::string classPath = "-Djava.class.path=" + (buildDir() / "tests/java_app.jar").string();
    JavaVMOption options[] = {{checks.data(), nullptr},
                              {signals.data(), nullptr},
                              {classPath.data(), nullptr},
                              {hook.data(), reinterpret_cast<void*>(collectOutput)}};
    // JNI_FALSE makes the VM refuse to start on an option it does not know, instead of quietly
    // skipping it.
    JavaVMInitArgs arguments{java::kJniVersion, std::size(options), options, JNI_FALSE};
    if (JNI_CreateJavaVM(&m_vm, reinterpret_cast<void**>(&m_env), &arguments) != JNI_OK)
        throw std::runtime_error("the Java VM did not start: " + takeComplaints());

    call("Kelmora", "load", "(Ljava/lang/String;)V", buildDir() / "lib/libkelmora.so");
}

std::string JavaVm::takeComplaints() {
    const std::lock_guard lock(g_complaintsMutex);
    return std::exchange(g_complaints, {});
}

JavaVm::Frame::Frame(JNIEnv& env, const char* method) : env(env), method(method) {
    constexpr jint kReferences = 8;
    expectNoException("before");
    // This thread does not return to Java between calls, so without a frame the references made
    // for arguments would pile up.
    env.PushLocalFrame(kReferences);
}

JavaVm::Frame::~Frame() {
    expectNoException("from");
    env.PopLocalFrame(nullptr);
}

void JavaVm::Frame::expectNoException(const char* when) const {
    if (!env.ExceptionCheck()) return;
    // This also clears the exception, so that it does not spill into the next call.
    env.ExceptionDescribe();
    ADD_FAILURE() << "an exception " << when << ' ' << method;
}

}  // namespace test
