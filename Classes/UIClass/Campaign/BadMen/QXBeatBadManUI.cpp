/*
 * Runs the ladder of bad men: it lists them, keeps one row selected and sends fights and sweeps
 * for it. A fight goes from onVisit through the helper list to onHelperListSelect; if granted, it
 * sets m_fightOverPending, and the next onEnter runs the aftermath instead of asking for the
 * stars. ShowFightOver books stars and progress and drops the box if there are cards, and
 * onRewardShowFinished ends the chain with at most one follow-up. The ladder and the fight's
 * result live in shared game data, while the scene keeps the row, the flags and the helper to
 * befriend.
 */
#include "QXBeatBadManUI.h"

#include "BeatBadManData.h"
#include "GameInfoCenter.h"
#include "GameLogicInfo.h"
#include "NetCampaign.h"
#include "NetSocial.h"
#include "OwnRole.h"
#include "QXBadGayCell.h"
#include "QXBeatHelpListUI.h"
#include "QXBeatManInfo.h"
#include "QXDialogManager.h"
#include "QXDropBoxUI.h"
#include "QXFightScene.h"
#include "QXFlyTextUI.h"
#include "QXGameGuider.h"
#include "QXGuidDialog.h"
#include "QXGuidIndex.h"
#include "QXGuidTaskRewardDialog.h"
#include "QXOneValuePannel.h"
#include "QXPropUseDialog.h"
#include "QXStarRewardDialog.h"
#include "QXUserAnalytics.h"
#include "RewardSlots.h"
#include "SocialRecords.h"
#include "SpriteHelpers.h"
#include "Toolkit.h"

REGISTER_CLASS(QXBeatBadManUI, "QXBeatBadManUI.ccbi");

using namespace QXGame;

namespace {

constexpr const char* kPage = "BeatBad";

constexpr int kTextNotOpenYet = 311;
constexpr int kTextFriendAdded = 94;
constexpr int kTextAskFriendship = 320;
constexpr int kTagAskFriendship = 825;

constexpr int kLadderPitch = 135;
constexpr uint8_t kOneSweep = 1, kTenSweeps = 10;
constexpr float kCaptionRise = 5;

/// The drop box falls from above the screen onto the ladder.
constexpr engine::Point kBoxFrom{240, 330}, kBoxTo{240, 100};
constexpr float kBoxFallSeconds = 0.5f;

/// The guide mission of the first ten bad men, and where its hand points when they are beaten: the close button.
constexpr uint32_t kTenBadMenMission = 12;
constexpr uint16_t kBadMenOfTheMission = 10;
constexpr engine::Point kCloseButton{458, 297};
constexpr uint32_t kScriptMissionDone = 45;

// Kept outside the scene because showDialog has to ask it before there is one. onExit reports to
// it, and CleanSceneRef resets it.
OpenCounter openCounter;

BeatBadManData& Ladder() {
    return Logic().badMan();
}

uint16_t Progress() {
    return Player().record().bad_man_progress;
}

}  // namespace

void QXBeatBadManUI::showDialog() {
    openCounter.OpenOnce([] { return PushScene(LoadScene<QXBeatBadManUI>()); });
}

void QXBeatBadManUI::CleanSceneRef() {
    openCounter.Reset();
}

void QXBeatBadManUI::bind(engine::Binder& layout) {
    layout.members("m_pTypeButton", m_pTypeButtons);
    layout.members("m_pTypeText", m_pTypeTexts);
    layout.member("m_pVisitButton1", m_pVisitButton1);
    layout.member("m_pVisitButton2", m_pVisitButton2);
    layout.member("m_pVisitButton3", m_pVisitButton3);
    layout.member("m_pVisitButton4", m_pVisitButton4);
    layout.member("m_pCardTable", m_pCardTable);
    layout.member("m_pEnergyPannel", m_pEnergyPannel);
    layout.member("m_pDropBox", m_pDropBox);
    layout.handler("onClose", &QXBeatBadManUI::onClose);
    layout.handler("onVisit", &QXBeatBadManUI::onVisit);
    layout.handler("onTypeSelect", &QXBeatBadManUI::onTypeSelect);
}

void QXBeatBadManUI::onLoaded() {
    // The resting height of both captions, read before a tab is drawn as selected.
    // _setButtonSelected adds the rise to this value and not to the present height, so captions do
    // not creep upwards.
    m_captionY = m_pTypeTexts.front()->position().y;
}

