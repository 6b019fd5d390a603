/*
 * Draws one page for several activity types, chosen by m_type, which has to be set before onEnter.
 * House events ask the server first; the reply draws the page and starts a one-second tick that
 * follows the countdown and asks again when it runs out. The forum and the info dialog draw at
 * once from what is known and start no tick. EventOf and RequestOf turn the type into its state
 * and its command, and must agree on which type is which.
 */
#include "QXActivitySimpleUI.h"

#include "ActivityData.h"
#include "ActivityTables.h"
#include "GameInfoCenter.h"
#include "GameLogicInfo.h"
#include "InvestTables.h"
#include "NetWorker.h"
#include "QXCommonConfigTable.h"
#include "QXDropTable.h"
#include "QXInvest.h"
#include "QXLabelTTF.h"
#include "QXMicroCardUI.h"
#include "QXUserShare.h"
#include "Role.h"

REGISTER_CLASS(QXActivitySimpleUI, "QXActivitySimpleUI.ccbi");

using QXGame::Logic;

namespace {

constexpr const char* kTimer = "countdown";
constexpr int kTextForumTitle = 175;
constexpr int kTextEnds = 176;
constexpr int kTextOpens = 177;
constexpr int kTextOpensAt = 178;
constexpr int kTextSpeculationArea = 179;
constexpr int kTextSpectatingArea = 180;
constexpr int kTextNotOpen = 181;
constexpr int kTextNoForum = 308;
constexpr uint16_t kAreaBeforeOpening = 1;
/// The activity table's row 1 is the tyrant's rule, written for his hours. The speculation's own description is a
/// format for the area's event experience and its rent multiplier.
constexpr const char* kSpeculationRule =
    "炒房期间在该区有房，就能分到%d经验，还有金币从天而降！\n该区房租翻%d倍，快去抢一套！";
constexpr float kCardGap = 2;

bool IsHouseEvent(int type) {
    return type == QXGame::kTyrantActivity || type == QXGame::kGuildWarActivity;
}

/// Type 1 here stands for the speculation.
QXGame::HouseEventData& EventOf(int type) {
    QXGame::ActivityData& activity = Logic().activity();
    if (type == QXGame::kTyrantActivity) return activity.speculate;
    return activity.circusee;
}

Cmd RequestOf(int type) {
    return type == QXGame::kTyrantActivity ? Cmd::StartSpeculate : Cmd::StartCircusee;
}

}  // namespace

engine::Ref<QXActivitySimpleUI> QXActivitySimpleUI::CreateLayer(int type) {
    const auto page = LoadLayout<QXActivitySimpleUI>();
    if (page) page->m_type = type;
    return page;
}

// Has to be called before the page is entered, since onEnter reads m_forInfo to decide between
// drawing at once and sending a request.
void QXActivitySimpleUI::setForInfo(int type) {
    m_type = type;
    m_forInfo = true;
    m_pGoButton->setVisible(false);
}

void QXActivitySimpleUI::bind(engine::Binder& layout) {
    layout.member("m_pTip", m_pTip);
    layout.member("m_pTimer", m_pTimer);
    layout.member("m_pTitle", m_pTitle);
    layout.member("m_pContent", m_pContent);
    layout.member("m_pCardLayer", m_pCardLayer);
    layout.member("m_pGoButton", m_pGoButton);
    layout.member("m_pGoBBSButton", m_pGoBBSButton);
    layout.member("m_pGoGameStragy", m_pGoGameStragy);
    layout.handler("onGo", &QXActivitySimpleUI::onGo);
}

void QXActivitySimpleUI::onEnter() {
    SetVisible({m_pGoBBSButton, m_pGoGameStragy}, false);
    // These pages never reach requestState, and as the timer is started only from its reply,
    // nothing counts down on them.
    if (m_type == QXGame::kForumActivity || (IsHouseEvent(m_type) && m_forInfo)) return drawPage();
    if (!IsHouseEvent(m_type)) return engine::logAssertion();
    m_pGoButton->stopActions();
    NextFrame(m_pGoButton, [this] { requestState(true); });
}

void QXActivitySimpleUI::onExit() {
    cancel(kTimer);
    // Cleared along with the timer; otherwise the first reply after a new entry would take the
    // tick for running and not start it.
    m_ticking = false;
}

void QXActivitySimpleUI::requestState(bool withSpinner) {
    const bool sent = AwaitReply(
        NetWorker::SendSingleRequestCMD(RequestOf(m_type)), this,
        [this](int result) {
            // Cleared on failure too, so that onTick is free to ask again.
            m_pending = false;
            if (result != ResultCode::Success) return;
            drawPage();
            // The first successful reply starts the timer; later ones find m_ticking set and only
            // redraw.
            if (std::exchange(m_ticking, true)) return;
            every(kTimer, 1, [this](float) { onTick(); });
        },
        withSpinner);
    // False when the request couldn't be sent, which is how onTick learns that it must try again.
    m_pending = sent;
}

