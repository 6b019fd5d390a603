/*
 * Points the player at one spot with a single reused layer. ShowGuid takes the layer off its
 * scene, sets target, direction and mode, and adds it again on top; entering starts the rings and
 * either the flying hand or the bobbing arrow, and leaving stops them. Touches come to the layer
 * first as a filter: it refuses those away from the target with a message, unless it is hidden,
 * lets taps pass, or finds the target covered by a dialog. The hide flags live apart from all this
 * and change only visibility and that filter.
 */
#include "QXGuidIndex.h"

#include "Toolkit.h"

REGISTER_CLASS(QXGuidIndex, "QXGuidIndex.ccbi");

using engine::Point;

namespace {

constexpr int kTextFollowTheHand = 274;
constexpr int kTextTapHere = 275;
constexpr int kAboveEverything = 50000;

constexpr float kTargetRadius = 25;
constexpr float kBeat = 0.5f;
constexpr float kBobDistance = 5;
constexpr float kRingScale = 1.5f, kWideRingScale = 3;
constexpr uint8_t kWideRingOpacity = 25;
constexpr float kPressedHandScale = 0.68f, kLiftedHandScale = 0.72f;

/// The arrow points toward the nearest edge, so that its tip text stays on the screen.
EGuidIndexDirectionType DirectionFor(Point target) {
    // The sides are tested before the height: (90, 300) gives left although it is also high up,
    // while (240, 300) gives top and (240, 210) still gives bottom.
    constexpr float kLeftEdge = 100, kRightEdge = 380, kTopEdge = 210;
    if (target.x < kLeftEdge) return kGuidLeft;
    if (target.x > kRightEdge) return kGuidRight;
    return target.y > kTopEdge ? kGuidTop : kGuidBottom;
}

// The default stands for the bottom. ShowGuid replaces kGuidAuto with a real direction before it
// gets here.
Point UnitVector(EGuidIndexDirectionType direction) {
    switch (direction) {
        case kGuidTop: return {0, 1};
        case kGuidLeft: return {-1, 0};
        case kGuidRight: return {1, 0};
        default: return {0, -1};
    }
}

/// The hand comes from below right, unless it would then be off the screen.
float HandAngle(Point target, engine::Size hand) {
    constexpr float kFromAboveLeft = -180, kFromBelowLeft = -270;
    // The low target is tested first, so one in the bottom right corner gets -180, not -270.
    if (target.y < hand.height) return kFromAboveLeft;
    return target.x + hand.width > engine::director().designSize().width ? kFromBelowLeft : 0;
}

/// What takes touches at that point: listeners, and the buttons that a menu is touched through.
void CollectTouchedAt(const engine::Node& node, Point point, const engine::Node* except,
                      std::vector<const engine::Node*>& touched) {
    // Leaves out the whole subtree of the excepted node, not just the node.
    if (&node == except) return;
    if ((node.isTouchEnabled() || dynamic_cast<const engine::Button*>(&node)) && node.isHit(point))
        touched.push_back(&node);
    // Children are searched even when the parent was not hit, since they may lie outside its
    // bounds.
    for (const engine::Ref<engine::Node>& child : node.children()) CollectTouchedAt(*child, point, except, touched);
}

}  // namespace

QXGuidIndex* QXGuidIndex::GetSigletion() {
    return LoadForGood<QXGuidIndex>();
}

void QXGuidIndex::ShowGuid(bool show, Point target, EGuidIndexDirectionType direction, const char* tip,
                           bool passThrough) {
    QXGuidIndex* hand = GetSigletion();
    if (!hand) return;
    // Also done when the hand is to be shown again: leaving runs onExit, which ends the old
    // animations, and adding it back runs onEnter, which starts the new ones.
    hand->removeFromParent();
    if (!show) return;

    // The mode, the target and the pass-through flag must be set before the layer is added,
    // because onEnter picks its animations from them.
    hand->pointAt(target, direction == kGuidAuto ? DirectionFor(target) : direction, tip);
    hand->m_passThrough = passThrough;
    AddToScene(engine::share(hand), kAboveEverything);
}

void QXGuidIndex::ShowGuid(bool show, const engine::Node* target, EGuidIndexDirectionType direction, const char* tip,
                           bool passThrough) {
    // Hiding works with a null node too. Only the overload that takes a point has a default
    // target, so the short call below goes there and does not recurse.
    if (!show)
        ShowGuid(false);
    else if (target)
        ShowGuid(true, target->positionInWorld(), direction, tip, passThrough);
}

void QXGuidIndex::HideGuid(bool hide) {
    setHideFlag(&QXGuidIndex::m_hidden, hide);
}

void QXGuidIndex::HideGuid2(bool hide) {
    setHideFlag(&QXGuidIndex::m_hidden2, hide);
}

void QXGuidIndex::setHideFlag(bool QXGuidIndex::*flag, bool hide) {
    QXGuidIndex* hand = GetSigletion();
    if (!hand) return;
    hand->*flag = hide;
    // Both flags must be clear: after HideGuid(true), HideGuid2(true) and HideGuid(false) the hand
    // is still hidden.
    hand->setVisible(!hand->m_hidden && !hand->m_hidden2);
}

