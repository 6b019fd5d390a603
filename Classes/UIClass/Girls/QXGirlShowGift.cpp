/*
 * Shows one carousel cell as a locked slot, an empty slot or a met girl. `setLockState`,
 * `setUnLockState` and `setData` switch between these and set the kind that the other methods go
 * by. The cell keeps only the girl's ids and looks up her record in the shared list each time, so
 * a girl who has left the list makes the updates do nothing. Light and dark are the opacity of a
 * mask over the cell, and taps are passed on to the owning screen.
 */
#include "QXGirlShowGift.h"

#include "CardTables.h"
#include "GameLogicInfo.h"
#include "LabelHelpers.h"
#include "MeetCountdown.h"
#include "MeetGirlData.h"
#include "OurRandom.h"
#include "OwnRole.h"
#include "QXDialogManager.h"
#include "QXGiftUI.h"
#include "QXProgressBar.h"
#include "QXSayDialog.h"
#include "QXStarBar.h"
#include "ShopTables.h"
#include "SpriteHelpers.h"
#include "Toolkit.h"
#include "engine/Particles.h"

REGISTER_CLASS(QXGirlShowGift);

namespace {

// Tags count within their parent only: 1 is the locked layer in the cell, the button's holder in
// that layer, and the name in the girl's layer.
enum ChildTag { kTagLocked = 1, kTagBackground = 2, kTagEmpty = 3, kTagGirl = 4, kTagMask = 5 };
enum LockedTag { kTagOpenHolder = 1, kTagPrice = 2 };
enum GirlTag { kTagName = 1, kTagPictureHolder = 2, kTagStars = 4, kTagBar = 5, kTagFlag = 6, kTagTime = 7 };
constexpr int kTagItemInHolder = 1;

constexpr int kText2DiamondPrice = 49;
constexpr uint8_t kMostSlots = 25;

constexpr uint8_t kDark = 180;
constexpr float kTintSeconds = 0.5f;
constexpr int kTicksBetweenWords = 10;

constexpr float kWordSeconds = 2;
constexpr float kWordFontSize = 10;
constexpr engine::Size kWordBubble{90, 40};
constexpr engine::Point kMouth{1.f / 6, 7.f / 24};

constexpr int kHeartsZ = 10;
constexpr float kHeartsScale = 0.45f;
constexpr engine::Point kHeartsBeside{10, 0};

uint32_t slotPrice() {
    uint32_t price = 0;
    // The slots already open choose the price, so it has to be read again after one more is
    // opened.
    QXShopTable::getInstance()->getPrice(kMetGirlSlotSale, Role::getInstance()->record().met_girl_slots, price);
    return price;
}

}  // namespace

void QXGirlShowGift::setDelegate(QXGiftUI* owner) {
    m_owner = owner;
}

void QXGirlShowGift::onLoaded() {
    if (children().empty()) return;  // its parts come from the screen's layout
    m_lockedLayer = childByTag(kTagLocked);
    m_background = childByTag<engine::Sprite>(kTagBackground);
    m_emptyLayer = childByTag(kTagEmpty);
    m_girlLayer = childByTag(kTagGirl);
    m_mask = childByTag<engine::Sprite>(kTagMask);
    // Checked before the layers are searched for their own parts below.
    if (!ENGINE_CHECK(m_lockedLayer && m_background && m_emptyLayer && m_girlLayer && m_mask)) return;

    m_lockedLayer->childByTag(kTagOpenHolder)
        ->childByTag<engine::Button>(kTagItemInHolder)
        ->setHandler([this](engine::Button*) { onUnlock(); });
    m_price = m_lockedLayer->childByTag<engine::Label>(kTagPrice);
    m_name = m_girlLayer->childByTag<engine::Label>(kTagName);
    m_picture = m_girlLayer->childByTag(kTagPictureHolder)->childByTag<engine::Button>(kTagItemInHolder);
    m_picture->setHandler([this](engine::Button*) { onShowGirlDetail(); });
    // These two pictures serve for any girl, so they are set once; `loadGirlInfo` changes only the
    // normal one.
    m_picture->setStateFrame(engine::Button::State::Pressed, Utility::CreateSpriteFrameFromName("blackimage.png"));
    m_picture->setStateFrame(engine::Button::State::Disabled, Utility::CreateSpriteFrameFromName("grayimage.png"));
    m_star = m_girlLayer->childByTag<QXStarBar>(kTagStars);
    m_bar = m_girlLayer->childByTag<QXProgressBar>(kTagBar);
    m_flag = m_girlLayer->childByTag<engine::Sprite>(kTagFlag);
    m_time = m_girlLayer->childByTag<engine::Label>(kTagTime);
    // The mask stays visible for good; its opacity alone makes the cell light or dark.
    m_mask->setVisible(true);
}

