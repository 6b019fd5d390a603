/*
 * Polls the chat data once a second while in a scene and slides new lines in one at a time.
 * ShowChatScroller hangs the single shared node in the running scene; onEnter starts the poll and
 * onExit ends it. checkChange compares change counters with the last ones seen, queues the newest
 * text and, when the label is idle, passes the front of the queue to ShowInfo.
 */
#include "QXChatScroller.h"

#include "GameInfoCenter.h"
#include "QXRichLabel.h"
#include "Toolkit.h"

REGISTER_CLASS(QXChatScroller, "QXChatScroller.ccbi");

namespace {

using QXGame::EMsgType;

constexpr const char* kCheck = "ticker-check";
constexpr float kCheckSeconds = 1;
constexpr int kTickerZ = 10000;
constexpr float kEntryX = 720;

QXGame::ChatData& Chat() {
    return QXGame::Center().chat();
}

/// Kept for the whole process, like the engine's own singletons.
engine::Ref<QXChatScroller>& Ticker() {
    // The holder is never deleted, so no destructor lets go of the ticker when the process ends.
    static auto& ticker = *new engine::Ref<QXChatScroller>;
    return ticker;
}

}  // namespace

QXChatScroller* QXChatScroller::ShowChatScroller(EMsgType channel) {
    engine::Ref<QXChatScroller>& ticker = Ticker();
    // The channel counts only when the ticker is first made; afterwards SetTipType is the way to
    // change it.
    if (!ticker) {
        ticker = CreateScroller(channel);
        if (!ticker) return nullptr;
        // Lines that were there before the ticker count as seen and are not replayed.
        ticker->m_seenChanges = Chat().changes(ticker->m_channel).value();
    }
    engine::Scene* scene = engine::director().runningScene();
    if (scene && ticker->parent() != scene) {
        ticker->m_pRichLabel->SetString("");
        // The node leaves its old parent before it joins the new scene; the shared reference keeps
        // it alive in between.
        ticker->removeFromParent();
        ticker->setVisible(true);
        ticker->setPosition({0, static_cast<float>(Chat().tickerHeight)});
        scene->add(ticker, kTickerZ);
    }
    return ticker.get();
}

engine::Ref<QXChatScroller> QXChatScroller::CreateScroller(EMsgType channel) {
    auto ticker = LoadLayout<QXChatScroller>();
    if (ticker) ticker->m_channel = channel;
    return ticker;
}

void QXChatScroller::bind(engine::Binder& layout) {
    layout.member("m_pBackGround", m_pBackGround);
    layout.member("m_pRichLabel", m_pRichLabel);
}

void QXChatScroller::onLoaded() {
    // Kept before any slide moves the label, as each slide ends here.
    m_restPosition = m_pRichLabel->position();
    m_pRichLabel->setVisible(false);
}

void QXChatScroller::SetTipType(EMsgType channel) {
    m_channel = channel;
    m_pending.clear();
    // Each channel has its own counter, so the old channel's value would mean nothing for the new
    // one.
    m_seenChanges = Chat().changes(channel).value();
    m_pBackGround->setVisible(false);
    m_pRichLabel->stopActions();
    m_pRichLabel->setVisible(false);
}

void QXChatScroller::onEnter() {
    enableTouch(engine::kControlPriority, false);
    every(kCheck, kCheckSeconds, [this](float) { checkChange(); });
}

void QXChatScroller::onExit() {
    setTouchEnabled(false);
    cancel(kCheck);
}

bool QXChatScroller::onTouchBegan(const engine::Touch& touch) {
    // Hidden or missed, the ticker ignores the touch. A hit removes it, which also ends the poll
    // through onExit, and still returns false so that the touch is not claimed.
    if (!isShown() || !localBox().contains(toLocal(touch.location))) return false;
    removeFromParent();
    return false;
}

void QXChatScroller::checkChange() {
    QXGame::ChatData& chat = Chat();
    // The counter only tells that something changed: of several lines that came since the last
    // check, one is queued.
    if (const uint32_t changes = chat.changes(m_channel).value(); changes != m_seenChanges) {
        m_seenChanges = changes;
        const auto& lines = chat.lines(m_channel);
        // A spoken line is followed by an empty one: the ticker steps back over it.
        if (!lines.empty() && !lines.back().text.empty())
            m_pending.push_back(lines.back().text);
        else if (lines.size() > 1)
            m_pending.push_back(lines[lines.size() - 2].text);
    }
    if (const uint32_t changes = chat.changes(EMsgType::System).value(); changes != m_seenSystemChanges) {
        m_seenSystemChanges = changes;
        if (const auto& lines = chat.lines(EMsgType::System); !lines.empty()) m_pending.push_back(lines.back().text);
    }
    // Once more than three lines wait, the oldest is dropped unshown.
    if (m_pending.size() > kMostWaiting) m_pending.erase(m_pending.begin());
    // A running action means that a line is still on show, so the queue waits for a later check.
    if (m_pRichLabel->actionCount() > 0) return;
    if (m_pending.empty()) {
        setVisible(false);
        return;
    }
    // Copied, because the erase below destroys the string at the front.
    const std::string next = m_pending.front();
    m_pending.erase(m_pending.begin());
    ShowInfo(next);
}

void QXChatScroller::ShowInfo(const std::string& markup) {
    constexpr float kSlideSeconds = 0.8f;
    constexpr float kShownSeconds = 2.2f;
    setVisible(true);
    m_pBackGround->setVisible(true);
    m_pRichLabel->stopActions();
    m_pRichLabel->setVisible(false);
    if (markup.empty()) return;
    m_pRichLabel->setPosition({kEntryX, m_restPosition.y});
    m_pRichLabel->SetString(markup);
    // A line takes 0.8 seconds to slide in and stays for 2.2, so the label is busy for 3 seconds
    // in all.
    m_pRichLabel->run(act::sequence({act::show(), act::sineOut(act::moveTo(kSlideSeconds, m_restPosition)),
                                     act::delay(kShownSeconds), act::hide()}));
}
