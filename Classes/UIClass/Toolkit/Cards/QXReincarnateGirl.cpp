/*
 * Shows one entry of the shared reincarnation list, which is looked up again by index on each use,
 * so the page keeps no pointer to an entry or a card. SetCard paints the whole page and notes the
 * order it showed. ShowQXReincarnateOver later compares that order with the card's present one to
 * tell a rise from a try that left it unchanged. Between the two, a timer that runs while the page
 * is on the scene updates the cool-down text and the heart.
 */
#include "QXReincarnateGirl.h"

#include "CardLook.h"
#include "CardTables.h"
#include "GameLogicInfo.h"
#include "GrowthTables.h"
#include "LabelHelpers.h"
#include "OwnRole.h"
#include "QXMainModelUI.h"
#include "QXProgressBar.h"
#include "QXReincarnateData.h"
#include "QXReincarnateIcon.h"
#include "QXStarBar.h"
#include "Toolkit.h"

REGISTER_CLASS(QXReincarnateGirl, "QXReincarnateGirl.ccbi");

namespace {

constexpr int kTextFavour = 66;  // a girl's
constexpr int kTextGrowth = 67;  // a child's
constexpr const char* kTimerKey = "reincarnateCoolDown";
constexpr float kTimerSeconds = 1;
constexpr const char* kHeart = "Common.plist:cmTaoXin.png";
/// Cracked, once the cool-down is over: she may be tried again.
constexpr const char* kCrackedHeart = "Common.plist:cmLieTaoXin.png";
constexpr float kHeartFadeSeconds = 0.5f;
/// A child's heart stays whole a day longer than her rest, which is all that the timer shows.
constexpr int kChildHeartSeconds = 86400;
constexpr float kFull = 100;

// Four backdrops repeat along the list, since the mask keeps the two lowest bits: index 5 gives 5
// & 3 = 1, so picture 2, and index 8 starts again at picture 1.
std::string Backdrop(int index) {
    return "happyGirl.plist:gfBeiJing" + std::to_string((index & 3) + 1) + ".png";
}

QXGame::QXReincarnateData& List() {
    return QXGame::Logic().reincarnation();
}

}  // namespace

void QXReincarnateGirl::bind(engine::Binder& layout) {
    layout.member("m_pBackGround", m_pBackGround);
    layout.member("m_pHeart", m_pHeart);
    layout.member("m_pLevelBar", m_pLevelBar);
    layout.member("m_pOrder", m_pOrder);
    layout.member("m_pModel", m_pModel);
    layout.member("m_pName", m_pName);
    layout.member("m_pLevelNum", m_pLevelNum);
    layout.member("m_pLevelDesc", m_pLevelDesc);
    layout.member("m_pTimer", m_pTimer);
    layout.member("m_pStarBar", m_pStarBar);
    layout.member("m_pClickButton", m_pClickButton);
    layout.member("m_pEquipFlag", m_pEquipFlag);
    layout.handler("onClick", &QXReincarnateGirl::onClick);
}

void QXReincarnateGirl::onLoaded() {
    // Taps go to the page's own button, and swipes over her to the carousel.
    m_pModel->SetClickable(false);
}

void QXReincarnateGirl::onEnter() {
    // SetCard leaves the cool-down label alone, so its text comes from these ticks. The callback
    // holds a bare `this`, which is why onExit cancels it under the same key.
    every(kTimerKey, kTimerSeconds, [this](float) { onTimer(); });
}

void QXReincarnateGirl::onExit() {
    cancel(kTimerKey);
}

// Null for the initial index of -1 and for an index past the end, so a list that shrank under the
// page is noticed at the next call.
const reincarnate_info* QXReincarnateGirl::entry() const {
    const auto& entries = List().entries;
    return m_index >= 0 && m_index < std::ssize(entries) ? &entries[m_index] : nullptr;
}

Equipment* QXReincarnateGirl::card() const {
    const reincarnate_info* shown = entry();
    return shown ? Inventory().getDCard(shown->card_id) : nullptr;
}

// Expects an index that is in the list; both callers have checked that. A girl's value reaches 1
// with one second of rest left, a child's only when GetLeftTime gives -86399, as -86399 + 86400 =
// 1.
int QXReincarnateGirl::heartTime() const {
    const int left = List().GetLeftTime(m_index);
    return List().kind == QXGame::EReincarnateType::Child ? left + kChildHeartSeconds : left;
}