void QXBeatBadManUI::onEnter() {
    m_pEnergyPannel->SetType(EOneValuePannelType::Energy);
    m_pEnergyPannel->FollowRole();
    QXUserAnalytics::GetSigleton().StartPage(kPage);
    // The box's fall ends in a call to ShowDropOver, so a fall left over from before must be
    // stopped or it would open the box again.
    m_pDropBox->stopActions();
    m_pDropBox->SetOpen(false);
    m_pDropBox->setVisible(false);
    if (m_fightOverPending) return NextFrame(this, [this] { ShowFightOver(); });
    NextFrame(this, [this] {
        const auto showLadder = [this](int result) {
            // If tab 0 is chosen already, SetSelectedType returns at once, and the list and its
            // selected row stay as they are.
            if (result == ResultCode::Success) SetSelectedType(0);
        };
        // Unconnected, the stars are those known already.
        if (!AwaitReply(NetCampaign::RequestPassStar(kBadManVictory), this, showLadder)) showLadder({});
    });
}

void QXBeatBadManUI::onExit() {
    QXUserAnalytics::GetSigleton().EndPage(kPage);
    openCounter.Leave();
}

void QXBeatBadManUI::onClose() {
    engine::director().popScene();
}

void QXBeatBadManUI::onTypeSelect(engine::Button* tab) {
    // Tags count from 1: tag 1 is type 0, the only one open, and tag 2 gives type 1 and the
    // message.
    const int type = tab->tag() - 1;
    if (type > 0) return QXErrorPopUI::showErrorPop(Text2(kTextNotOpenYet));
    SetSelectedType(type);
}

void QXBeatBadManUI::onVisit(engine::Button* button) {
    const auto& ladder = Ladder().badMen;
    // m_busy lasts from the fall of the box to the end of the reward show, so no fight or sweep
    // starts beneath it. The bounds check also serves sweep, which reads the ladder without one.
    if (m_busy || m_selectedRow == kNoRow || m_selectedRow >= static_cast<int>(ladder.size())) return;
    const uint32_t badManId = ladder[m_selectedRow];
    if (button == m_pVisitButton1) QXBeatHelpListUI::showDialog(this);
    if (button == m_pVisitButton2) QXBeatManInfo::showDialog(badManId);
    if (button == m_pVisitButton3) sweep(kOneSweep);
    if (button == m_pVisitButton4) sweep(kTenSweeps);
}

void QXBeatBadManUI::sweep(uint8_t count) {
    const uint32_t badManId = Ladder().badMen[m_selectedRow];
    AwaitReply(NetCampaign::RequestBeatClean(static_cast<uint16_t>(badManId), count), this,
               [this](int result) { OnWaitingEnd(kTaskRewardSweep, result); });
}

void QXBeatBadManUI::onHelperListSelect(int index) {
    if (index < 0 || m_selectedRow == kNoRow) return;
    // The last fight's record must not pass for this one if this one's never comes.
    Logic().fight().buildFailed = true;
    const std::vector<helper_info>& helpers = Ladder().helpers;
    // Copied before the request, so the lines below do not depend on the shared list. An index
    // past its end is no error: it gives an empty helper and is still passed on.
    const helper_info chosen = static_cast<size_t>(index) < helpers.size() ? helpers[index] : helper_info{};
    if (!Ladder().RequestBeatMan(m_selectedRow, index)) return;
    // RequestBeatMan has sent the fight by now, so only the mark of a sent request is handed over
    // to wait on.
    AwaitReply(kRequestSent, this, [this](int result) {
        if (result == ResultCode::NotEnoughEnergy) QXPropUseDialog::ShowDialog(EUseOrBuyType::Energy, this);
        if (result != ResultCode::Success) return;
        QXFightScene::ShowFight(true);
        m_fightOverPending = true;
    });
    // 0 means there is nobody to ask, as with a helper who is a friend already. Otherwise the id
    // and the name wait here for askFriendship at the end of the aftermath.
    m_friendToBe = chosen.is_friend ? 0 : chosen.role_id;
    m_friendToBeName = chosen.is_friend ? std::string() : chosen.name.str();
}

void QXBeatBadManUI::OnWaitingEnd(int waitId, int result) {
    if (result == ResultCode::NotEnoughEnergy) QXPropUseDialog::ShowDialog(EUseOrBuyType::Energy, this);
    if (result != ResultCode::Success) return;
    // The same number marks the reply and tells the dialog which reward to show.
    if (waitId == kTaskRewardSweep) {
        QXGuidTaskRewardDialog::ShowDialog(nullptr, kTaskRewardSweep);
        // The answer's handler has used up the sweep items.
        m_pEnergyPannel->ShowValueSub(static_cast<int>(Player().getEnergy()));
    }
}

void QXBeatBadManUI::onSaleDailogEnd(int result) {
    if (result == kSaleDone) m_pEnergyPannel->ShowValueSub(static_cast<int>(Player().getEnergy()));
}

