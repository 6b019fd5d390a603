/*
 * Plays the shared battle against a tyrant: two camps' hits, the life left, the rankings and the
 * rewards. Entering sends a request for the scene and then one for the briefs, and OnWaitingEnd
 * carries these answers and those of the player's own hits to the next step. The state of the
 * battle gathers in Logic().tyrant(), where a timer of ten ticks a second looks for changes, runs
 * the clocks, opens one result dialog at a time and plays the queued hits. m_fightStarted and
 * m_rewardShown hold the dialogs back while a fight or another dialog is on.
 */
#include "QXBeatRichScene.h"

#include "ActivityTables.h"
#include "FightTables.h"
#include "Format.h"
#include "GameLogicInfo.h"
#include "ModelTables.h"
#include "NetFightEvents.h"
#include "NetWorker.h"
#include "OwnRole.h"
#include "QXBeatRichCell.h"
#include "QXBeatRichData.h"
#include "QXCommonConfigTable.h"
#include "QXCostLabel.h"
#include "QXFightBoy.h"
#include "QXFightScene.h"
#include "QXFlyTextUI.h"
#include "QXProgressBar.h"
#include "QXTowValuePannel.h"
#include "QXUserAnalytics.h"
#include "Toolkit.h"
#include "TyrantCoins.h"

REGISTER_CLASS(QXBeatRichScene, "QXBeatRichScene.ccbi");

using namespace QXGame;

namespace {

constexpr const char* kPage = "beatScene";
constexpr const char* kTimer = "tyrant";
constexpr float kTick = 0.1f;

constexpr int kWaitEnter = 108, kWaitBriefs = 110, kWaitHit = 109;
constexpr int kTagInstantHit = 1204, kTagBattleResult = 1010;

constexpr int kTextStage = 345;
constexpr int kTextCampWon = 346, kTextCampLost = 347;
constexpr int kTextHonoured = 348, kTextDefeated = 349;
constexpr int kTextEncouraged = 43;  // of the first table
constexpr int kTextInstantHit = 377;
constexpr const char* kGrades[] = {"小土豪:%s", "大土豪:%s", "超级土豪:%s"};
constexpr uint16_t kTyrantActivityId = 1;

constexpr uint32_t kCoinsACoin = 50;
constexpr engine::Point kCentre{240, 160}, kTextStart{240, 120};
constexpr engine::Color kOwnCampColour{255, 255, 128}, kOtherCampColour{128, 255, 255};
constexpr float kFistDelay = 0.25f, kFistFlight = 0.35f;
constexpr float kBoardTint = 0.2f;
constexpr float kTextRise = 100, kTextSeconds = 1;
constexpr int kListPitch = 30;

QXBeatRichData& Tyrant() {
    return Logic().tyrant();
}

std::string Share(float percent) {
    return Utility::Format("%.2f%%", percent);
}

}  // namespace

engine::Ref<engine::Scene> QXBeatRichScene::scene() {
    return LoadScene<QXBeatRichScene>();
}

// The four clock values must stay in the order of the description's placeholders. Without the
// activity's record the text is empty.
std::string QXBeatRichScene::RuleText() {
    const ActivityRecord* activity = QXActivityTable::getInstance()->getData(kTyrantActivityId);
    const auto value = [](Setting::Id id) { return QXCommonConfigTable::getInstance()->getDValue(id); };
    return activity ? Utility::Format(activity->description, value(Setting::TyrantFirstHour),
                                      value(Setting::TyrantFirstMinute), value(Setting::TyrantSecondHour),
                                      value(Setting::TyrantSecondMinute))
                    : std::string();
}

// Big is a tenth of the whole life or more: with a life of 1000, 100 is big and 99 is not. The
// 64-bit product is needed because ten times a damage of 500,000,000 no longer fits 32 bits. A
// life of 0 makes any hit big, so _endAttack returns before asking.
bool QXBeatRichScene::IsBigHit(uint32_t damage, uint32_t totalLife) {
    return uint64_t{damage} * 10 >= totalLife;
}

// Gives percent, so 250 of 1000 is 25. A life of 0 gives 0 instead of a division by zero.
float QXBeatRichScene::ShareOfLife(float damage, uint32_t totalLife) {
    return totalLife == 0 ? 0 : damage * 100 / static_cast<float>(totalLife);
}