void QXReincarnateGirl::SetCard(int index) {
    m_index = index;
    Equipment* shown = card();
    setVisible(shown != nullptr);
    if (!shown) return;

    m_pBackGround->setPicture(Backdrop(index));
    m_pEquipFlag->setVisible(shown->getLocation() != 0);
    m_pOrder->SetOrder(shown->getOrderCur(), shown->getOrderMax());
    // The baseline for ShowQXReincarnateOver: without it, the next result could not be told from
    // the order already on show.
    m_shownOrder = shown->getOrderCur();

    const auto* record =
        dynamic_cast<const SlaveCardRecord*>(QXCardTable::getInstance()->getData(shown->getTemplateId()));
    if (!record) {
        m_pName->setColor(engine::kBlack);
        return;
    }
    Utility::loadCardNameByQuality(m_pName, record->quality, record->name);
    showFavour(*shown);
    m_pLevelDesc->setText(Text(record->getType() == kCardGirl ? kTextFavour : kTextGrowth));
    ShowFigureOf(*record, m_pModel);
    m_pHeart->setPicture(heartTime() < 1 ? kCrackedHeart : kHeart);
    m_pStarBar->setStar(shown->getStar());
}

// Needs a card whose record exists and whose entry is in the list, as neither is checked here.
// Both callers return early when the card or its record is missing, and a card is found only
// through its entry.
void QXReincarnateGirl::showFavour(const Equipment& shown) {
    const CardRecord* record = QXCardTable::getInstance()->getData(shown.getTemplateId());
    const uint32_t most =
        QXReincarnateProbTable::getInstance()->getMaxFavor(record->star, record->getQuality(), shown.getOrderCur());
    // With no favour to gather, or the order already at its maximum, the bar is shown full and the
    // numbers read 0/0.
    if (most > 0 && shown.getOrderCur() < shown.getOrderMax()) {
        const uint32_t favour = entry()->favour;
        // kFull is a float, so the division keeps its fraction: favour 30 of 120 gives 3000 / 120
        // = 25. Favour beyond what is needed stops at 100.
        m_pLevelBar->setProgress(std::min(kFull, favour * kFull / most));
        m_pLevelNum->setText(std::to_string(favour) + "/" + std::to_string(most));
    } else {
        m_pLevelBar->setProgress(kFull);
        m_pLevelNum->setText("0/0");
    }
}

void QXReincarnateGirl::ShowQXReincarnateOver() {
    Equipment* shown = card();
    if (!shown) return;
    const auto* record =
        dynamic_cast<const SlaveCardRecord*>(QXCardTable::getInstance()->getData(shown->getTemplateId()));
    if (!record) return;

    Utility::loadCardNameByQuality(m_pName, record->quality, record->name);
    showFavour(*shown);
    // With order 2 on show and the card now at 3, the ring spins to 3 and the heart is whole at
    // once. Storing the new order first makes a second call with no further rise take the other
    // branch.
    if (m_shownOrder < shown->getOrderCur()) {
        m_shownOrder = shown->getOrderCur();
        m_pOrder->ChangeOrder(m_shownOrder, true);
        m_pHeart->setPicture(kHeart);
    } else {
        // The picture is swapped between the fades, while the heart is invisible, so that the
        // change isn't seen as a jump.
        m_pHeart->run(act::sequence({
            act::fadeOut(kHeartFadeSeconds),
            act::call([this] { m_pHeart->setPicture(kHeart); }),
            act::fadeIn(kHeartFadeSeconds),
        }));
    }
}

void QXReincarnateGirl::onTimer() {
    if (!entry()) return;
    const int left = List().GetLeftTime(m_index);
    m_pTimer->setVisible(left > 0);
    // The text is written only while time is left; at 0 the label is already hidden.
    if (left > 0) m_pTimer->setText(Role::getTimeStr(left, true));
    if (heartTime() == 1) m_pHeart->setPicture(kCrackedHeart);
}

void QXReincarnateGirl::TurnToColor(float seconds, engine::Color color) {
    m_pBackGround->run(act::tintTo(seconds, color));
    m_pModel->TurnToColor(color, seconds);
}

void QXReincarnateGirl::SetClickable(bool clickable) {
    m_pClickButton->setEnabled(clickable);
}

void QXReincarnateGirl::SayWord(const std::string& text) {
    m_pModel->SayWord(text);
}

void QXReincarnateGirl::onClick() {
    // The delegate is a plain pointer, so whoever sets it must outlive the page or set it back to
    // null.
    if (m_delegate) m_delegate->OnModelClicked(this);
}
