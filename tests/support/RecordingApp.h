// Stands in for the app while it lives, and notes each up-call as "Method(argument, ...)".
#pragma once

#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "AppBridge.h"

namespace test {

using Calls = std::vector<std::string>;

class RecordingApp : public AppBridge {
public:
    RecordingApp() : m_previous(SetAppBridge(this)) {}
    // Puts back the bridge that the constructor displaced, so nested recorders must end in the
    // reverse order of their making.
    ~RecordingApp() override { SetAppBridge(m_previous); }

    /// The calls since the last time.
    Calls take() { return std::exchange(m_calls, {}); }

    // Offers every method except the one that a test names in `lacking`. The question itself is
    // not noted.
    bool Offers(std::string_view method) override { return method != lacking; }
    void LoginWJ(bool interactive) override { note("LoginWJ", interactive); }
    void UserCenterWJ() override { note("UserCenterWJ"); }
    void CheckUpdate(const std::string& address) override { note("CheckUpdate", address); }
    void PayWJ(int billWord, const std::string& number, const std::string& order, const std::string& roleId,
               const std::string& roleName) override {
        note("PayWJ", billWord, number, order, roleId, roleName);
    }
    void UMOnEvent(EventKind kind, const std::string& name, int count) override {
        // The kind is noted as its number, so the first argument reads as an integer.
        note("UMOnEvent", static_cast<int>(kind), name, count);
    }
    void CheckNetwork() override { note("CheckNetwork"); }
    void CopyStringToPasteBoard(const std::string& text) override { note("CopyStringToPasteBoard", text); }
    void PicCut(const std::string& path) override { note("PicCut", path); }
    void openWebURL(const std::string& address) override { note("openWebURL", address); }

    std::string lacking;

private:
    // Arguments are joined without quotes and bools are spelt out, as in LoginWJ(true); a call
    // without arguments reads CheckNetwork().
    template <class... Arguments>
    void note(const char* method, const Arguments&... arguments) {
        std::ostringstream call;
        // The first exchange yields this empty separator and leaves the comma for the later ones.
        // Without arguments the fold expands to nothing, and the variable goes unused.
        [[maybe_unused]] const char* separator = "";
        call << std::boolalpha << method << '(';
        ((call << std::exchange(separator, ", ") << arguments), ...);
        m_calls.push_back(call.str() + ')');
    }

    AppBridge* m_previous;
    Calls m_calls;
};

}  // namespace test