void QXBeatRichScene::bind(engine::Binder& layout) {
    layout.member("m_pFightBoy", m_pFightBoy);
    layout.member("m_pBeatButton", m_pBeatButton);
    layout.member("m_pDiamondButton", m_pDiamondButton);
    layout.member("m_pBeatTimeLayer", m_pBeatTimeLayer);
    layout.member("m_pBeatTimer", m_pBeatTimer);
    layout.member("m_pCostValue", m_pCostValue);
    layout.member("m_pBossCounter", m_pBossCounter);
    layout.member("m_pProgress", m_pProgress);
    layout.member("m_pBossName", m_pBossName);
    layout.member("m_pBossLife", m_pBossLife);
    layout.member("m_pMoneyPannel", m_pMoneyPannel);
    layout.member("m_pMyDamage", m_pMyDamage);
    layout.member("m_pPlayerNum", m_pPlayerNum);
    layout.member("m_pOverTimer", m_pOverTimer);
    // Index 0 is the left side and the own camp, index 1 the right side and the other camp, in
    // each of these pairs and in showLists, _showAttack and _endAttack.
    layout.member("m_pLeftBoard", m_pBoards[0]);
    layout.member("m_pRightBoard", m_pBoards[1]);
    layout.member("m_pLeftDamage", m_pDamages[0]);
    layout.member("m_pRightDamage", m_pDamages[1]);
    layout.member("m_pLeftList", m_pLists[0]);
    layout.member("m_pRightList", m_pLists[1]);
    layout.member("m_pLeftFist", m_pFists[0]);
    layout.member("m_pRightFist", m_pFists[1]);
    layout.member("m_pLeftFistSprite", m_pFistSprites[0]);
    layout.member("m_pRightFistSprite", m_pFistSprites[1]);
    layout.handler("onClose", &QXBeatRichScene::onClose);
    layout.handler("onRule", &QXBeatRichScene::onRule);
    layout.handler("onBeat", &QXBeatRichScene::onBeat);
    layout.handler("onDiamondBeat", &QXBeatRichScene::onDiamondBeat);
}

void QXBeatRichScene::onLoaded() {
    for (int side = 0; side < kSides; ++side) {
        // A flight leaves the fist at the centre, so _showAttack needs the layout's place to start
        // the next one.
        m_fistHomes[side] = m_pFists[side]->position();
        m_pFists[side]->setVisible(false);
    }
    // The labels are made once and stay hidden children of the scene; _showTextFly reuses one that
    // has come to rest.
    for (engine::Label*& text : m_floatingTexts) {
        auto label = engine::make<engine::Label>();
        label->setFontSize(16);
        label->setOutline(1, engine::Color{42, 18, 56});
        label->setVisible(false);
        text = add(label, 10);
    }
    m_coins.Make(this, this);
}

void QXBeatRichScene::onEnter() {
    QXUserAnalytics::GetSigleton().StartPage(kPage);
    every(kTimer, kTick, [this](float) { _TimeUpdate(); });
    // Coming back from a fight asks the server for nothing. The panel and m_roleChangesSeen keep
    // their values from before it, so the timer still notices the coins earned meanwhile, and the
    // flag falls one tick late to hold the result dialogs until then.
    if (m_fightStarted) return Later(m_pLists[1], kTick, [this] { m_fightStarted = false; });
    m_pMoneyPannel->SetValue(ETowValueType::Coins, static_cast<int>(Player().getCoin()));
    m_pMoneyPannel->SetValue(ETowValueType::Diamonds, static_cast<int>(Player().getDiamond()));
    m_pMoneyPannel->FollowRoleDiamonds();
    m_roleChangesSeen = Player().data().changeCounter;
    NextFrame(m_pLists[0], [this] { DelayRequest(); });
}

void QXBeatRichScene::onExit() {
    QXUserAnalytics::GetSigleton().EndPage(kPage);
    cancel(kTimer);
}

void QXBeatRichScene::onClose() {
    NetWorker::SendSingleRequestCMD(Cmd::TyrantLeaveScene);
    engine::director().popScene();
}

void QXBeatRichScene::onRule() {
    QXYesNoDialog::ShowDialog(nullptr, 0, RuleText(), {}, ZOrder::Dialog);
}

void QXBeatRichScene::DelayRequest() {
    AwaitReply(NetWorker::SendSingleRequestCMD(Cmd::TyrantEnterScene), this,
               [this](int result) { OnWaitingEnd(kWaitEnter, result); });
}

