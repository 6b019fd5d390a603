/*
 * Only the log names what was wanted; the player sees one fixed hint.
 */
#include "NotBuiltYet.h"

#include "QXErrorPopUI.h"
#include "engine/Log.h"

void NotBuiltYet(const char* what) {
    engine::logWarning("not built yet: %s", what);
    QXErrorPopUI::showPop("这里尚未开放，敬请期待！", EPopMsgType::Hint);
}
