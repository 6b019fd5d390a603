/*
 * Shows the reward for one star and claims it. setInfo serves both the first fill and the redraw
 * after a claim, and takes the button's state from the milestones in the shared activity data, so
 * the cell keeps nothing but its star number.
 */
#include "QXImpactRewardCell.h"

#include "ActivityData.h"
#include "ActivityTables.h"
#include "GameLogicInfo.h"
#include "NetWorker.h"
#include "QXLabelTTF.h"

REGISTER_CLASS(QXImpactRewardCell, "QXImpactRewardCell.ccbi");

using State = QXGame::SImpactStarData::State;

namespace {

constexpr int kTextStarReward = 192;

}  // namespace

engine::Ref<QXImpactRewardCell> QXImpactRewardCell::CreateCard(unsigned star) {
    const auto row = LoadLayout<QXImpactRewardCell>();
    if (row) row->setInfo(star);
    return row;
}

void QXImpactRewardCell::bind(engine::Binder& layout) {
    layout.member("m_pBackItem", m_pBackItem);
    layout.member("m_pCardLayer", m_pCardLayer);
    layout.member("m_pName", m_pName);
    layout.member("m_pContent", m_pContent);
    layout.member("m_pRewardButton", m_pRewardButton);
    layout.handler("onClicked", [](engine::Button*) {});
    layout.handler("onReward", &QXImpactRewardCell::onReward);
}

void QXImpactRewardCell::setInfo(unsigned star) {
    m_star = star;
    const auto& stars = QXGame::Logic().activity().impactStar.milestones;
    // Stars count from 1 and the milestones from 0, so star 5 reads entry 4. With only four
    // milestones, star 5 gets no row and its content is hidden. This check also guards the read of
    // stars[star - 1] below, where star 0 would wrap round.
    const ImpactStarRecord* row =
        star >= 1 && star <= stars.size() ? QXImpactStarTable::getInstance()->getData(star) : nullptr;
    m_pCardLayer->setVisible(row != nullptr);
    if (!row) return;
    m_pName->setString(Text2(kTextStarReward, star));
    m_pContent->setString(row->rewardText);
    const State state = stars[star - 1];
    // A taken reward has no button, a claimable one has a live button, and in any other state the
    // button shows but cannot be pressed.
    m_pRewardButton->setVisible(state != State::Taken);
    m_pRewardButton->setEnabled(state == State::Claimable);
}

void QXImpactRewardCell::SetClickable(bool clickable) {
    m_pBackItem->setEnabled(clickable);
}

void QXImpactRewardCell::onReward() {
    AwaitReply(NetWorker::RequestAdoptImpact(static_cast<uint8_t>(m_star)), this, [this](int result) {
        // The state is read afresh from the shared data. After a failure the button stays as it
        // was, and the claim can be tried again.
        if (result == ResultCode::Success) setInfo(m_star);
    });
}

void QXImpactRewardCell::OnPressIn() {
    m_pBackItem->setColor(kPressedTint);
}

void QXImpactRewardCell::OnPressUp() {
    m_pBackItem->setColor(engine::kWhite);
}
