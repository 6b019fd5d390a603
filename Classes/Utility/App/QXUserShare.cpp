#include "QXUserShare.h"

#include "AppBridge.h"
#include "engine/Clock.h"

QXUserShare& QXUserShare::GetSigleton() {
    static QXUserShare instance;
    return instance;
}

int QXUserShare::GetCurrentNetState() {
    constexpr std::time_t kSecondsBetweenPolls = 300;
    const std::time_t now = engine::Clock::unixTime();
    if (now - m_lastPoll > kSecondsBetweenPolls || m_netType == kNetUnknown) {
        if (AppBridge* app = AppOffering("CheckNetwork")) app->CheckNetwork();
        m_lastPoll = now;
    }
    return m_netType;
}

void QXUserShare::ResetNetState() {
    m_netType = kNetUnknown;
    m_lastPoll = 0;
}

void QXUserShare::CopyStringToPasteBoard(const std::string& text) {
    if (AppBridge* app = AppOffering("CopyStringToPasteBoard")) app->CopyStringToPasteBoard(text);
}

void QXUserShare::OpenWebURL(const std::string& address) {
    if (AppBridge* app = AppOffering("openWebURL")) app->openWebURL(address);
}

void QXUserShare::StartPicCut(const std::string& path) {
    if (AppBridge* app = AppOffering("PicCut")) app->PicCut(path);
}
