#include "QXRankListCell.h"

#include "QXHeadIcon.h"
#include "QXLabelTTF.h"
#include "SpriteHelpers.h"
#include "Toolkit.h"

REGISTER_CLASS(QXRankListCell, "QXRankListCell.ccbi");

namespace {

constexpr uint8_t kPressedShade = 128;
constexpr uint16_t kMedals = 3;
/// The first medal's picture is named unlike the others.
constexpr const char* kMedalPictures[kMedals] = {"Rank.plist:ra1.png", "Rank.plist:rank2.png", "Rank.plist:rank3.png"};

}  // namespace

engine::Ref<QXRankListCell> QXRankListCell::CreateCell(const opponent_brief_info* player) {
    auto cell = LoadLayout<QXRankListCell>();
    if (!cell) return cell;
    cell->SetInfo(player);
    cell->m_pHeadIcon->SetIcon(player ? *player : opponent_brief_info{});
    if (engine::Sprite* icon = cell->m_pHeadIcon->getShowingIcon())
        Utility::setColorByGlam(icon, player ? player->glamour : 0);
    return cell;
}

void QXRankListCell::bind(engine::Binder& layout) {
    layout.member("m_pGround", m_pGround);
    layout.member("m_pRankFlag", m_pRankFlag);
    layout.member("m_pRankNum", m_pRankNum);
    layout.member("m_pName", m_pName);
    layout.member("m_pLevel", m_pLevel);
    layout.member("m_pAtrribute", m_pAtrribute);
    layout.member("m_pHeadIcon", m_pHeadIcon);
}

void QXRankListCell::SetInfo(const opponent_brief_info* player) {
    setVisible(player != nullptr);
    if (!player) return;
    const uint16_t place = player->rank;
    const bool medal = place >= 1 && place <= kMedals;
    m_pRankFlag->setVisible(medal);
    m_pRankNum->setVisible(place > kMedals);
    if (medal) m_pRankFlag->setFrame(Utility::CreateSpriteFrameFromName(kMedalPictures[place - 1]));
    if (place > kMedals) m_pRankNum->setText(std::to_string(place));
    if (place == 0) engine::logError("QXRankListCell: %s has no place", player->name.str().c_str());
    m_pName->setString(player->name.view());
    m_pLevel->setString(std::to_string(player->level));
    m_pAtrribute->setString(std::to_string(player->shown_power));
}

void QXRankListCell::OnPressIn() {
    m_pGround->setOpacity(kPressedShade);
}

void QXRankListCell::OnPressUp() {
    m_pGround->setOpacity(0);
}