void QXBeatBadManUI::onYesNoChoose(bool yes, int tag) {
    if (!yes || tag != kTagAskFriendship || m_friendToBe == 0) return;
    const relation_opt_req request{relation_opt_req::kAdd, kRelationFriend, m_friendToBe};
    // The name is copied into the callback, so the message names the person who was asked even if
    // another fight has replaced m_friendToBeName by then.
    AwaitReply(NetSocial::RequestOptFriends(request), this, [name = m_friendToBeName](int result) {
        if (result == ResultCode::Success) QXErrorPopUI::showPop(Text2(kTextFriendAdded, name), EPopMsgType::Success);
    });
    // Cleared without waiting for the answer, so a request that fails is not offered a second
    // time.
    m_friendToBe = 0;
}

// ---- The ladder ----

void QXBeatBadManUI::SetSelectedType(int type) {
    if (type == m_selectedType) return;
    // The old row must be unmarked while m_selectedRow still points to it and the list has not
    // been rebuilt.
    if (auto* row = m_pCardTable->CellOfEntry(m_selectedRow)) row->SetSelected(false);
    m_selectedRow = kNoRow;
    m_selectedType = std::max(type, 0);
    Ladder().ReloadBadMan();
    _updateSelectType();
}

void QXBeatBadManUI::UpdateSelectedInfo() {
    // Setting the type to none for a moment gets past the early return in SetSelectedType, so the
    // same tab is loaded again. The row is not kept; _updateSelectType chooses anew.
    const int type = std::exchange(m_selectedType, kNoType);
    SetSelectedType(type);
}

void QXBeatBadManUI::loadData() {
    m_selectedRow = kNoRow;
    // The row maker captures this copy, so a row made after the shared ladder has been reloaded
    // still gets its id from the list it belongs to.
    const std::vector<uint32_t> ladder = Ladder().badMen;
    m_pCardTable->Show(
        ladder.size(), {.pitch = kLadderPitch}, [ladder](int entry) { return QXBadGayCell::CreateCard(ladder[entry]); },
        [this](int entry) { selectRow(entry); });
}

/// The bad man to fight next is chosen: the one before the locked last, or the last if he is open.
void QXBeatBadManUI::_updateSelectType() {
    loadData();
    const auto& ladder = Ladder().badMen;
    if (!ladder.empty()) {
        const int last = static_cast<int>(ladder.size()) - 1;
        m_pCardTable->ScrollToEntry(last, false);
        // With ids 1 to 6 and progress 5, ladder[4] is 5, the one to beat next, so row 4 is chosen
        // and not the locked row 5. At progress 6 the two differ and the last row is taken.
        const bool lastLocked = ladder.size() >= 2 && ladder[last - 1] == Progress();
        selectRow(lastLocked ? last - 1 : last);
    }
    _resetSelectButton();
}

void QXBeatBadManUI::selectRow(int index) {
    // The last listed is the one still locked.
    if (index < 0 || index >= Progress()) return;
    if (auto* previous = m_pCardTable->CellOfEntry(m_selectedRow)) previous->SetSelected(false);
    m_selectedRow = index;
    if (auto* row = m_pCardTable->CellOfEntry(index)) row->SetSelected(true);
}

void QXBeatBadManUI::_resetSelectButton() {
    for (int tab = 0; tab < kTypeCount; ++tab) _setButtonSelected(tab, tab == m_selectedType);
}

void QXBeatBadManUI::_setButtonSelected(int index, bool selected) {
    engine::Button* tab = m_pTypeButtons[index];
    const char* picture = selected ? "Common.plist:cmYeQianLiang.png" : "Common.plist:cmYeQianAn.png";
    tab->setPicture(picture);
    // The pressed state gets the same picture, so a tab keeps its look while it is held.
    tab->setStateFrame(engine::Button::State::Pressed, Utility::CreateSpriteFrameFromName(picture));
    // The first tab is the one whose caption is the second picture.
    static constexpr const char* kCaptions[kTypeCount][2] = {
        {"BeatHim.plist:bhTypeText2_An.png", "BeatHim.plist:bhTypeText2_Liang.png"},
        {"BeatHim.plist:bhTypeText1_An.png", "BeatHim.plist:bhTypeText1_Liang.png"}};
    engine::Sprite* caption = m_pTypeTexts[index];
    // The flag serves as the column: false is 0, the first picture of the pair, and true is 1.
    caption->setFrame(Utility::CreateSpriteFrameFromName(kCaptions[index][selected]));
    caption->setPosition({caption->position().x, m_captionY + (selected ? kCaptionRise : 0)});
}

