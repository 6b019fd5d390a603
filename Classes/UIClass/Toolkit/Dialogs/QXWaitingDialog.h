// The one spinner, shown while a request is out. The reply's handler stores its result here and hides the dialog,
// which calls back the screen that asked.
#pragma once

#include <functional>

#include "engine/Label.h"
#include "engine/Sprite.h"

class QXWaitingDialogDelegate {
public:
    virtual ~QXWaitingDialogDelegate() = default;
    virtual void OnWaitingEnd(int waitId) = 0;
};

class QXWaitingDialog : public engine::Layer {
public:
    /// Null if its layout cannot be read.
    static QXWaitingDialog* GetSingleton();

    /// A second show replaces the first one's delegate, and any hide ends the wait. Unless `visible`, it only blocks.
    static void ShowDialog(bool show, QXWaitingDialogDelegate* delegate = nullptr, int waitId = 0, bool visible = true);
    static void Show(std::function<void()> onEnd, bool visible);
    /// Takes it away and calls nobody.
    static void Remove();
    /// Whether a request's answer is awaited.
    static bool IsWaiting();

    /// The code of the last reply.
    static int Result();
    static void SetResult(int result);

    void bind(engine::Binder& layout) override;

private:
    void onEnter() override;
    void onExit() override;

    engine::Label* m_pTipLabel = nullptr;
    engine::Sprite* m_pBackground = nullptr;
    std::function<void()> m_onEnd;
    int m_result = 0;
};

/// Takes what a request builder returned, and waits for the reply if the request was sent. Tells whether it was.
bool AwaitReply(int request, QXWaitingDialogDelegate* delegate = nullptr, int waitId = 0, bool visible = true);
/// The same with a callback, which gets the reply's result unless its owner has died.
bool AwaitReply(int request, const engine::Mortal* owner, std::function<void(int result)> onReply, bool visible = true);
