/*
 * Shows card exchanges on four tabs with a shared countdown, and sends one exchange at a time to
 * the server. Entering asks for the list; when the change counter moves, _followState opens the
 * preset tab, and onSwitchTag then sets the tab, its marks, its lines and the timer together. A
 * line only reports what the player wants to hand in: the page sends the request, holds it in
 * m_pending until the reply, and then lets the lines choose their cards anew.
 */
#include "QXActivityCollect.h"

#include "ActivityData.h"
#include "ExchangeTables.h"
#include "GameLogicInfo.h"
#include "NetFestival.h"
#include "NetWorker.h"
#include "OwnRole.h"
#include "QXActivityCollectCell.h"
#include "QXLabelTTF.h"
#include "QXUserAnalytics.h"

REGISTER_CLASS(QXActivityCollect, "QXActivityCollect.ccbi");

using QXGame::Logic;

namespace {

constexpr int kTextOver = 416;
constexpr int kLinePitch = 63;
constexpr int kSelectedTag = 1, kPlainTag = 2, kCaptionTag = 3;
constexpr engine::Color kCurrentCaption{255, 128, 55};
constexpr uint8_t kPaidInDiamonds = 2;

QXGame::SActivityCollectData& Collections() {
    return Logic().activity().collect;
}

}  // namespace

void QXActivityCollect::bind(engine::Binder& layout) {
    layout.member("m_pSelectButton1", m_pSelectButtons[0]);
    layout.member("m_pSelectButton2", m_pSelectButtons[1]);
    layout.member("m_pSelectButton3", m_pSelectButtons[2]);
    layout.member("m_pSelectButton4", m_pSelectButtons[3]);
    layout.member("m_pRewardList", m_pRewardList);
    layout.member("m_pTimer", m_pTimer);
    layout.handler("onSwitchTag", &QXActivityCollect::onSwitchTag);
}

void QXActivityCollect::onLoaded() {
    // The tabs are the children tagged 1 to 4. Parts that the layout lacks stay null, which
    // _updateTagLabel allows for.
    for (int tab = 0; tab < kTabs; ++tab) {
        engine::Node* node = childByTag(tab + 1);
        if (!node) continue;
        m_captions[tab] = node->childByTag(kCaptionTag);
        m_selectedMarks[tab] = node->childByTag(kSelectedTag);
        m_plainMarks[tab] = node->childByTag(kPlainTag);
    }
    for (engine::Button* button : m_pSelectButtons) {
        button->setVisible(true);
        // The buttons themselves are fully transparent; which tab is open shows in the captions
        // and marks.
        button->setOpacity(0);
    }
}

void QXActivityCollect::onEnter() {
    // Taken before the request, so that the list's arrival counts as a change.
    m_seenChanges = Collections().changeCounter;
    AwaitReply(NetWorker::SendSingleRequestCMD(Cmd::CollectList), this, [this](int result) {
        if (result == ResultCode::Success) _followState();
    });
    every("time", 1, [this](float) { _updateTimer(); });
    every("follow", 0.1f, [this](float) { _followState(); });
}

void QXActivityCollect::onExit() {
    stopEverything();
}

void QXActivityCollect::_followState() {
    // The reply and the timer both lead here, and the counter lets only the first of them open the
    // tab. Without it the timer would throw the player back to the preset tab ten times a second.
    if (Collections().changeCounter == m_seenChanges) return;
    m_seenChanges = Collections().changeCounter;
    const uint32_t preset = Collections().presetTab;
    // The preset counts from 0, while m_tab counts from 1. A preset of 4 or more opens the first
    // tab.
    onSwitchTag(m_pSelectButtons[preset < kTabs ? preset : 0]);
    // Used once: the next change opens the first tab unless another preset has been set by then.
    Collections().presetTab = 0;
}

void QXActivityCollect::onSwitchTag(engine::Node* button) {
    if (!button) return;
    m_tab = button->tag();
    _updateTagLabel();
    _reloadCards();
    _showTimer();
}

void QXActivityCollect::_updateTagLabel() {
    for (int tab = 0; tab < kTabs; ++tab) {
        const bool current = tab + 1 == m_tab;
        if (m_captions[tab]) m_captions[tab]->setColor(current ? kCurrentCaption : engine::kWhite);
        if (m_selectedMarks[tab]) m_selectedMarks[tab]->setVisible(current);
        if (m_plainMarks[tab]) m_plainMarks[tab]->setVisible(!current);
    }
}

void QXActivityCollect::_reloadCards() {
    Collections().GetCardListByType(static_cast<uint32_t>(m_tab), m_ids);
    // The server's first id stands on top.
    std::ranges::reverse(m_ids);
    m_pRewardList->Show(m_ids, {.pitch = kLinePitch}, [this](uint32_t id) {
        const auto cell = QXActivityCollectCell::CreateCell(id);
        if (cell)
            cell->onExchange =
                engine::whileAlive(this, [this](uint32_t exchange, const std::vector<card_num_info>& cards) {
                    requestExchange(exchange, cards);
                });
        return cell;
    });
}

void QXActivityCollect::_showTimer() {
    const uint32_t left = Collections().GetLeftTime();
    m_pTimer->setString(left == 0 ? Text2(kTextOver) : Role::getTimeStr(left, true));
}

void QXActivityCollect::_updateTimer() {
    // The seconds are tested before and after _showTimer, so the lines are reloaded on the one
    // tick that brings them to 0. Later ticks leave here.
    if (Collections().countdown.seconds == 0) return;
    _showTimer();
    if (Collections().countdown.seconds == 0) _reloadCards();
}

void QXActivityCollect::UpdateCells() {
    for (size_t entry = 0; entry < m_ids.size(); ++entry)
        if (auto* cell = m_pRewardList->CellOfEntry<QXActivityCollectCell>(static_cast<int>(entry)))
            cell->SetInfo(cell->id());
}

void QXActivityCollect::requestExchange(uint32_t id, const std::vector<card_num_info>& cards) {
    // A second press is ignored until the first exchange is answered.
    if (m_pending) return;
    Exchange sent{id, cards};
    if (AwaitReply(NetFestival::RequestCollectExchange(id, cards), this, [this](int result) {
            const Exchange done = *std::exchange(m_pending, std::nullopt);
            // By now m_pending is empty, after a refusal too, so the player can try again.
            if (result == ResultCode::Success) applyCollectExchange(done);
        }))
        m_pending = std::move(sent);
}

void QXActivityCollect::applyCollectExchange(const Exchange& sent) {
    // The answer's handler has taken the cards handed in and the price.
    const ExchangeCollectRecord* row = QXExchangeCollectTable::getInstance()->getData(sent.id);
    QXUserAnalytics& analytics = QXUserAnalytics::GetSigleton();
    // Diamonds are reported as spending and as a purchase, any other cost type as a money
    // exchange. If the table has no row for the id, nothing is reported and the lines are still
    // refreshed.
    if (row && row->costType == kPaidInDiamonds) {
        analytics.StaticClick("costDiamond", static_cast<int>(row->price));
        analytics.StaticClick("diamondExchange", static_cast<int>(row->price));
        analytics.BuyProps(std::to_string(row->rewardCardId), 1, row->price);
    } else if (row) {
        analytics.StaticClick("moneyExchange", static_cast<int>(row->price));
    }
    UpdateCells();
}
