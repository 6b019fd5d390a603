/*
 * Shows new lines of one channel in a strip that unfolds and folds again, and opens the chat when
 * tapped. A check each second compares the channel's change counter with the last one seen, queues
 * the newest entry and shows the front of the queue once the strip is at rest. Entering, leaving,
 * changing channel and opening the chat each drop what waits and hide the strip, so showing starts
 * afresh.
 */
#include "QXChatTipper.h"

#include "GameInfoCenter.h"
#include "QXChatUI.h"
#include "QXRichLabel.h"
#include "Toolkit.h"

REGISTER_CLASS(QXChatTipper, "QXChatTipper.ccbi");

namespace {

constexpr const char* kCheck = "chat-check";
constexpr float kCheckSeconds = 1;

QXGame::ChatData& Chat() {
    return QXGame::Center().chat();
}

}  // namespace

engine::Ref<QXChatTipper> QXChatTipper::CreateTipper(QXGame::EMsgType channel) {
    auto tipper = LoadLayout<QXChatTipper>();
    if (tipper) tipper->SetTipType(channel);
    return tipper;
}

void QXChatTipper::bind(engine::Binder& layout) {
    layout.member("m_pBackGround", m_pBackGround);
    layout.member("m_pRichLabel", m_pRichLabel);
    layout.handler("onChat", &QXChatTipper::onChat);
}

void QXChatTipper::onLoaded() {
    m_restPosition = position();
    setToNoInfo();
}

void QXChatTipper::SetTipType(QXGame::EMsgType channel) {
    m_channel = channel;
    clearPending();
    setToNoInfo();
}

void QXChatTipper::onEnter() {
    clearPending();
    setToNoInfo();
    every(kCheck, kCheckSeconds, [this](float) { checkChange(); });
}

void QXChatTipper::onExit() {
    clearPending();
    setToNoInfo();
    cancel(kCheck);
}

void QXChatTipper::clearPending() {
    m_pending.clear();
    // Taking over the present counter marks what has come so far as seen; with the queue alone
    // emptied, the next check could bring the latest line back.
    m_seenChanges = Chat().changes(m_channel).value();
}

// Unlike the ticker, the strip takes the newest entry as it is, so a spoken line's empty follower leaves it blank.
void QXChatTipper::checkChange() {
    QXGame::ChatData& chat = Chat();
    if (const uint32_t changes = chat.changes(m_channel).value(); changes != m_seenChanges) {
        m_seenChanges = changes;
        if (const auto& lines = chat.lines(m_channel); !lines.empty()) m_pending.push_back(lines.back().text);
    }
    // The strip's own action is the busy sign, as it outlasts the label's. Waiting lines stay
    // queued for a later check.
    if (m_pending.empty() || m_pBackGround->actionCount() > 0) return;
    const std::string next = m_pending.front();
    m_pending.erase(m_pending.begin());
    ShowInfo(next);
}

void QXChatTipper::setToNoInfo() {
    m_pBackGround->stopActions();
    // An action stopped halfway leaves the strip squashed, so its full height is restored here.
    m_pBackGround->setScaleY(1);
    m_pBackGround->setVisible(false);
    m_pRichLabel->stopActions();
    m_pRichLabel->setVisible(false);
}

void QXChatTipper::ShowInfo(const std::string& markup) {
    constexpr float kFolded = 0.1f;
    setToNoInfo();
    if (markup.empty()) return;
    m_pRichLabel->SetString(markup);
    constexpr float kMargin = 8;
    const float room = m_pBackGround->boxInParent().right() - m_pRichLabel->position().x - kMargin;
    // With 200 units of room, a text 250 wide is scaled to 0.8.
    m_pRichLabel->setScale(m_pRichLabel->textWidth() > room ? room / m_pRichLabel->textWidth() : 1);
    // The text shows from 0.25 to 2.25 seconds. The strip unfolds until 0.5, rests until 2 and is
    // folded at 2.5, so the text appears and goes halfway through the folding.
    m_pRichLabel->run(act::sequence({act::delay(0.25f), act::show(), act::delay(2), act::hide()}));
    m_pBackGround->setScaleY(kFolded);
    m_pBackGround->run(act::sequence(
        {act::show(), act::scaleTo(0.5f, 1, 1), act::delay(1.5f), act::scaleTo(0.5f, 1, kFolded), act::hide()}));
}

void QXChatTipper::onChat() {
    // What waited in the strip is dropped, since the chat opens on the same channel.
    clearPending();
    setToNoInfo();
    QXChatUI::showDialog(m_channel);
}