// ---- After a fight ----

void QXBeatBadManUI::ShowFightOver() {
    // Cleared first, so the next entry without a fight asks for the stars again.
    m_fightOverPending = false;
    const SFightInfo& fight = Logic().fight();
    BeatBadManData& ladder = Ladder();
    // onHelperListSelect sets buildFailed before sending a fight. If no record arrives to clear
    // it, a victory left over from the fight before does not count here.
    const bool won = fight.won && !fight.buildFailed;
    // A reset meanwhile may have emptied the ladder under the choice.
    const bool chosenListed = ladder.chosenBadMan < ladder.badMen.size();
    if (won && chosenListed) {
        const uint32_t badManId = ladder.badMen[ladder.chosenBadMan];
        victory_state stars = ladder.GetPassStarByID(static_cast<uint16_t>(badManId));
        const auto scored = static_cast<uint8_t>(fight.GetFightScoreStar());
        // Only a better score is stored: after 3 stars, a victory with 2 changes nothing.
        if (scored > stars.stars) {
            stars.stage_id = static_cast<uint16_t>(badManId);
            stars.stars = scored;
            ladder.SetPassStarByID(static_cast<uint16_t>(badManId), stars);
        }
        // Beating the bad man who is next, say number 5 at progress 5, moves progress to 6 and
        // rebuilds the list, since another row opens. Beating an earlier one only fills his row
        // again, for the stars.
        if (badManId == Progress()) {
            Player().record().bad_man_progress = static_cast<uint16_t>(badManId + 1);
            UpdateSelectedInfo();
        } else if (auto* row = m_pCardTable->CellOfEntry<QXBadGayCell>(static_cast<int>(ladder.chosenBadMan))) {
            row->setInfo(badManId);
        }
    }

    if (won) QXFlyTextUI::ShowValueFly(fight.coinsWon, EFlyTextType::Coins, 0, 0, 1.0f);
    // The cards are only looked at here; ShowDropOver takes them once the box has landed. Without
    // cards the box stays hidden and the aftermath goes straight on.
    if (won && !RewardedCards(kRewardBadMan).empty()) {
        m_busy = true;
        m_pDropBox->setAnchor({0.5f, 0.5f});
        m_pDropBox->setPosition(kBoxFrom);
        m_pDropBox->setVisible(true);
        m_pDropBox->run(
            act::sequence({act::sineIn(act::moveTo(kBoxFallSeconds, kBoxTo)), act::call([this] { ShowDropOver(); })}));
        return;
    }
    onRewardShowFinished();
}

void QXBeatBadManUI::ShowDropOver() {
    m_pDropBox->SetOpen(true);
    const std::vector<uint32_t> cards = TakeRewardedCards(kRewardBadMan);
    // If no card can be shown, no dialog will report back, so the end is called from here.
    // Otherwise m_busy would stay set and onVisit would ignore its buttons.
    if (cards.empty() || !QXDialogManager::GetSingletion().ShowCardReward(cards.front(), this)) onRewardShowFinished();
}

void QXBeatBadManUI::onRewardShowFinished() {
    m_busy = false;
    m_pDropBox->stopActions();
    m_pDropBox->SetOpen(false);
    m_pDropBox->setVisible(false);

    Utility::QXGameGuider& guider = Guider();
    // The mission counts only while no guide step is running; otherwise 0 stands for none.
    const uint32_t mission = guider.GetCurrentGuidStep() == kGuidStepNone ? guider.m_iCheckMissionId : 0;
    // Progress is one ahead of the last bad man beaten, so it must be above 10, that is at least
    // 11, for the tenth to have fallen.
    if (mission == kTenBadMenMission && Progress() > kBadMenOfTheMission) {
        QXGuidIndex::ShowGuid(true, kCloseButton);
        QXGuidDialog::ShowDialog(kScriptMissionDone);
        guider.m_iGuidMissionId = guider.m_iCheckMissionId = 0;
        return;
    }
    // The follow-ups exclude each other: the guide comes before the star reward, and both before
    // the question of friendship, which is then not put after this fight.
    if (!RewardedCards(kRewardBadManStars).empty()) {
        QXStarRewardDialog::ShowDialog(kBadManVictory, static_cast<int>(RewardSlot(kRewardBadManStars).value), true);
        return;
    }
    askFriendship();
}

void QXBeatBadManUI::askFriendship() {
    if (m_friendToBe == 0) return;
    // The tag comes back in onYesNoChoose, which acts only on this one and only if a helper is
    // still noted.
    QXYesNoDialog::ShowDialog(this, kTagAskFriendship, Text2(kTextAskFriendship, m_friendToBeName));
}
