#include "NotBuiltYet.h"

#include "QXErrorPopUI.h"
#include "engine/Log.h"

void NotBuiltYet(const char* what) {
    engine::logWarning("not built yet: %s", what);
    QXErrorPopUI::showPop(std::string("尚未开放：") + what, EPopMsgType::Hint);
}
