/*
 * Lengthens a met girl's stay by gifts or by diamonds. Selecting a girl copies her record into
 * m_girl; gift taps and the countdown change that copy, so a choice previews her new stay without
 * touching the filed one. A request that went out leaves her id in m_pacifiedGirl or m_keptGirl,
 * and runPacify or runMGirlOpt takes it back and applies the server's value if she is still
 * selected. printError clears both ids.
 */
#include "QXPacifyGirlUI.h"

#include <map>

#include "CardTables.h"
#include "Equipment.h"
#include "GameLogicInfo.h"
#include "MeetCountdown.h"
#include "MeetGirlData.h"
#include "MetGirlStay.h"
#include "NetGirls.h"
#include "OwnRole.h"
#include "QXDynamicCardUI.h"
#include "QXIconCardUI.h"
#include "QXMicroCardUI.h"
#include "QXProgressBar.h"
#include "QXShopData.h"
#include "Toolkit.h"

REGISTER_CLASS(QXPacifyGirlUI, "QXPacifyGirlUI.ccbi");

using QXGame::Logic;

namespace {

constexpr const char* kCountdownTimer = "meetCountdown";
constexpr int kGirlPitch = 48;
constexpr int kGiftPitch = 58;
constexpr int kGiftRows = 2;

std::vector<mgirl_info>& metGirls() {
    return Logic().metGirls().metGirls;
}

}  // namespace

engine::Ref<engine::Scene> QXPacifyGirlUI::scene(int index) {
    const auto screen = LoadLayout<QXPacifyGirlUI>();
    if (!screen) return nullptr;
    // Not checked here: loadGirlList brings it into the range of the list when the screen is
    // entered.
    screen->m_selectedIndex = index;
    return engine::Scene::with(screen);
}

void QXPacifyGirlUI::bind(engine::Binder& layout) {
    layout.member("m_pCardUI", m_pCardUI);
    layout.member("m_pGirlTable", m_pGirlTable);
    layout.member("m_pGiftTable", m_pGiftTable);
    layout.member("m_processBarMeetCountdown", m_processBarMeetCountdown);
    layout.member("m_labelMeetCountdown", m_labelMeetCountdown);
    layout.member("m_spriteFlagIcon", m_spriteFlagIcon);
    layout.member("m_lableKeepPrice", m_lableKeepPrice);
    layout.handler("onButtonCloseClick", &QXPacifyGirlUI::onButtonCloseClick);
    layout.handler("onButtonKeepClick", &QXPacifyGirlUI::onButtonKeepClick);
    layout.handler("onButtonPacifyClick", &QXPacifyGirlUI::onButtonPacifyClick);
}

void QXPacifyGirlUI::onEnter() {
    QXGame::UI().pacify = this;
    loadGirlList();
    every(kCountdownTimer, 1, [this](float) { onUpdateMeetCountdown(); });
    // The price of a longer stay rises with the day's purchases, which the server forgets at midnight.
    m_dayTurn.Start(this, [this] { m_lableKeepPrice->setText(std::to_string(KeepLongerPrice())); });
}

void QXPacifyGirlUI::onExit() {
    // Cleared only if it still points here, so that another such screen entered in the meantime
    // keeps its own entry.
    if (QXGame::UI().pacify == this) QXGame::UI().pacify = nullptr;
    cancel(kCountdownTimer);
}

void QXPacifyGirlUI::onButtonCloseClick() {
    engine::director().popScene();
}

// ---- The girls ----

void QXPacifyGirlUI::loadGirlList() {
    const std::vector<mgirl_info>& girls = metGirls();
    std::vector<uint32_t> templates;
    for (const mgirl_info& girl : girls) templates.push_back(uint32_t{girl.template_id});
    // The cell maker works on its own copy of the ids, so cells made later still match the count
    // given here when the met-girl list has changed.
    m_pGirlTable->Show(
        templates.size(), {.pitch = kGirlPitch},
        [templates](int entry) {
            const auto cell = QXIconCardUI::CreateCard(templates[entry]);
            if (cell) cell->SetClickable(false);
            return engine::Ref<QXTableCellView>(cell);
        },
        [this](int entry) { onGirlTapped(entry); });
    if (girls.empty()) {
        // An id of 0 stands for no girl, and the gift taps and both buttons do nothing then.
        m_girl = {};
        m_giftList.clear();
        m_chosen.clear();
        m_pGiftTable->Show(0, {.pitch = kGiftPitch, .perLine = kGiftRows, .topDown = false},
                           [](int) { return nullptr; });
        return;
    }
    // An index of 5 with two girls selects entry 1. The empty list has to be dealt with before, as
    // the upper bound would be -1.
    onGirlTapped(std::clamp(m_selectedIndex, 0, static_cast<int>(girls.size()) - 1));
}