void QXBeatRichScene::OnWaitingEnd(int waitId, int result) {
    if (result == ResultCode::TyrantEventClosed || result == ResultCode::TyrantsGone) {
        // Without coins there is nothing to sum up and the scene closes at once; otherwise it
        // closes from onRewardOver, after the summary.
        if (Tyrant().totalCoins == 0) return onClose();
        m_rewardShown = QXGuidTaskRewardDialog::ShowDialog(this, kTaskRewardTyrantSummary, 0);
        return;
    }
    if (result == ResultCode::NotEnoughDiamonds) {
        // The refused charge is not shown: the panel keeps the diamonds that the role has.
        m_pMoneyPannel->SetValue(ETowValueType::Diamonds, static_cast<int>(Player().getDiamond()));
        QXYesNoDialog::ShowEvent(YesNoEvent::RechargeOffer, 0, nullptr, 0, Text2(kTextRechargeOffer), {},
                                 ZOrder::Dialog);
        return;
    }
    if (result != ResultCode::Success) return;
    switch (waitId) {
        case kWaitEnter:
            AwaitReply(NetWorker::SendSingleRequestCMD(Cmd::TyrantBriefs), this,
                       [this](int briefs) { OnWaitingEnd(kWaitBriefs, briefs); });
            break;
        case kWaitBriefs:
            _updateInfo();
            // Releases the result dialogs, which a finished battle has held back since its own
            // dialog.
            m_rewardShown = false;
            break;
        case kWaitHit:
            if (Tyrant().instantHit)
                m_pMoneyPannel->ShowValueSub(ETowValueType::Diamonds, static_cast<int>(Player().getDiamond()));
            // Set before ShowFight, because onEnter must find it when the scene returns.
            m_fightStarted = true;
            m_pMyDamage->setText(Share(Tyrant().ownShare));
            FightSceneInRoleModel();
            QXFightScene::ShowFight(true);
            break;
        default: engine::logWarning("QXBeatRichScene: no wait %d", waitId);
    }
}

// ---- What the scene shows ----

void QXBeatRichScene::_updateInfo() {
    TyrantInfo tyrant;
    const auto index = static_cast<TyrantTypeEnum>(Tyrant().tyrantIndex);
    // With no such tyrant the figure goes and the rest of the screen keeps its last values.
    if (QXFightTyrantTable::getInstance()->getTyrantInfo(index, tyrant) == ResultCode::NoSuchTyrantType) {
        m_pFightBoy->setVisible(false);
        return;
    }
    m_pFightBoy->setVisible(true);
    SFightRoleInfo side;
    FightSceneOutRoleModel(side);
    m_pFightBoy->SetData(side);
    m_pFightBoy->ShowEffect(EFightBoyEffect::Reset);
    _updateBeatButton();
    // Marks the life as changed, since _updateBossState draws nothing otherwise; it clears the
    // mark itself.
    Tyrant().changes |= STyrantScene::kHit;
    _updateBossState();
    m_pCostValue->setData(CostLabelTypeEnum::Diamonds,
                          static_cast<int>(QXFightTyrantTable::getInstance()->getCost(index)));
    m_pBossCounter->setText(Text2(kTextStage, Tyrant().tyrantIndex + 1));
    m_pBossName->setText(Utility::Format(kGrades[Tyrant().tyrantIndex % 3], side.name));
    m_pMyDamage->setText(Share(Tyrant().ownShare));
    m_pPlayerNum->setText(std::to_string(Tyrant().players));
    m_pOverTimer->setText(Role::getTimeStr(Tyrant().countdown.seconds, true));
    m_pDamages[0]->setText(Share(ShareOfLife(Tyrant().ownCamp.damage, Tyrant().totalLife)));
    m_pDamages[1]->setText(Share(ShareOfLife(Tyrant().otherCamp.damage, Tyrant().totalLife)));
    showLists();
}

/// By rising share: the largest is the top line.
void QXBeatRichScene::showLists() {
    for (int side = 0; side < kSides; ++side) {
        const std::vector<partner_info>& members = side == 0 ? Tyrant().ownCamp.members : Tyrant().otherCamp.members;
        // The table gets a reversed copy of its own and the data keeps its rising order: shares of
        // 1, 5 and 20 are listed as 20, 5, 1.
        std::vector<partner_info> topDown(members.rbegin(), members.rend());
        m_pLists[side]->Show(std::move(topDown), {.pitch = kListPitch}, [](const partner_info& member) {
            return QXBeatRichCell::CreateCell(member.name.view(), member.share);
        });
    }
}