void QXGuidIndex::bind(engine::Binder& layout) {
    layout.member("m_pIndexLayer", m_pIndexLayer);
    layout.member("m_pCycleLayer", m_pCycleLayer);
    layout.member("m_pTopIndex", m_pTopIndex);
    layout.member("m_pButtomIndex", m_pButtomIndex);
    layout.member("m_pLeftIndex", m_pLeftIndex);
    layout.member("m_pRightIndex", m_pRightIndex);
    layout.member("m_pTipWord", m_pTipWord);
    layout.member("m_pIndexCycle", m_pIndexCycle);
    layout.member("m_pSubCycle", m_pSubCycle);
    layout.member("m_pHand", m_pHand);
}

void QXGuidIndex::pointAt(Point target, EGuidIndexDirectionType direction, const char* tip) {
    const Point toward = UnitVector(direction);
    // The middle of the side that the arrow points to: top gives (0.5, 1), left gives (0, 0.5). As
    // the anchor it puts that side on the target, and the rings are centred on the same spot.
    const Point edge = engine::kCentre + toward * 0.5f;
    m_restPoint = size().centre();
    // Drawn back from the target, so that the arrow pokes toward it: for top this is 5 below the
    // rest point.
    m_bobPoint = m_restPoint - toward * kBobDistance;
    m_target = target;
    m_handMode = !tip;

    setAnchor(edge);
    setPosition(target);
    m_pCycleLayer->setPosition(size().at(edge));
    m_pIndexLayer->setPosition(m_restPoint);
    m_pTopIndex->setVisible(direction == kGuidTop);
    m_pButtomIndex->setVisible(direction == kGuidBottom);
    m_pLeftIndex->setVisible(direction == kGuidLeft);
    m_pRightIndex->setVisible(direction == kGuidRight);
    m_pTipWord->setText(tip ? tip : Text2(kTextTapHere));
}

void QXGuidIndex::onEnter() {
    showRings();
    m_pHand->setVisible(m_handMode);
    m_pIndexLayer->setVisible(!m_handMode);
    if (m_handMode)
        flyHand();
    else
        bobArrow();
}

void QXGuidIndex::onExit() {
    stopEverything();
}

void QXGuidIndex::showRings() {
    m_pCycleLayer->setVisible(true);
    SetVisible({m_pIndexCycle, m_pSubCycle}, !m_passThrough);
    if (m_passThrough) return;

    m_pSubCycle->setScale(kRingScale);
    // The two steps of zero length reset the ring to scale 3 and nearly transparent; it then
    // closes in on the still ring at 1.5 while it turns opaque. Without the reset only the first
    // round would move.
    m_pIndexCycle->run(act::forever(act::sequence({
        act::scaleTo(0, kWideRingScale),
        act::fadeTo(0, kWideRingOpacity),
        act::parallel({act::scaleTo(kBeat, kRingScale), act::fadeTo(kBeat, engine::kOpaque)}),
    })));
}

void QXGuidIndex::flyHand() {
    // The hand sets out from the previous target, and the new one is stored for the next flight.
    // The first flight starts at (240, 160).
    m_pHand->setPosition(toLocal(std::exchange(m_lastPoint, m_target)));
    // Hides the rings that showRings has just turned on until the hand lands. With pass-through
    // the rings themselves are off already.
    m_pCycleLayer->setVisible(m_passThrough);

    const auto arrive = [this] {
        m_pCycleLayer->setVisible(true);
        m_pHand->run(act::forever(act::sequence({act::sineOut(act::scaleTo(kBeat, kPressedHandScale)),
                                                 act::sineIn(act::scaleTo(kBeat, kLiftedHandScale))})));
    };
    m_pHand->run(act::sequence({
        act::sineIn(act::parallel(
            {act::moveTo(kBeat, toLocal(m_target)), act::rotateTo(kBeat, HandAngle(m_target, m_pHand->size()))})),
        act::call(arrive),
    }));
}

void QXGuidIndex::bobArrow() {
    m_pIndexLayer->run(act::forever(
        act::sequence({act::sineOut(act::moveTo(kBeat, m_bobPoint)), act::sineIn(act::moveTo(kBeat, m_restPoint))})));
}

// A modal node at the target blocks it unless a control that is not modal draws over that node at
// the same point. A dialog's bare background over the target gives true; the dialog's own button
// there gives false.
bool QXGuidIndex::isTargetCovered() const {
    const engine::Scene* scene = engine::director().runningScene();
    if (!scene) return false;
    std::vector<const engine::Node*> touched;
    // The hand itself is left out, as it takes touches too.
    CollectTouchedAt(*scene, m_target, this, touched);
    return std::ranges::any_of(touched, [&](const engine::Node* blocker) {
        return blocker->isModal() && std::ranges::none_of(touched, [&](const engine::Node* control) {
                   return !control->isModal() && control->drawsOver(*blocker);
               });
    });
}

bool QXGuidIndex::onTouchBegan(const engine::Touch& touch) {
    // Compares squares to spare the root: a tap 24 away is let by (576 < 625), one exactly 25 away
    // is not. Both points are in world coordinates.
    const bool onTarget = (touch.location - m_target).lengthSquared() < kTargetRadius * kTargetRadius;
    // False lets the tap go on to what lies below. The walk through the scene comes last, so it
    // runs only for a tap that would otherwise be refused.
    if (m_hidden || m_hidden2 || m_passThrough || onTarget || isTargetCovered()) return false;
    QXErrorPopUI::showErrorPop(Text2(kTextFollowTheHand));
    return true;
}
