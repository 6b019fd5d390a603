// The forms that a reply handler takes. Each is given a function that applies the body:
//
//     net::StandardReply(result, {body, length}, [](const flower_plant_res& planted) { ... });
//
// Its parameters say what the body holds, in order, and it runs only once all of them were read and the length was
// right; without parameters it takes any body. It returns nothing, false to refuse the body, or a result code.
// For a layout that no parameter list can say, it takes a `BodyReader&` and does the checking itself.
#pragma once

#include <source_location>
#include <tuple>
#include <type_traits>

#include "BodyReader.h"
#include "QXUIWrapper.h"
#include "ResultCode.h"

namespace net {

constexpr int kSuccess = 0;
/// What a reply comes to when its body is refused.
constexpr int kBadBody = ResultCode::BodySizeMismatch;

/// What becomes of a body that is longer than its record. One that is shorter is always refused.
enum class Surplus { Refused, Logged, Ignored };

struct Body {
    Body(const char* bytes, unsigned length, Surplus surplus = Surplus::Refused,
         std::source_location handler = std::source_location::current())
        : reader(bytes, length), surplus(surplus), handler(handler) {}

    /// Whether what has been read makes an acceptable body.
    bool accepted() const;
    /// Logs the assertion line in the handler's name and yields `kBadBody`.
    int refuse() const;

    BodyReader reader;
    Surplus surplus;
    std::source_location handler;
};

namespace detail {

template <class Call>
int ResultOf(const Body& body, Call call) {
    using Returned = decltype(call());
    if constexpr (std::is_void_v<Returned>)
        return call(), kSuccess;
    else if constexpr (std::is_same_v<Returned, bool>)
        return call() ? kSuccess : body.refuse();
    else
        return static_cast<int>(call());
}

template <class Apply, class Returned, class... Fields>
int Decode(Body& body, const Apply& apply, Returned (Apply::*)(Fields...) const) {
    if constexpr (std::is_same_v<std::tuple<Fields...>, std::tuple<BodyReader&>>) {
        return ResultOf(body, [&] { return apply(body.reader); });
    } else {
        // Braces read the fields from left to right.
        std::tuple<std::decay_t<Fields>...> fields{body.reader.read<std::decay_t<Fields>>()...};
        if (sizeof...(Fields) > 0 && !body.accepted()) return body.refuse();
        return ResultOf(body, [&] { return std::apply(apply, fields); });
    }
}

}  // namespace detail

/// The error toast, unless the result is success.
void ToastError(int result);
/// Stores the result for the waiting screen, toasts an error and hides the waiting dialog.
void EndWait(int result);

/// Applies the body of a successful reply and shows nothing. Like every form, it yields what the reply came to.
template <class Apply>
int SilentReply(int result, Body body, const Apply& apply) {
    return result == kSuccess ? detail::Decode(body, apply, &Apply::operator()) : result;
}

/// For a reply that no screen waits for: a failure is toasted and the waiting dialog is left alone.
template <class Apply>
int PushReply(int result, Body body, const Apply& apply) {
    result = SilentReply(result, body, apply);
    ToastError(result);
    return result;
}

/// For the reply to a screen that shows the waiting dialog.
template <class Apply>
int StandardReply(int result, Body body, const Apply& apply) {
    result = SilentReply(result, body, apply);
    EndWait(result);
    return result;
}

/// For a command that is also sent with nobody waiting.
template <class Apply>
int ReplyIfAwaited(bool awaited, int result, Body body, const Apply& apply) {
    return awaited ? StandardReply(result, body, apply) : PushReply(result, body, apply);
}

/// For a reply that goes to an open screen, which reports failures itself. Without the screen nothing happens.
template <class Apply>
void ScreenReply(QXGame::ReplyScreen* screen, int result, Body body, const Apply& apply) {
    if (!screen) return;
    result = SilentReply(result, body, apply);
    if (result != kSuccess) screen->printError(result);
}

/// Hides the waiting dialog for a reply that reports by another route. The result is stored all the same, so that a
/// screen that does look at it never takes a failure for a success.
void HideWaiting(int result);

/// For a reply that first ends the wait, and is then told to whichever of its screens are open.
template <class Record>
class ScreenAnswer {
public:
    ScreenAnswer(int result, Body body) {
        m_result = SilentReply(result, body, [this](const Record& record) { m_record = record; });
        HideWaiting(m_result);
    }

    /// The body of a successful answer, for what must be applied whether or not a screen is open.
    const Record* record() const { return m_result == kSuccess ? &m_record : nullptr; }

    template <class Screen>
    void tell(Screen* screen, void (Screen::*run)(const Record&)) const {
        if (!screen) return;
        if (m_result == kSuccess)
            (screen->*run)(m_record);
        else
            screen->printError(m_result);
    }

private:
    Record m_record{};
    int m_result;
};

}  // namespace net