void QXBeatRichScene::_updateBossState() {
    if (Tyrant().changes == STyrantScene::kNone) return;
    m_pProgress->setRotationY(kMirrored);
    const uint32_t total = Tyrant().totalLife;
    // The product is widened first, as a life of 50,000,000 times 100 would overflow 32 bits. The
    // division is a whole one, so 255 of 1000 draws 25; a total of 0 draws an empty bar.
    m_pProgress->setProgress(total == 0 ? 0 : static_cast<float>(uint64_t{Tyrant().lifeLeft} * 100 / total));
    m_pBossLife->setText(Utility::Format("%d/%d", Tyrant().lifeLeft, total));
    Tyrant().changes = STyrantScene::kNone;
}

void QXBeatRichScene::_updateBeatButton() {
    const uint32_t cooldown = Tyrant().cooldown.seconds;
    m_pBeatButton->setEnabled(cooldown == 0);
    m_pBeatTimeLayer->setVisible(cooldown != 0);
    if (cooldown != 0) m_pBeatTimer->setText(Role::getTimeStr(cooldown, true));
}

// Prefers the player who holds the tyrant's place and takes the monster of the tables if the role
// id is 0 or the brief is missing. If the monster is unknown too, side stays as the caller passed
// it.
void QXBeatRichScene::FightSceneOutRoleModel(SFightRoleInfo& side) const {
    const opponent_brief_info* brief = Tyrant().GetTyrantBrief(Tyrant().tyrantIndex);
    if (brief && brief->role_id != 0) {
        std::string head;
        Role::getPlayerShowImage(brief->user_type, side.avatarModelId, side.avatarModelName, head);
        side.name = brief->name.str();
        return;
    }
    TyrantInfo tyrant;
    QXFightTyrantTable::getInstance()->getTyrantInfo(static_cast<TyrantTypeEnum>(Tyrant().tyrantIndex), tyrant);
    const NPCShowRecord* show = QXMonsterShowTable::getInstance()->getData(tyrant.showId);
    if (!show) return engine::logError("QXBeatRichScene: no monster %u", tyrant.showId);
    side.avatarModelId = show->modelId;
    side.name = show->name;
}

/// A player tyrant lends the fight his own looks; a monster keeps those that the fight gave him.
void QXBeatRichScene::FightSceneInRoleModel() {
    const opponent_brief_info* brief = Tyrant().GetTyrantBrief(Tyrant().tyrantIndex);
    if (!brief || brief->role_id == 0) return;
    FightSceneOutRoleModel(Logic().fight().other);
}

// ---- Hitting ----

// A hit waits for any answer still due, such as that of entering the scene again: the one spinner would hand that
// answer to the hit, which would show a fight that was never fought.
void QXBeatRichScene::onBeat() {
    if (Tyrant().cooldown.seconds != 0 || QXWaitingDialog::IsWaiting()) return;
    // instantHit is set once the request is out and read when its answer comes, so that a free hit
    // does not redraw the diamonds.
    if (AwaitReply(NetFightEvents::RequestBeatRich(false), this,
                   [this](int result) { OnWaitingEnd(kWaitHit, result); }))
        Tyrant().instantHit = false;
}

void QXBeatRichScene::onDiamondBeat() {
    const uint32_t price =
        QXFightTyrantTable::getInstance()->getCost(static_cast<TyrantTypeEnum>(Tyrant().tyrantIndex));
    if (Player().getDiamond() < price)
        return void(QXYesNoDialog::ShowEvent(YesNoEvent::RechargeOffer, 0, nullptr, 0, Text2(kTextRechargeOffer), {},
                                             ZOrder::Dialog));
    // Nothing is spent yet: the request goes out from onYesNoChoose after a yes.
    QXYesNoDialog::ShowDialog(this, kTagInstantHit, Text2(kTextInstantHit, price), {}, ZOrder::Dialog);
}

