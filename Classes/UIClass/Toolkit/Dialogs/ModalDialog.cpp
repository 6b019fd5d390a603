/*
 * Takes the blocker and the body from the layout by name; the entrance and popOut work on these
 * two, so a layout must have both.
 */
#include "ModalDialog.h"

#include "Habits.h"
#include "engine/Layout.h"

void ModalDialog::bind(engine::Binder& layout) {
    layout.member("m_noTouchLayer", m_noTouchLayer);
    layout.member("m_rootLayer", m_rootLayer);
}

void ModalDialog::onEnter() {
    PopIn(m_rootLayer, m_noTouchLayer);
}

void ModalDialog::popOut() {
    PopOut(this, m_rootLayer, m_noTouchLayer);
}
