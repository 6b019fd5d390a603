// All that the library asks of the app around it: the Java side on a phone, the launcher on a desktop.
#pragma once

#include <string>
#include <string_view>

/// The methods carry the names of the Java class's static methods. Answers come back through the entry functions.
class AppBridge {
public:
    enum class EventKind { Count = 0, PageStart = 1, PageEnd = 2 };

    virtual ~AppBridge() = default;

    /// An app may lack any method; it is then not called.
    virtual bool Offers(std::string_view /*method*/) { return true; }

    /// Answered later by `OnLoginEnd`, whose auto flag is the opposite of `interactive`.
    virtual void LoginWJ(bool interactive) = 0;
    virtual void UserCenterWJ() = 0;
    virtual void CheckUpdate(const std::string& updateAddress) = 0;
    /// The purchase is confirmed by a push from the game server.
    virtual void PayWJ(int billWord, const std::string& orderNumber, const std::string& orderBase64,
                       const std::string& roleId, const std::string& roleName) = 0;
    virtual void UMOnEvent(EventKind kind, const std::string& name, int count) = 0;
    /// Answered by `SetNetType`, possibly during the call.
    virtual void CheckNetwork() = 0;
    virtual void CopyStringToPasteBoard(const std::string& text) = 0;
    /// Answered by `SetPicCutOK(true)` once the cropped picture is at that path.
    virtual void PicCut(const std::string& path) = 0;
    virtual void openWebURL(const std::string& address) = 0;
};

/// Not owned; null for none. Returns the one that it replaces.
AppBridge* SetAppBridge(AppBridge* app);

/// The app if it offers that method, else null. Either way it is logged, under `loggedName` if one is given.
AppBridge* AppOffering(const char* method, const char* loggedName = nullptr);
