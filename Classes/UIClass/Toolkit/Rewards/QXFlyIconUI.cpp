/*
 * One class plays two parts: a visible icon that rises and removes itself, and a hidden holder
 * that works through a reward. ShowCardRewards sorts the reward into two lists, and the holder
 * then shows one card at a time, going on when onRewardShowFinished is called. Once no card is
 * left, the items fly.
 */
#include "QXFlyIconUI.h"

#include "CardTables.h"
#include "QXDialogManager.h"
#include "QXMicroCardUI.h"
#include "SRewardTemplateData.h"
#include "Toolkit.h"

REGISTER_CLASS(QXFlyIconUI, "QXFlyIconUI.ccbi");

engine::Ref<QXFlyIconUI> QXFlyIconUI::CreateIcon() {
    return LoadLayout<QXFlyIconUI>();
}

void QXFlyIconUI::bind(engine::Binder& layout) {
    layout.member("m_pCard", m_pCard);
    layout.member("m_pNum", m_pNum);
}

void QXFlyIconUI::ShowFly(uint32_t templateId, int count, float, float delay, float duration) {
    constexpr float kRise = 100, kRisingShare = 0.75f;
    if (templateId == 0 || count < 1 || !ENGINE_CHECK(QXCardTable::getInstance()->getData(templateId))) return;
    QXFlyIconUI* icon = AddToScene(CreateIcon(), ZOrder::FlyText);
    if (!icon) return;
    icon->m_pCard->SetCard(templateId);
    icon->m_pCard->SetClickable(false);
    icon->m_pNum->setText(Utility::Format("x%d", count));
    icon->setVisible(false);
    // Starts 50 below the centre and ends 50 above it.
    icon->setPosition(engine::director().designSize().centre() - engine::Point{0, kRise / 2});
    // Hidden until its delay is over. A duration of 2 gives 1.5 seconds of rising and 0.5 of rest.
    icon->run(act::sequence({act::delay(delay), act::show(), act::moveBy(duration * kRisingShare, {0, kRise}),
                             act::delay(duration * (1 - kRisingShare)), act::removeSelf()}));
}

void QXFlyIconUI::ShowCardsFly(const std::vector<Card*>& cards) {
    std::vector<uint32_t> templateIds;
    for (const Card* card : cards) templateIds.push_back(card->getTemplateId());
    flyInTurn(templateIds);
}

void QXFlyIconUI::flyInTurn(const std::vector<uint32_t>& templateIds) {
    constexpr float kSecondsApart = 0.5f, kSecondsEach = 2;
    // The third icon starts after 1 second and is gone after 3.
    for (size_t i = 0; i < templateIds.size(); ++i) ShowFly(templateIds[i], 1, 0, i * kSecondsApart, kSecondsEach);
}

void QXFlyIconUI::ShowCardRewards(const QXGame::SRewardTemplateData& rewards) {
    if (rewards.cards.empty()) return;
    QXFlyIconUI* holder = AddToScene(CreateIcon(), 0);
    if (!holder) return;
    holder->setVisible(false);
    for (const Card* card : rewards.cards) {
        const uint32_t templateId = card->getTemplateId();
        // QXCardRewardDialog::present returns without a callback for an unknown card, so a queued
        // one would leave the holder waiting.
        if (!ENGINE_CHECK(QXCardTable::getInstance()->getData(templateId))) continue;
        // Each item of a stack comes as an entry of its own, and flies as one.
        if (card->isDynamicCard())
            holder->m_toPresent.push_back(templateId);
        else
            holder->m_toFly.push_back(templateId);
    }
    holder->presentNext();
}

void QXFlyIconUI::onRewardShowFinished() {
    if (m_toPresent.empty()) return presentNext();
    stopActions();
    // Waiting a frame lets the dialog finish onTouchEnded, where other delegates' waiting cards
    // get their turn.
    NextFrame(this, [this] { presentNext(); });
}

/// After the last card the items fly, and the holder is done.
void QXFlyIconUI::presentNext() {
    if (m_toPresent.empty()) {
        // Must precede the removal, which may destroy the holder and this list.
        flyInTurn(m_toFly);
        return removeFromParent();
    }
    QXDialogManager::GetSingletion().ShowCardReward(m_toPresent.front(), this);
    m_toPresent.pop_front();
}
