// The ways into the library. The natives in jni/ and the desktop launcher both call these, all on the thread that
// draws. The way back out is AppBridge.h.
#pragma once

#include <string>
#include <string_view>

#include "engine/Director.h"

namespace entry {

// The renderer

/// Comes first: where the packaged assets are, and where the game may write.
void SetPaths(const std::string& assets, const std::string& writable);
/// The surface exists. The first call launches the game; a later one says that the graphics context is a new one.
void nativeInit(int width, int height);
/// Runs one frame, and returns the seconds that should pass before the next.
double RunFrame();
/// In pixels of the surface, from its top left corner.
void Touch(engine::TouchPhase phase, float x, float y);
void TypeText(std::string_view text);
void EraseCharacter();
/// Saves the account. Call it before `ShutDown` too.
void EnterBackground();
void EnterForeground();
/// After it, `SetPaths` and `nativeInit` launch the game again.
void ShutDown();

// The app's main class

/// An empty name means no login. `automatic` is true for the answer to a silent login.
void OnLoginEnd(const std::string& name, const std::string& token, const std::string& extra, bool automatic);
void SetPause(bool pause);
/// Seconds until a daily event next opens; 0 for none.
int GetActivityOpenTime(int kind);
bool IsGameLoginOK();
/// The account kit has logged the player out.
void SetGameReLogin();
/// The splash stays until this is called.
void SetUserAcountInitOK();
int getRoleLevel();
void SetPerformanceLevel(int quality);
void SetNetType(int type);

// The application class and the picture cropper

void purgeCachedData();
void CreatPicCutPath();
void SetPicCutOK(bool ok);

}  // namespace entry
