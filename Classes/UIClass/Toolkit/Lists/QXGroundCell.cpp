/*
 * Sets the ground to opacity 128 on press and back to 0 on release; a layout without a ground is
 * tolerated.
 */
#include "QXGroundCell.h"

#include "engine/Layout.h"

namespace {

constexpr uint8_t kPressedGround = 128;

}  // namespace

void QXGroundCell::bind(engine::Binder& layout) {
    layout.member("m_pGround", m_pGround);
}

void QXGroundCell::OnPressIn() {
    if (m_pGround) m_pGround->setOpacity(kPressedGround);
}

void QXGroundCell::OnPressUp() {
    if (m_pGround) m_pGround->setOpacity(0);
}
