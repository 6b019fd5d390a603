/*
 * Fills one place with an offered girl and plays her meeting. `setData` fills in the girl and
 * `setDefault` puts her body back; `setBeConnected` then hides the captions and moves the body to
 * the middle, and its last action starts the blossoms and her words. `setUnBeConnected` ends this
 * at any moment and hides the place, with body position and scale left for the next `setDefault`
 * to restore.
 */
#include "QXGirlShow.h"

#include "CardTables.h"
#include "QXDialogManager.h"
#include "QXStarBar.h"
#include "Toolkit.h"

REGISTER_CLASS(QXGirlShow);

using Direction = ESayDialogDirectionType;

namespace {

enum ChildTag { kTagPrice = 3, kTagMeetItem = 4, kTagStars = 5, kTagPlate = 6 };

constexpr float kStepOutSeconds = 0.5f;
constexpr float kStepOutScale = 1.2f;
constexpr float kBlossomsAboveHead = 10;
constexpr int kBlossomsZ = 10;

const GirlCardRecord* girlRecord(uint32_t templateId) {
    return QXCardTable::getInstance()->getAs<GirlCardRecord>(templateId);
}

}  // namespace

void QXGirlShow::onLoaded() {
    if (!findParts(kTagStars, [this](engine::Button*) { onShowDetail(); })) return;
    // The meeting moves the body away from here, and `setDefault` needs the point to bring it
    // back.
    m_restingPoint = m_body->position();
    m_price = childByTag<engine::Label>(kTagPrice);
    m_plate = childByTag(kTagPlate);
    m_meetItem = itemOf(kTagMeetItem);
    // The callback is looked up at the tap, so the owner may set `onConnectGirl` after loading.
    m_meetItem->setHandler([this](engine::Button*) { onConnectGirl(); });

    m_blossoms = add(engine::make<engine::Particles>("Effects/sanhua.plist"), kBlossomsZ);
    m_blossoms->stop();
    m_blossoms->setVisible(false);
}

uint32_t QXGirlShow::getMeetPrice() const {
    const GirlCardRecord* girl = girlRecord(m_iTemplateId);
    return girl ? girl->meetPrice : 0;
}

bool QXGirlShow::setData(const mgirl_info& offered) {
    const GirlCardRecord* girl = girlRecord(offered.template_id);
    if (!girl) return false;
    m_girlInfo = offered;
    m_iGirlId = offered.girl_id;
    showGirl(*girl, girl->star);
    m_price->setText(std::to_string(girl->meetPrice));
    return true;
}

void QXGirlShow::setDefault() {
    setVisible(true);
    m_body->setPosition(m_restingPoint);
    m_body->setScale(1);
}

void QXGirlShow::showCaptions(bool shown) {
    SetVisible({m_meetItem, m_price, m_plate, m_starBar, m_name}, shown);
}

void QXGirlShow::setBeConnected() {
    showCaptions(false);
    // The way is measured from her node but travelled by her body. With a middle at x 480 and her
    // node at 200, the body moves 280 to the right.
    const float toMiddle = engine::director().designSize().centre().x - position().x;
    m_body->run(act::sequence(
        {act::parallel({act::moveBy(kStepOutSeconds, {toMiddle, 0}), act::scaleTo(kStepOutSeconds, kStepOutScale)}),
         act::call([this] { onAfterGirlPop(); })}));
}

void QXGirlShow::onAfterGirlPop() {
    // Read only now, when the body has arrived, so the blossoms start above where she stands. A
    // body 300 high puts them 160 above its position.
    m_blossoms->setPosition(m_body->position() + engine::Point{0, m_body->size().height / 2 + kBlossomsAboveHead});
    m_blossoms->setVisible(true);
    m_blossoms->restart();
    saySomething(EGirlWordType::Met, Direction::LeftBottom);
}

void QXGirlShow::setUnBeConnected() {
    // This also drops the queued call of `onAfterGirlPop`, which would otherwise start the
    // blossoms on an emptied place.
    m_body->stopActions();  // the meeting may be skipped while she is still on her way
    m_blossoms->stop();
    SetVisible({m_blossoms, this}, false);
    showCaptions(true);
    m_girlInfo = {};
}

void QXGirlShow::saySomething(EGirlWordType occasion, Direction direction) {
    say(occasion, direction, kSmallBubble);
}

void QXGirlShow::updateTimer(int index) {
    // The last place lies at the right edge, so its bubble takes the opposite direction.
    const bool atRightEdge = index == pgirl_list::kMostGirls - 1;
    if (isVisible()) saySomething(EGirlWordType::Offered, atRightEdge ? Direction::RightBottom : Direction::LeftBottom);
}

void QXGirlShow::onShowDetail() {
    const GirlCardRecord* girl = girlRecord(m_iTemplateId);
    if (!girl) return;
    // Each tap builds the card anew from the offered attributes, which destroys the one shown
    // before.
    m_detailCard.emplace(0, 0, *girl, rep_glm_info{m_girlInfo.attributes});
    QXDialogManager::GetSingletion().ShowCardDialog(&*m_detailCard);
}
