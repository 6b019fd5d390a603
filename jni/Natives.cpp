// The static natives of the app's Java classes. Each only converts its arguments for a function of GameEntry.h.

#include <jni.h>

#include "GameEntry.h"
#include "JavaApp.h"
#include "JavaText.h"
#include "engine/Audio.h"

using java::ReadModifiedUtf8;
using java::ReadUtf8;

extern "C" {

// The VM runs this on the thread that loads the library, which is the one that JavaApp's class
// lookup needs. The bridge is set before the load returns to Java. The version returned is the JNI
// level that the library asks for; the load fails if the VM does not support it.
JNIEXPORT jint JNI_OnLoad(JavaVM* vm, void*) {
    static auto* app = new java::JavaApp(*vm, "com/kelmora/wj/Kelmora");  // never deleted: the VM may end first
    SetAppBridge(app);
    return java::kJniVersion;
}

// The renderer

JNIEXPORT void Java_com_kelmora_wj_GameRenderer_setPaths(JNIEnv* env, jclass, jstring assets, jstring writable) {
    // Both paths become strings of their own before the call, so nothing keeps the Java
    // references, which end with this native.
    entry::SetPaths(ReadUtf8(*env, assets), ReadUtf8(*env, writable));
}

// Goes straight to the engine's audio, unlike its neighbours, and apart from nativeInit, so Java
// decides when the device is opened.
JNIEXPORT void Java_com_kelmora_wj_GameRenderer_openSound(JNIEnv*, jclass) {
    engine::audio().openDevice();
}

JNIEXPORT void Java_com_kelmora_wj_GameRenderer_nativeInit(JNIEnv*, jclass, jint width, jint height) {
    entry::nativeInit(width, height);
}

JNIEXPORT jdouble Java_com_kelmora_wj_GameRenderer_runFrame(JNIEnv*, jclass) {
    return entry::RunFrame();
}

/// The phase is 0 for began, 1 for moved, 2 for ended and 3 for cancelled.
JNIEXPORT void Java_com_kelmora_wj_GameRenderer_touch(JNIEnv*, jclass, jint phase, jfloat x, jfloat y) {
    // The cast does not check the number, so the Java side must send just these four, and
    // engine::TouchPhase must keep its values in the same order.
    entry::Touch(static_cast<engine::TouchPhase>(phase), x, y);
}

// Read as standard UTF-8, so an emoji arrives as one four-byte character; a null text arrives as
// an empty one.
JNIEXPORT void Java_com_kelmora_wj_GameRenderer_typeText(JNIEnv* env, jclass, jstring text) {
    entry::TypeText(ReadUtf8(*env, text));
}

JNIEXPORT void Java_com_kelmora_wj_GameRenderer_eraseCharacter(JNIEnv*, jclass) {
    entry::EraseCharacter();
}

JNIEXPORT void Java_com_kelmora_wj_GameRenderer_enterBackground(JNIEnv*, jclass) {
    entry::EnterBackground();
}

JNIEXPORT void Java_com_kelmora_wj_GameRenderer_enterForeground(JNIEnv*, jclass) {
    entry::EnterForeground();
}

JNIEXPORT void Java_com_kelmora_wj_GameRenderer_shutDown(JNIEnv*, jclass) {
    entry::ShutDown();
}

// The main class

JNIEXPORT void Java_com_kelmora_wj_Kelmora_OnLoginEnd(JNIEnv* env, jclass, jstring name, jstring token, jstring extra,
                                                      jboolean automatic) {
    // These three keep the VM's own bytes, which differ from standard UTF-8 only for null
    // characters and those beyond U+FFFF. A null string arrives as empty, so the game cannot tell
    // the two apart.
    entry::OnLoginEnd(ReadModifiedUtf8(*env, name), ReadModifiedUtf8(*env, token), ReadModifiedUtf8(*env, extra),
                      automatic);
}

JNIEXPORT void Java_com_kelmora_wj_Kelmora_SetPause(JNIEnv*, jclass, jboolean pause) {
    entry::SetPause(pause);
}

JNIEXPORT jint Java_com_kelmora_wj_Kelmora_GetActivityOpenTime(JNIEnv*, jclass, jint kind) {
    return entry::GetActivityOpenTime(kind);
}

JNIEXPORT jboolean Java_com_kelmora_wj_Kelmora_IsGameLoginOK(JNIEnv*, jclass) {
    return entry::IsGameLoginOK();
}

JNIEXPORT void Java_com_kelmora_wj_Kelmora_SetGameReLogin(JNIEnv*, jclass) {
    entry::SetGameReLogin();
}

// The VM finds a native by its exported name, built from package, class and method. The spelling
// must therefore stay the same as in the Java declaration, or the first call throws
// UnsatisfiedLinkError.
JNIEXPORT void Java_com_kelmora_wj_Kelmora_SetUserAcountInitOK(JNIEnv*, jclass) {
    entry::SetUserAcountInitOK();
}

JNIEXPORT jint Java_com_kelmora_wj_Kelmora_getRoleLevel(JNIEnv*, jclass) {
    return entry::getRoleLevel();
}

JNIEXPORT void Java_com_kelmora_wj_Kelmora_SetPerformanceLevel(JNIEnv*, jclass, jint quality) {
    entry::SetPerformanceLevel(quality);
}

JNIEXPORT void Java_com_kelmora_wj_Kelmora_SetNetType(JNIEnv*, jclass, jint type) {
    entry::SetNetType(type);
}

// The application class and the picture cropper

JNIEXPORT void Java_com_kelmora_wj_QXApplication_purgeCachedData(JNIEnv*, jclass) {
    entry::purgeCachedData();
}

// Here too the spelling is part of the name that the VM looks up.
JNIEXPORT void Java_com_kelmora_wj_PicCut_CreatPicCutPath(JNIEnv*, jclass) {
    entry::CreatPicCutPath();
}

JNIEXPORT void Java_com_kelmora_wj_PicCut_SetPicCutOK(JNIEnv*, jclass, jboolean ok) {
    entry::SetPicCutOK(ok);
}

}  // extern "C"