void QXActivitySimpleUI::drawPage() {
    const ActivityRecord* activity = QXActivityTable::getInstance()->getData(m_type);
    if (!activity) return engine::logAssertion();
    if (m_type == QXGame::kForumActivity) {
        // Nothing counts down to the forum.
        m_pGoBBSButton->setVisible(true);
        SetVisible({m_pTip, m_pTimer}, false);
        m_pTitle->setString(Text2(kTextForumTitle));
        m_pContent->setString(activity->description);
        return;
    }

    QXGame::HouseEventData& event = EventOf(m_type);
    // Remembers which state is on the page; onTick redraws only when the event's counter differs
    // from this.
    m_seenCounter = event.changeCounter;
    const bool speculation = m_type == QXGame::kTyrantActivity;
    const QXCommonConfigTable& settings = *QXCommonConfigTable::getInstance();
    const InvestAreaRecord* area = nullptr;
    // Area 0 means that no event is open. The title then gives the configured hour and minute, and
    // area 1 stands in so that the rewards can still be described.
    if (event.areaId == 0) {
        m_pTip->setText(Text2(kTextOpens));
        const uint32_t hour = settings.getDValue(speculation ? Setting::SpeculationHour : Setting::CircuseeHour);
        const uint32_t minute = settings.getDValue(speculation ? Setting::SpeculationMinute : Setting::CircuseeMinute);
        m_pTitle->setString(Text2(kTextOpensAt, hour, minute));
        area = QXInvestAreaTable::getInstance()->getData(kAreaBeforeOpening);
    } else {
        m_pTip->setText(Text2(kTextEnds));
        area = QXInvestAreaTable::getInstance()->getData(static_cast<uint16_t>(event.areaId));
        if (area)
            m_pTitle->setString(
                Text2(speculation ? kTextSpeculationArea : kTextSpectatingArea, area->name, area->participantLimit));
    }
    // Taking the new value here as well keeps a state that arrives with 0 seconds from looking
    // like a countdown that has just run out.
    m_lastSeconds = event.countdown.Left();
    m_pTimer->setText(Role::getTimeStr(m_lastSeconds, true));
    // Without an area row the tip and the timer are still right, but the content and the cards
    // stay as they were.
    if (!area) return;
    // The description is a format; one that fits nothing is never shown open.
    const auto text = speculation ? Utility::TryFormat(kSpeculationRule, area->rewards[1], area->speculationFactor)
                                  : Utility::TryFormat(activity->description, area->rewards[1], area->rewards[0] / 2,
                                                       area->rewards[0]);
    m_pContent->setString(text.value_or(std::string()));
    if (!speculation) showDrops(area->dropRule);
}

void QXActivitySimpleUI::showDrops(uint32_t dropRule) {
    // Redraws with the same rule keep the cards they have. The field starts at 0, so rule 0 on a
    // fresh page builds nothing.
    if (dropRule == m_shownDropRule) return;
    // Stored before the lookup: a rule missing from the table clears the cards once and isn't
    // looked up again at each redraw.
    m_shownDropRule = dropRule;
    m_pCardLayer->removeChildren();
    const QXDropTableRule* rule = QXDropTable::getInstance()->getData(dropRule);
    if (!rule) return;
    std::vector<uint32_t> cards;
    rule->getDropCardIds(cards);
    float x = kCardGap;
    for (const uint32_t card : cards) {
        const auto face = QXMicroCardUI::CreateCard(card);
        if (!face) continue;
        face->setAnchor({0, 0.5f});
        face->setPosition({x, m_pCardLayer->size().height / 2});
        face->SetDelegate(this);
        // Each card moves the next by its own width plus the gap: with cards 40 wide, they start
        // at 2, 44 and 86. A card that couldn't be made is skipped and leaves no hole.
        x += face->size().width + kCardGap;
        m_pCardLayer->add(face);
    }
}

void QXActivitySimpleUI::onTick() {
    QXGame::HouseEventData& event = EventOf(m_type);
    // drawPage has set m_lastSeconds to the new state's value, so the check below sees no drop to
    // 0 after a redraw.
    if (event.changeCounter != m_seenCounter) {
        drawPage();
    } else {
        event.updateTime();
        m_pTimer->setText(Role::getTimeStr(event.countdown.Left(), true));
    }
    // Only a countdown that ran out asks again: a state that holds 0 itself would ask every second. A request that
    // could not be sent is tried again at the next tick.
    const uint32_t seconds = event.countdown.Left();
    if (m_lastSeconds != 0 && seconds == 0) m_askAgain = true;
    m_lastSeconds = seconds;
    // Going from 1 second to 0 sets m_askAgain. While a request is pending the wish waits; once
    // one is sent m_pending is true and the wish is cleared, and after a failed send it stays for
    // the next tick.
    if (m_askAgain && !m_pending) {
        requestState(true);
        m_askAgain = !m_pending;
    }
}

void QXActivitySimpleUI::onGo() {
    // Checked here too, since setForInfo hides only m_pGoButton and drawPage still shows the
    // forum's button.
    if (m_forInfo) return;
    if (IsHouseEvent(m_type)) {
        const uint32_t area = EventOf(m_type).areaId;
        if (area == 0) return QXErrorPopUI::showErrorPop(Text2(kTextNotOpen));
        QXInvest::ShowEnterArea(static_cast<int>(area));
        return;
    }
    const std::string& address = QXGame::Center().platform.webPageUrl;
    if (address.empty()) return QXErrorPopUI::showErrorPop(Text2(kTextNoForum));
    QXUserShare::GetSigleton().OpenWebURL(address);
}
