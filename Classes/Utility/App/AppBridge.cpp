#include "AppBridge.h"

#include <utility>

#include "engine/Log.h"

namespace {
AppBridge* g_app = nullptr;
}

AppBridge* SetAppBridge(AppBridge* app) {
    return std::exchange(g_app, app);
}

AppBridge* AppOffering(const char* method, const char* loggedName) {
    const bool offered = g_app && g_app->Offers(method);
    engine::logInfo(offered ? "the %s method is exits" : "the %s method is not exits",
                    loggedName ? loggedName : method);
    return offered ? g_app : nullptr;
}
