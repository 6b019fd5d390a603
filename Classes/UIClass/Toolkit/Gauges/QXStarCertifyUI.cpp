/*
 * Shows a star count on a label and explains it in a bubble when the button is tapped. SetStar
 * stores the count and the click mode, and explanation chooses its text from them at the time of
 * the tap. The label must have been added before SetStar or ShowStamp.
 */
#include "QXStarCertifyUI.h"

#include "CampaignTables.h"
#include "QXSayDialog.h"
#include "Toolkit.h"

REGISTER_CLASS(QXStarCertifyUI, "QXStarCertifyUI.ccbi");

namespace {

enum ChildTag { kTagMenu = 1, kTagBadge = 2 };
constexpr int kTagButton = 1;

constexpr int kText2Stars = 22;
constexpr int kText2Honour = 77;
constexpr int kText2StillYoung = 78;
constexpr int kText2Benefit = 325;

constexpr engine::Size kBubbleSize{150, 80};
constexpr float kStampScale = 5;
constexpr float kStampSeconds = 0.5f;

}  // namespace

engine::Ref<QXStarCertifyUI> QXStarCertifyUI::CreateStarCertify(int star) {
    auto badge = LoadLayout<QXStarCertifyUI>();
    if (badge) badge->SetStar(star);
    return badge;
}

void QXStarCertifyUI::addChild(engine::Ref<engine::Node> child) {
    Layer::addChild(child);
    if (child->tag() == kTagBadge) m_badge = childByTag<engine::Label>(kTagBadge);
    if (child->tag() != kTagMenu) return;
    // The button is looked up inside the menu, so it must be there already when the menu is added.
    m_button = child->childByTag<engine::Button>(kTagButton);
    if (ENGINE_CHECK(m_button)) m_button->setHandler([this](engine::Button*) { onClick(); });
}

// A call without clickMode also sets the mode back to kTellsHonour.
void QXStarCertifyUI::SetStar(int star, int clickMode) {
    m_clickMode = clickMode;
    m_star = std::clamp(star, 0, kMostStars);
    m_badge->setVisible(m_star > 0);
    m_badge->setText(Text2(kText2Stars, m_star));
}

void QXStarCertifyUI::ShowStamp() {
    if (m_star < 1) return;
    m_badge->stopActions();
    // Starts from the base scale and not the present one, so a stamp that interrupts another does
    // not grow beyond five times the base.
    m_badge->setScale(m_baseScale * kStampScale);
    m_badge->run(act::sineOut(act::scaleTo(kStampSeconds, m_baseScale)));
}

void QXStarCertifyUI::onClick() {
    QXSayDialog::SayAt(m_button, explanation(), kBubbleSize);
}

std::string QXStarCertifyUI::explanation() const {
    if (m_clickMode == kTellsBenefit) return Text2(kText2Benefit, m_star);
    // Honour is told only from 2 stars up; 0, 1 or an unknown mode gets the general text.
    if (m_clickMode != kTellsHonour || m_star <= 1) return Text2(kText2StillYoung);
    const QXPropelTaskTable* tasks = QXPropelTaskTable::getInstance();
    const PropelTaskRecord* task = tasks->getData(tasks->getNeedTaskForStar(m_star));
    return Text2(kText2Honour, task ? task->groupName : "NULL", m_star);
}