void QXPacifyGirlUI::onGirlTapped(int index) {
    // The old cell is unmarked while m_selectedIndex still names it. A cell may be null, so both
    // lookups are tested.
    if (QXTableCellView* previous = m_pGirlTable->CellOfEntry(m_selectedIndex)) previous->SetSelected(false);
    if (index < 0 || index >= static_cast<int>(metGirls().size())) return;
    if (QXTableCellView* cell = m_pGirlTable->CellOfEntry(index)) cell->SetSelected(true);
    m_selectedIndex = index;
    loadSceneData(index);
}

// The index has to lie within the list; onGirlTapped checks it. Without a card record the previous
// girl stays in m_girl.
void QXPacifyGirlUI::loadSceneData(int index) {
    const mgirl_info& girl = metGirls()[index];
    const CardRecord* card = QXCardTable::getInstance()->getData(girl.template_id);
    if (!ENGINE_CHECK(card)) return;
    m_girl = girl;
    const Equipment shown(0, 0, *card, girl.attributes);
    m_pCardUI->SetCard(&shown);
    loadGiftList();
    loadMTimestamp(false);
    m_lableKeepPrice->setText(std::to_string(KeepLongerPrice()));
}

// ---- The gifts ----

void QXPacifyGirlUI::loadGiftList() {
    // The choices are places in m_giftList, so they lose their meaning when that list is replaced.
    m_chosen.clear();
    m_giftList = Inventory().getAllGiftExceptNeed(m_girl.template_id);
    m_pGiftTable->Show(
        m_giftList.size(), {.pitch = kGiftPitch, .perLine = kGiftRows, .topDown = false},
        [gifts = m_giftList](int entry) {
            const auto cell = QXMicroCardUI::CreateCard(gifts[entry]);
            if (cell) cell->SetClickable(false);
            return engine::Ref<QXTableCellView>(cell);
        },
        [this](int entry) { onGiftTapped(entry); });
}

uint32_t QXPacifyGirlUI::giftSeconds(int index) const {
    const auto* gift = QXCardTable::getInstance()->getAs<GiftCardRecord>(m_giftList[index]);
    // An entry without a gift record adds no time to the preview.
    return gift ? gift->staySeconds : 0;
}

void QXPacifyGirlUI::onGiftTapped(int index) {
    if (index < 0 || index >= static_cast<int>(m_giftList.size()) || m_girl.girl_id == 0) return;
    const uint32_t seconds = giftSeconds(index);
    QXTableCellView* cell = m_pGiftTable->CellOfEntry(index);
    if (const auto chosen = std::ranges::find(m_chosen, index); chosen != m_chosen.end()) {
        if (cell) cell->SetSelected(false);
        m_chosen.erase(chosen);
        // The countdown runs on during the choice: a stay of 10 with a gift of 300 shows 310, and
        // after 20 seconds 290. Taking the gift back then gives 0, where a plain subtraction would
        // wrap round to a huge number.
        m_girl.stay_seconds = m_girl.stay_seconds > seconds ? m_girl.stay_seconds - seconds : 0;
    } else {
        if (cell) cell->SetSelected(true);
        m_chosen.push_back(index);
        m_girl.stay_seconds += seconds;
    }
    loadMTimestamp(true);
}

void QXPacifyGirlUI::loadMTimestamp(bool onlyIfChanged) {
    Utility::loadMeetCountdown({.kind = m_girl.state == mgirl_info::kBeingAdopted ? uint8_t{Utility::kFixedFlag}
                                                                                  : uint8_t{Utility::kGirlCountdown},
                                .secondsLeft = static_cast<int>(std::min<uint32_t>(+m_girl.stay_seconds, INT32_MAX)),
                                .onlyIfChanged = onlyIfChanged,
                                .progressBar = m_processBarMeetCountdown,
                                .timeLabel = m_labelMeetCountdown,
                                .flagIcon = m_spriteFlagIcon},
                               m_shownFlag);
}

