/*
 * Shows a counter banner that removes itself: ShowRound sets its place and texts before the scene
 * gets it, and onEnter then starts the slides and the delayed end.
 */
#include "QXTaskRoundTip.h"

#include "Toolkit.h"

REGISTER_CLASS(QXTaskRoundTip, "QXTaskRoundTip.ccbi");

namespace {

constexpr engine::Point kPlace{0, 130};
constexpr float kSlideDistance = 240;
constexpr float kSlideSeconds = 0.5f, kStaySeconds = 0.5f;

// Takes the layout's position as the goal: a label at x 200 with an offset of -240 starts at -40
// and moves back to 200.
void SlideIn(engine::Node* label, float fromOffset) {
    const engine::Point home = label->position();
    label->setX(home.x + fromOffset);
    label->run(act::sineIn(act::moveTo(kSlideSeconds, home)));
}

}  // namespace

void QXTaskRoundTip::ShowRound(uint32_t number, int count) {
    const auto banner = LoadLayout<QXTaskRoundTip>();
    if (!banner) return;
    banner->setPosition(kPlace);
    banner->_setRoundInfo(number, count);
    AddToScene(banner, ZOrder::AboveConfirm);
}

void QXTaskRoundTip::bind(engine::Binder& layout) {
    layout.member("m_pTipLabel1", m_pTipLabel1);
    layout.member("m_pTipLabel2", m_pTipLabel2);
}

void QXTaskRoundTip::_setRoundInfo(uint32_t number, int count) {
    m_pTipLabel1->setText(std::to_string(number));
    m_pTipLabel2->setText("/" + std::to_string(count));
}

void QXTaskRoundTip::onEnter() {
    if (actionCount() > 0) return;  // a fight without words has only interrupted it
    SlideIn(m_pTipLabel1, -kSlideDistance);
    SlideIn(m_pTipLabel2, kSlideDistance);
    // Half a second of sliding and half a second at rest make one second.
    Later(this, kSlideSeconds + kStaySeconds, [this] { _onShowEnd(); });
}
