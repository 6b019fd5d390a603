/*
 * Fills the panel from a player's record and hides it when there is none. The record is copied
 * before use, so the caller's need not outlive the call.
 */
#include "QXRoleTopPannel.h"

#include "QXHeadIcon.h"
#include "QXLabelTTF.h"
#include "QXStarCertifyUI.h"
#include "QXTitleShowUI.h"
#include "SpriteHelpers.h"
#include "Toolkit.h"

REGISTER_CLASS(QXRoleTopPannel, "QXRoleTopPannel.ccbi");

engine::Ref<QXRoleTopPannel> QXRoleTopPannel::CreatePannel(const opponent_brief_info* player) {
    const auto panel = LoadLayout<QXRoleTopPannel>();
    // A null player still yields a panel, only a hidden one, which can be filled later.
    if (panel) panel->setRoleInfo(player);
    return panel;
}

void QXRoleTopPannel::bind(engine::Binder& layout) {
    layout.member("m_pIconCycle", m_pIconCycle);
    layout.member("m_pHeadIcon", m_pHeadIcon);
    layout.member("m_pStar", m_pStar);
    layout.member("m_pTitleShow", m_pTitleShow);
    layout.member("m_pName", m_pName);
    layout.member("m_pLevel", m_pLevel);
}

void QXRoleTopPannel::setRoleInfo(const opponent_brief_info* player) {
    setVisible(player != nullptr);
    if (!player) return;
    m_player = *player;
    m_pHeadIcon->SetIcon(m_player);
    // Comes after SetIcon, which decides whether photo or avatar shows; the tint goes to that
    // sprite.
    Utility::setColorByGlam(m_pHeadIcon->getShowingIcon(), m_player.glamour);
    m_pStar->SetStar(m_player.star);
    m_pName->setString(m_player.name.str());
    m_pLevel->setString(Utility::Format("LV.%d", unsigned{m_player.level}));
    m_pTitleShow->setTitle(m_player.shown_title);
}
