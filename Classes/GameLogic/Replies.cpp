/*
 * Judges a body once it has been read, and passes a reply's result on to the toast and the waiting
 * dialog.
 */
#include "Replies.h"

#include "engine/Log.h"

namespace net {

bool Body::accepted() const {
    if (!reader.ok()) return false;
    if (reader.finished()) return true;
    // Bytes are left over here; Logged notes them and still accepts the body.
    if (surplus == Surplus::Logged) engine::logAssertion(handler);
    return surplus != Surplus::Refused;
}

int Body::refuse() const {
    engine::logAssertion(handler);
    return kBadBody;
}

void ToastError(int result) {
    if (result != kSuccess) QXGame::QXUIWrapper::ShowError(result);
}

void EndWait(int result) {
    ToastError(result);
    HideWaiting(result);
}

void HideWaiting(int result) {
    QXGame::Screens().setWaitResult(result);
    QXGame::Screens().hideWaiting();
}

}  // namespace net