const mgirl_info* QXGirlShowGift::girl() const {
    // Null for a locked or empty slot and also for a girl no longer listed, so callers must test
    // it each time.
    return m_kind == Kind::Girl ? QXGame::Logic().metGirls().getMGirlInfoPtr(m_girlId) : nullptr;
}

void QXGirlShowGift::showOnly(engine::Node* layer) {
    for (engine::Node* each : {m_lockedLayer, m_emptyLayer, m_girlLayer}) each->setVisible(each == layer);
    m_background->setVisible(layer != m_lockedLayer);
}

void QXGirlShowGift::randomBackground() {
    // Four draws, of which the first shows the first picture too. The reincarnation pages share these grounds.
    const int number = std::max(OurRandom::getRandomAtRange(0, 3), 1);
    m_background->setFrame(
        Utility::CreateSpriteFrameFromName(Utility::Format("happyGirl.plist:gfBeiJing%d.png", number)));
}

void QXGirlShowGift::setData(const mgirl_info& record) {
    showOnly(m_girlLayer);
    randomBackground();
    // The kind becomes `Girl` only in `loadGirlInfo`. With a template that is no girl it stays
    // `None`, and `girl()` answers null.
    m_kind = Kind::None;
    m_girlId = record.girl_id;
    m_templateId = record.template_id;
    // Forgets the flag of the girl shown before, since the cell is used again for others.
    m_shownFlag = -1;
    if (const auto* card = QXCardTable::getInstance()->getAs<GirlCardRecord>(record.template_id)) loadGirlInfo(*card);
}

void QXGirlShowGift::loadGirlInfo(const GirlCardRecord& card) {
    // Set first, because the countdown and the hearts below both go through `girl()`, which needs
    // this kind.
    m_kind = Kind::Girl;
    Utility::loadCardNameByQuality(m_name, card.quality, card.name);
    m_picture->setStateFrame(engine::Button::State::Normal, Utility::CreateBodySpriteFrameFromId(card.iconId));
    m_star->setStar(card.star);
    loadMTimestamp(false);
    // The cell in the middle stands at full size and the others are smaller, so the scale tells
    // whether hearts may show.
    showHearts(scaleX() >= 1);
}

void QXGirlShowGift::setLockState() {
    m_kind = Kind::Locked;
    m_girlId = m_templateId = 0;
    showOnly(m_lockedLayer);
    m_price->setText(Text2(kText2DiamondPrice, slotPrice()));
    showHearts(false);
}

void QXGirlShowGift::setUnLockState() {
    m_kind = Kind::Open;
    m_girlId = m_templateId = 0;
    showOnly(m_emptyLayer);
    randomBackground();
    showHearts(false);
}

void QXGirlShowGift::loadMTimestamp(bool onlyIfChanged) {
    const mgirl_info* shown = girl();
    if (!shown) return;
    // A girl being adopted gets the fixed flag instead of the countdown. The seconds are capped
    // before they become an int: 4294967295 would turn into -1, but is passed as 2147483647.
    const bool adopting = shown->state == mgirl_info::kBeingAdopted;
    Utility::loadMeetCountdown(
        {.kind = adopting ? uint8_t{Utility::kFixedFlag} : uint8_t{Utility::kGirlCountdown},
         .secondsLeft = static_cast<int>(std::min<uint32_t>(uint32_t{shown->stay_seconds}, INT32_MAX)),
         .onlyIfChanged = onlyIfChanged,
         .progressBar = m_bar,
         .timeLabel = m_time,
         .flagIcon = m_flag},
        m_shownFlag);
}

void QXGirlShowGift::setMTimestamp(uint32_t seconds) {
    // The time goes into the shared record first, since `loadMTimestamp` reads it from there.
    if (mgirl_info* shown = QXGame::Logic().metGirls().getMGirlInfoPtr(girlId())) shown->stay_seconds = seconds;
    loadMTimestamp(false);
}

