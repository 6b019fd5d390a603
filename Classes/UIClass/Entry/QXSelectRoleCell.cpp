/*
 * Builds a list cell from an avatar id and keeps the id, so that the listener, handed the cell
 * itself, can read which avatar was tapped. A tap only reports; the mark changes when SetSelected
 * is called.
 */
#include "QXSelectRoleCell.h"

#include "Role.h"
#include "SpriteHelpers.h"
#include "Toolkit.h"

REGISTER_CLASS(QXSelectRoleCell, "QXSelectRoleCell.ccbi");

namespace {

constexpr uint8_t kDimmestGlow = 128;

}  // namespace

engine::Ref<QXSelectRoleCell> QXSelectRoleCell::CreateCell(uint32_t avatarId) {
    const auto cell = LoadLayout<QXSelectRoleCell>();
    if (cell) cell->initUI(avatarId);
    return cell;
}

void QXSelectRoleCell::bind(engine::Binder& layout) {
    layout.member("m_pIcon", m_pIcon);
    layout.member("m_pSelect", m_pSelect);
    layout.handler("onSelect", &QXSelectRoleCell::onSelect);
}

void QXSelectRoleCell::initUI(uint32_t avatarId) {
    m_avatarId = avatarId;
    const std::string head = Role::getPlayerShowHead(avatarId);
    // Without a head name or a frame the icon keeps its present picture, though the id has already
    // changed.
    if (head.empty()) return;
    if (const engine::Frame frame = Utility::CreateSpriteFrameFromName(head)) m_pIcon->setFrame(frame);
}

void QXSelectRoleCell::SetSelected(bool selected) {
    m_pSelect->setVisible(selected);
    m_pSelect->stopActions();
    if (selected) Glow(m_pSelect, kDimmestGlow);
}

void QXSelectRoleCell::OnPressIn() {
    m_pIcon->setColor(kPressedIconTint);
}

void QXSelectRoleCell::onSelect() {
    if (m_listener) m_listener(this);
}