void QXBeatRichScene::onYesNoChoose(bool yes, int tag) {
    // Yes and no alike enter the scene again after a battle, which releases the dialogs once the
    // briefs are in.
    if (tag == kTagBattleResult) return DelayRequest();
    if (!yes || tag != kTagInstantHit || QXWaitingDialog::IsWaiting()) return;
    // The diamonds shown fall only once the server has taken them.
    if (AwaitReply(NetFightEvents::RequestBeatRich(true), this, [this](int result) { OnWaitingEnd(kWaitHit, result); }))
        Tyrant().instantHit = true;
}

// Clears the cards that made _showResultDialogs open the dialog, or the next tick would open it
// again. The summary comes from OnWaitingEnd instead, and its end resets the data and leaves the
// scene. The flag falls last, so that the next dialog can follow.
void QXBeatRichScene::onRewardOver(int type) {
    if (type == kTaskRewardTyrantSummary) {
        Tyrant().ResetData(true);
        onClose();
    } else if (type == kTaskRewardLastHit) {
        Tyrant().lastHitCards.clear();
    } else {
        Tyrant().sceneCards.clear();
        Tyrant().campRewardCard = 0;
    }
    m_rewardShown = false;
}

// ---- The timer ----

void QXBeatRichScene::_TimeUpdate() {
    QXBeatRichData& tyrant = Tyrant();
    if (tyrant.changes == STyrantScene::kHit) _updateBossState();
    if (tyrant.changes == STyrantScene::kReport) _updateInfo();
    tyrant.changes = STyrantScene::kNone;

    // Judged before the update, so that the last value drawn is 0.
    const bool cooling = tyrant.cooldown.seconds >= 1;
    const bool counting = tyrant.countdown.seconds != 0;
    if (cooling || counting) {
        tyrant.UpdateTime();
        // The tick that takes the cooldown from 1 to 0 still comes here and enables the button;
        // later ticks skip it.
        if (cooling) _updateBeatButton();
        if (counting) m_pOverTimer->setText(Role::getTimeStr(tyrant.countdown.seconds, true));
    }

    if (Player().data().changeCounter != m_roleChangesSeen) {
        const int shown = m_pMoneyPannel->GetValue(ETowValueType::Coins);
        // If the role has fewer coins than the panel shows, the result is 0 and not a negative
        // number.
        const int unshown = std::max(static_cast<int>(Player().getCoin()) - shown, 0);
        // 230 coins not yet shown make 4 sprites. The remaining 30 are not lost, because
        // _updateMoney adds the full difference.
        m_coins.Show(unshown / static_cast<int>(kCoinsACoin), m_pMoneyPannel->GetShowPosition(ETowValueType::Coins),
                     true);
        m_roleChangesSeen = Player().data().changeCounter;
    }

    if (!m_rewardShown && !m_fightStarted) _showResultDialogs();
    if (!tyrant.battleOver) _showAttack();
}

/// One at a time: the cards of hits, of the last hit, the camps' result, and the challenge's own.
void QXBeatRichScene::_showResultDialogs() {
    QXBeatRichData& tyrant = Tyrant();
    if (!tyrant.sceneCards.empty()) {
        const int type = tyrant.campRewardCard != 0 ? kTaskRewardMvp : kTaskRewardLuckyViewer;
        m_rewardShown = QXGuidTaskRewardDialog::ShowDialog(this, type, 0);
    } else if (!tyrant.lastHitCards.empty()) {
        m_rewardShown = QXGuidTaskRewardDialog::ShowDialog(this, kTaskRewardLastHit, 0);
    } else if (tyrant.battleOver) {
        // The victory is the camp reward's: a personal reward may have left coins after a defeat.
        if (tyrant.ownCampWon) {
            const std::vector<partner_info>& ranking = tyrant.resultRanking;
            // The place is counted from the end of the ranking: of 5 entries the last is place 1
            // and index 3 is place 5 - 3 = 2. A player who is not in it gets the encouraging text
            // instead.
            const auto own = std::ranges::find_if(
                ranking, [id = Player().GetRoleID()](const partner_info& entry) { return entry.role_id == id; });
            const std::string text =
                own != ranking.end()
                    ? Text2(kTextHonoured, m_pBossName->text(), static_cast<int>(ranking.end() - own), tyrant.lastCoins)
                    : Text(kTextEncouraged, m_pBossName->text(), tyrant.lastCoins);
            QXYesNoDialog::ShowDialog(this, kTagBattleResult, text, Text2(kTextCampWon), ZOrder::Dialog);
            // The text has taken the coins, and leaving them could let the last branch present
            // them again.
            tyrant.lastCoins = 0;
        } else {
            QXYesNoDialog::ShowDialog(this, kTagBattleResult, Text2(kTextDefeated), Text2(kTextCampLost),
                                      ZOrder::Dialog);
        }
        // The battle stays over, and the next tyrant's hits wait, until the scene is entered again.
        m_rewardShown = true;
    } else if (tyrant.ownDamage != 0 && tyrant.lastCoins != 0) {
        m_rewardShown = QXGuidTaskRewardDialog::ShowDialog(this, kTaskRewardTyrantChallenge, 0);
        tyrant.ownDamage = tyrant.lastCoins = 0;
    }
}

