/*
 * Draws one tier of the activeness rewards from the reward table and the shared list of reward
 * states, and sends the claim when the button is pressed. The tier counts from 1 and is kept in
 * m_tier, both for the request and for drawing the cell again.
 */
#include "QXActivityMissionRewardCell.h"

#include "ActivityData.h"
#include "ActivityTables.h"
#include "GameLogicInfo.h"
#include "NetWorker.h"
#include "QXLabelTTF.h"
#include "QXMicroCardUI.h"

REGISTER_CLASS(QXActivityMissionRewardCell, "QXActivityMissionRewardCell.ccbi");

using QXGame::Logic;
using RewardState = QXGame::SActnessData::RewardState;

namespace {

constexpr int kTextTierPoints = 196;

}  // namespace

engine::Ref<QXActivityMissionRewardCell> QXActivityMissionRewardCell::CreateCell(int tier) {
    const auto cell = LoadLayout<QXActivityMissionRewardCell>();
    if (cell) cell->SetInfo(tier);
    return cell;
}

void QXActivityMissionRewardCell::bind(engine::Binder& layout) {
    layout.member("m_pGround", m_pGround);
    layout.member("m_pBody", m_pBody);
    layout.member("m_pName", m_pName);
    layout.member("m_pReward1", m_pReward1);
    layout.member("m_pReward2", m_pReward2);
    layout.member("m_pButton", m_pButton);
    layout.handler("onGet", &QXActivityMissionRewardCell::onGet);
}

void QXActivityMissionRewardCell::SetInfo(int tier) {
    m_tier = tier;
    const ActnessRewardRecord* row = QXActnessRewardTable::getInstance()->getData(static_cast<uint8_t>(tier));
    // The range test matters even when a row was found, because the lookup narrows the tier to 8
    // bits: tier 257 would otherwise show the row of tier 1.
    if (!row || tier < 1 || tier > UINT8_MAX) return m_pBody->setVisible(false);
    m_pName->setString(Text2(kTextTierPoints, row->neededPoints));
    m_pReward1->SetCard(row->cardIds[0]);
    m_pReward2->SetCard(row->cardIds[1]);
    m_pReward1->SetDelegate(this);
    m_pReward2->SetDelegate(this);

    const auto& states = Logic().activity().actness.rewardStates;
    // With no state known for this tier, the points and cards still show but there is nothing to
    // press.
    if (tier > static_cast<int>(states.size())) return m_pButton->setVisible(false);
    // States are stored from 0, so tier 1 reads states[0].
    const RewardState state = states[tier - 1];
    m_pButton->setVisible(state != RewardState::Taken);
    m_pButton->setEnabled(state != RewardState::TooFewPoints);
}

void QXActivityMissionRewardCell::onGet() {
    // Yesterday's points are no claim: the page asks for today's as soon as the day's counters have come.
    if (QXGame::Logic().activity().DayCountersDue()) return;
    AwaitReply(NetWorker::RequestActnessAdopt(static_cast<uint8_t>(m_tier)), this, [this](int result) {
        // The cell does not write the new state itself; it reads rewardStates again, and the
        // button goes once the tier is marked there as Taken.
        if (result == ResultCode::Success) SetInfo(m_tier);
    });
}
