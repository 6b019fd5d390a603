// The word through which a stage or a screen that polls learns how its request went.
#pragma once

namespace QXGame {

/// Some words hold a server's result code in place of `kWordFailed`.
enum RequestWord : int { kWordIdle = 0, kWordPending = 1, kWordDone = 2, kWordFailed = 3 };

}  // namespace QXGame