void QXGirlShowGift::setGiveState(uint32_t seconds) {
    mgirl_info* shown = QXGame::Logic().metGirls().getMGirlInfoPtr(girlId());
    if (!shown) return;
    shown->adoption_seconds = seconds;
    // The state must change before the two calls at the end: the hearts show only in this state,
    // and the countdown gives way to the fixed flag.
    shown->state = mgirl_info::kBeingAdopted;
    QXGame::Logic().metGirls().addGiveGift(shown->template_id);
    showHearts(true);
    loadMTimestamp(false);
}

void QXGirlShowGift::updateCountdown() {
    const mgirl_info* shown = girl();
    if (!shown) return;
    // She speaks on the ticks 10, 20, 30 and so on. Cells without a girl have returned above and
    // do not count.
    if (++m_ticks % kTicksBetweenWords == 0) saySomething();
    // While she is being adopted the flag is fixed, so there is nothing to redraw.
    if (shown->state == mgirl_info::kStaying) loadMTimestamp(true);
}

void QXGirlShowGift::saySomething() {
    if (m_kind != Kind::Girl) return;
    QXSayDialog::SayWord({.text = QXGirlScriptTable::getInstance()->getWordByType(m_templateId, EGirlWordType::Waiting),
                          .point = m_picture->position() + m_picture->size().at(kMouth),
                          .time = kWordSeconds,
                          .fontSize = kWordFontSize,
                          .size = kWordBubble,
                          .parent = m_girlLayer,
                          .direction = ESayDialogDirectionType::LeftBottom});
}

// ---- Light and dark ----

void QXGirlShowGift::setDark() {
    // A fade still running would go on changing the opacity after it is set.
    m_mask->stopActions();
    m_mask->setOpacity(kDark);
}

void QXGirlShowGift::setLight() {
    m_mask->stopActions();
    m_mask->setOpacity(0);
}

void QXGirlShowGift::tintToDark() {
    m_mask->stopActions();
    // Starts from full light even if an earlier fade was cut short, then goes to 180 of 255 in
    // half a second.
    m_mask->setOpacity(0);
    m_mask->run(act::fadeTo(kTintSeconds, kDark));
    showHearts(false);
    engine::logInfo("girl:%u tint to dark", m_girlId);
}

void QXGirlShowGift::tintToLight() {
    m_mask->stopActions();
    m_mask->setOpacity(kDark);
    m_mask->run(act::fadeTo(kTintSeconds, 0));
    // Asked for outright, since the cell is still growing here and its scale would not yet pass
    // the test in `loadGirlInfo`.
    showHearts(true);
    engine::logInfo("girl:%u tint to light", m_girlId);
}

/// Only a girl being adopted has them, and only in the middle: at full size, or growing to it.
void QXGirlShowGift::showHearts(bool running) {
    const mgirl_info* shown = girl();
    // The caller's wish is narrowed by her state, so passing true is harmless for a girl who is
    // merely staying.
    running = running && shown && shown->state == mgirl_info::kBeingAdopted;
    if (!m_hearts) {
        // The particles are made when first needed and then kept, so cells that never show an
        // adoption do without them.
        if (!running) return;
        m_hearts = m_girlLayer->add(engine::make<engine::Particles>("Effects/sweatHeart.plist"), kHeartsZ);
        m_hearts->setScale(kHeartsScale);
        m_hearts->setPosition(m_picture->position() + m_picture->size().at({1.f / 6, 1.f / 6}) + kHeartsBeside);
    }
    m_hearts->setVisible(running);
    if (running)
        m_hearts->restart();
    else
        m_hearts->stop();
}

// ---- Taps ----

void QXGirlShowGift::onUnlock() {
    // With 25 slots open the tap ends in an error message; with 24 the screen may still offer the
    // last one.
    if (Role::getInstance()->record().met_girl_slots >= kMostSlots) return ShowError(ResultCode::OpenGirlSlotFailed);
    if (QXGiftUI* owner = m_owner.get()) owner->unlock();
}

void QXGirlShowGift::onShowGirlDetail() {
    // The cell hands itself over and leaves the meaning of the tap to the screen.
    if (QXGiftUI* owner = m_owner.get()) owner->onCellTapped(*this);
}