// ---- Hits ----

void QXBeatRichScene::_showAttack() {
    std::deque<interchange_fight_notify>& hits = Tyrant().hits;
    if (hits.empty()) return;
    const interchange_fight_notify hit = hits.front();
    const int side = hit.camp == Tyrant().camp ? 0 : 1;
    engine::Node* fist = m_pFists[side];
    // A busy fist leaves the hit at the front, where it also holds up the hits behind it, even
    // those of the other camp; the next tick tries again. Order is kept this way, and a side plays
    // one hit in about 0.6 seconds, 0.25 of delay and 0.35 of flight.
    if (fist->actionCount() != 0) return;
    fist->setPosition(m_fistHomes[side]);
    // The callback gets just the side and finds the hit in m_lastHits, which no later hit can
    // replace while this fist is still moving.
    fist->run(act::sequence({act::show(), act::delay(kFistDelay), act::sineIn(act::moveTo(kFistFlight, kCentre)),
                             act::hide(), act::call([this, side] { _endAttack(side); })}));
    m_pFistSprites[side]->setOpacity(128);
    m_pFistSprites[side]->run(act::fadeTo(kFistDelay, 255));
    const engine::Color tint = side == 0 ? engine::Color{128, 255, 255} : engine::Color{255, 255, 128};
    // There and back take 0.4 seconds, less than the fist's 0.6, so the board is white again
    // before the side's next hit.
    m_pBoards[side]->run(act::sequence({act::tintTo(kBoardTint, tint), act::tintTo(kBoardTint, engine::kWhite)}));
    m_lastHits[side] = hit;
    hits.pop_front();
}

void QXBeatRichScene::_endAttack(int side) {
    const uint32_t total = Tyrant().totalLife;
    if (total == 0) return;
    m_pFightBoy->ShowBeatEffect(side == 0, IsBigHit(m_lastHits[side].damage, total));
    _showTextFly(m_lastHits[side]);
}

void QXBeatRichScene::_showTextFly(const interchange_fight_notify& hit) {
    // A label without an action is free. If all are flying, this hit's text is left out, while its
    // effect has already been shown.
    const auto free =
        std::ranges::find_if(m_floatingTexts, [](engine::Label* text) { return text->actionCount() == 0; });
    if (free == m_floatingTexts.end()) return;
    engine::Label* text = *free;
    text->setText(Utility::Format("%s -%d", hit.name.view(), hit.damage));
    text->setColor(hit.camp == Tyrant().camp ? kOwnCampColour : kOtherCampColour);
    // moveBy is relative, and the last flight ended 100 higher, so the start must be set again.
    text->setPosition(kTextStart);
    text->run(act::sequence({act::show(), act::moveBy(kTextSeconds, {0, kTextRise}), act::hide()}));
}

// ---- Coins ----

void QXBeatRichScene::onSpriteTouchBegan(QXTouchSprite*) {
    // Touching one sprite collects everything: the full difference goes to the panel.
    _updateMoney(true);
}

void QXBeatRichScene::_updateMoney(bool animate) {
    const int shown = m_pMoneyPannel->GetValue(ETowValueType::Coins);
    const int unshown = static_cast<int>(Player().getCoin()) - shown;
    if (unshown >= 1) {
        QXFlyTextUI::ShowValueFly(unshown, EFlyTextType::Coins);
        // The flying text takes the difference, the panel the new sum: with 100 shown and 330
        // owned they get 230 and 330.
        m_pMoneyPannel->ShowValueAdd(ETowValueType::Coins, static_cast<int>(Player().getCoin()));
    }
    m_coins.Show(0, m_pMoneyPannel->GetShowPosition(ETowValueType::Coins), animate);
}