void QXPacifyGirlUI::onUpdateMeetCountdown() {
    QXGame::MeetGirlData& girls = Logic().metGirls();
    if (girls.metGirls.empty()) return;
    girls.updateTimeStamp();
    if (girls.getExpireNum() > 0) {
        Utility::popupExpireMGirl();
        m_selectedIndex = 0;
        // The list is read anew because places may have shifted. The return skips the step below,
        // which would take another second off the fresh copy.
        return loadGirlList();
    }
    // A stay of 0 must not be counted down, as it would wrap round, and one above the longest
    // timed stay does not run out by seconds.
    const bool timed = m_girl.stay_seconds != 0 && m_girl.stay_seconds <= mgirl_info::kLongestTimedStay;
    if (m_girl.state == mgirl_info::kStaying && timed) --m_girl.stay_seconds;
    loadMTimestamp(true);
}

// ---- Sending ----

void QXPacifyGirlUI::onButtonPacifyClick() {
    if (m_chosen.empty() || m_girl.girl_id == 0) return;
    std::map<uint32_t, uint32_t> counts;
    // Equal gifts are separate entries in the list but one line in the request: entries A, A and B
    // become A with 2 and B with 1.
    for (const int index : m_chosen) ++counts[m_giftList[index]];
    pacify_mgirl request{.girl_id = m_girl.girl_id};
    for (const auto& [gift, count] : counts) request.gifts.push_back({gift, count});
    if (!AwaitReply(NetGirls::RequestPacifyGift(request))) return;
    // Noted only after the request went out, so that a refused one leaves no id behind for a later
    // answer.
    m_pacifiedGirl = m_girl.girl_id;
}

void QXPacifyGirlUI::runPacify(const opt_mgirl_res& answer) {
    // Cleared whatever the answer says. If another girl has been selected since, her stay is left
    // alone, because the value belongs to the first.
    const uint32_t girlId = std::exchange(m_pacifiedGirl, 0);
    if (answer.operation != kPacifyGirl || girlId == 0) return;
    // The answer's handler has used up the gifts and filed her new stay.
    if (m_girl.girl_id == girlId) m_girl.stay_seconds = answer.value;
    loadMTimestamp(false);
    // Also drops the choices, whose places no longer fit once gifts are used up.
    loadGiftList();
}

void QXPacifyGirlUI::onButtonKeepClick() {
    // One purchase at a time: a set m_keptGirl means that an answer is still due. A due day turn
    // stops it as well, since the count behind the shown price is about to start afresh.
    if (m_girl.girl_id == 0 || m_keptGirl != 0 || m_dayTurn.Due()) return;
    if (StaysForGood(m_girl)) return;
    const uint32_t price = KeepLongerPrice();
    if (!Player().checkDiamond(price, false)) return ShowError(ResultCode::NotEnoughDiamonds);
    if (AwaitReply(NetGirls::RequestMeetGirlOpt({kKeepGirlLonger, m_girl.girl_id}))) m_keptGirl = m_girl.girl_id;
}

void QXPacifyGirlUI::runMGirlOpt(const opt_mgirl_res& answer) {
    const uint32_t girlId = std::exchange(m_keptGirl, 0);
    if (answer.operation != kKeepGirlLonger || girlId == 0) return;
    // The answer's handler has filed the diamonds, the price's count and her new stay.
    if (m_girl.girl_id == girlId) m_girl.stay_seconds = answer.value;
    // Read again because this purchase has raised the count that the price depends on.
    m_lableKeepPrice->setText(std::to_string(KeepLongerPrice()));
    loadMTimestamp(false);
}

void QXPacifyGirlUI::printError(int code) {
    // The code does not tell which request failed, so both ids go. A leftover m_keptGirl would
    // keep the button for a longer stay blocked.
    m_pacifiedGirl = m_keptGirl = 0;
    ShowError(code);
}
