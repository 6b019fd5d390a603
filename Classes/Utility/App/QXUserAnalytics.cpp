#include "QXUserAnalytics.h"

#include "AppBridge.h"

namespace {

int Report(AppBridge::EventKind kind, const std::string& name, int count) {
    AppBridge* app = AppOffering("UMOnEvent");
    if (app) app->UMOnEvent(kind, name, count);
    return app ? 1 : 0;
}

}  // namespace

QXUserAnalytics& QXUserAnalytics::GetSigleton() {
    static QXUserAnalytics instance;
    return instance;
}

int QXUserAnalytics::StaticClick(const std::string& name, int count) {
    return Report(AppBridge::EventKind::Count, name, count);
}

int QXUserAnalytics::StartPage(const std::string& name) {
    return Report(AppBridge::EventKind::PageStart, name, 1);
}

int QXUserAnalytics::EndPage(const std::string& name) {
    return Report(AppBridge::EventKind::PageEnd, name, 1);
}
