/*
 * Presents the result of a fight as a chain in which the end of one step starts the next.
 * onEnter() clears the stage and picks _showWin() or _showFail(); each stamps a title that calls
 * _showLevelExp() when done, which leads through _onSetLevelExp() to _showReward() and the menu.
 * The figures come from Record() and from Role. levelRose() compares the two, so Role must already
 * hold the level reached by the fight when the chain runs.
 */
#include "QXFightOverDialog.h"
#include "QXSorceStar.h"

#include <algorithm>

#include "Fanfare.h"
#include "FightHabits.h"
#include "Proportion.h"
#include "QXCheerDialog.h"
#include "QXGameGuider.h"
#include "QXMicroCardUI.h"
#include "QXProgressBar.h"
#include "Role.h"
#include "RoleTables.h"
#include "Toolkit.h"

using fight::Record;
using QXGame::FightResultType;

REGISTER_CLASS(QXFightOverDialog, "QXFightOverDialog.ccbi");

namespace {

constexpr int kTextEarned = 216;

/// The equip screen, the guide and whatever else it opens lie above it.
constexpr int kZOrder = 0;
constexpr float kStampSeconds = 0.5f;
constexpr float kRewardStampScale = 3, kGradeStampScale = 2.5f;
constexpr int kCardPitch = 60;
constexpr engine::Color kDefeatRed{255, 0, 0};

/// The bar's whole run takes this many hundredths of a second, however long the way.
constexpr float kLevelUpPace = 150;
constexpr float kExperiencePace = 200;
// The least distance that runBarTo() divides by. It keeps the divisor positive when the bar stands
// still or goes back.
constexpr float kShortestRun = 10;

/// The guide missions that ask for fights, and so go on after a lost one.
constexpr std::array<uint32_t, 3> kFightingMissions{1, 4, 6};

const char* GetFightResultTip(FightResultType grade) {
    switch (grade) {
        case FightResultType::ClearLoss: return "惨败";
        case FightResultType::NarrowLoss: return "惜败";
        case FightResultType::ClearWin: return "完胜";
        // A narrow win, and any grade not named above.
        default: return "险胜";
    }
}

std::string levelText(uint32_t level) {
    return Utility::Format("LV.%d", level);
}

bool levelRose() {
    return Role::getInstance()->getLevel() > Record().levelBefore;
}

}  // namespace

bool QXFightOverDialog::ShowDialog(QXFightOverDialogDelegate* delegate) {
    const auto dialog = LoadLayout<QXFightOverDialog>();
    if (dialog) dialog->m_delegate = delegate;
    return AddToScene(dialog, kZOrder) != nullptr;
}

void QXFightOverDialog::bind(engine::Binder& layout) {
    layout.member("m_noTouchLayer", m_noTouchLayer);
    layout.member("m_rootLayer", m_rootLayer);
    layout.member("m_pWinTitle", m_winTitle.group);
    layout.member("m_pWinGround", m_winTitle.ground);
    layout.member("m_pWinWord", m_winTitle.word);
    layout.member("m_pWinLight", m_pWinLight);
    layout.member("m_pFailTitle", m_failTitle.group);
    layout.member("m_pFailGround", m_failTitle.ground);
    layout.member("m_pFailWord", m_failTitle.word);
    layout.member("m_pRewardWord", m_pRewardWord);
    layout.member("m_pLevel", m_pLevel);
    layout.member("m_pProgress", m_pProgress);
    layout.member("m_pScoreStar", m_pScoreStar);
    layout.member("m_pWinLayer", m_pWinLayer);
    layout.member("m_pRewardTable", m_pRewardTable);
    layout.member("m_pFailLayer", m_pFailLayer);
    layout.member("m_pResultTip", m_pResultTip);
    layout.member("m_pMyLife", m_pMyLife);
    layout.member("m_pOppLife", m_pOppLife);
    layout.member("m_pMyAttack", m_pMyAttack);
    layout.member("m_pOppAttack", m_pOppAttack);
    layout.member("m_pSkillValueTip", m_pSkillValueTip);
    layout.member("m_pTipWord", m_pTipWord);
    layout.member("m_pGoButton", m_pGoButton);
    layout.member("m_pBuZhen", m_pBuZhen);
    layout.member("m_pHelpLayer", m_pHelpLayer);
    layout.member("m_pHelpButton", m_pHelpButton);
    layout.member("m_pShareTip", m_pShareTip);
    layout.member("m_pMenu", m_pMenu);
    layout.handler("onReplay", &QXFightOverDialog::onReplay);
    layout.handler("onQuit", &QXFightOverDialog::onQuit);
    layout.handler("onEnhance", &QXFightOverDialog::onEnhance);
    layout.handler("onHelp", &QXFightOverDialog::onHelp);
    layout.handler("onBuZhen", &QXFightOverDialog::onBuZhen);
}

void QXFightOverDialog::onEnter() {
    // Once m_firstDisplay is cleared, entering again replays nothing. It brings back the reward
    // line and the tips, and leaves the guide check to the next frame.
    if (!m_firstDisplay) {
        m_pRewardWord->setVisible(true);
        _showTips();
        return NextFrame(this, [this] { _checkGuid(); });
    }
    stopTitles();
    SetVisible({m_pFailLayer, m_failTitle.group, m_pWinLayer, m_winTitle.group, m_pMenu, m_pResultTip}, false);
    // The old level is shown first, so that _onSetLevelExp() can visibly replace it.
    m_pLevel->setText(levelText(Record().levelBefore));
    runBarTo(0, 0);
    m_noTouchLayer->setOpacity(kDimmed);
    if (Record().won) return _showWin();

    _showFail();
    _showTips();
    m_firstDisplay = false;
}

void QXFightOverDialog::choose(bool quit) {
    // The delegate may be null. It is told before the removal, because removing the dialog can
    // release it together with its members.
    if (m_delegate) m_delegate->onFightOverChoose(quit);
    removeFromParent();
}

void QXFightOverDialog::stopTitles() {
    m_winTitle.group->stopEverything();
    m_failTitle.group->stopEverything();
    fight::StopAndHide({m_pRewardWord});
}

void QXFightOverDialog::showTitle(const Title& title) {
    title.group->setVisible(true);
    StampTitle(title.ground, title.word, [this] { _showLevelExp(); });
}

void QXFightOverDialog::_showWin() {
    showTitle(m_winTitle);
    ShineBehindTitle(m_pWinLight);
}

void QXFightOverDialog::_showFail() {
    showTitle(m_failTitle);
    PlaySound(kSoundDefeat);
    // A defeat ends the current guide mission unless that mission asks for fights: 4 stays, while
    // 5 is set to 0.
    if (std::ranges::count(kFightingMissions, Guider().GetCurrentGuidMissionID()) == 0) Guider().m_iGuidMissionId = 0;
}

void QXFightOverDialog::_showLevelExp() {
    m_pRewardWord->setText(Text2(kTextEarned, Record().experienceWon, Record().coinsWon));
    m_pRewardWord->setVisible(true);
    m_pRewardWord->setScale(kRewardStampScale);
    // After a rise in level the bar first fills up, which takes 1.5 seconds. The text shrinks for
    // 1 second and then waits 1 more, so the bar is full before _onSetLevelExp() empties it.
    // Without a rise there is no wait.
    if (levelRose()) runBarTo(kPercent, kLevelUpPace);
    m_pRewardWord->run(act::sequence(
        {act::sineOut(act::scaleTo(1, 1)), act::delay(levelRose() ? 1 : 0), act::call([this] { _onSetLevelExp(); })}));
}

void QXFightOverDialog::_onSetLevelExp() {
    const Role& role = *Role::getInstance();
    if (levelRose()) {
        m_pLevel->setText(levelText(role.getLevel()));
        QXCheerDialog::ShowCheer(ECheerDialogType::LevelUp);
    }
    // Pace 0 empties the bar at once, so the run below starts from nothing.
    runBarTo(0, 0);
    const UserUpLevelRecord* next = QXRoleUpLevelTable::getInstance()->getData(role.getLevel() + 1);
    // With no record for the next level, as at the highest one, the bar stays empty. The test for
    // 0 also keeps the percentage from dividing by zero.
    if (next && next->experience != 0) runBarTo(wholePercent(role.getExpr(), next->experience), kExperiencePace);
    _showReward();
}

void QXFightOverDialog::runBarTo(float percent, float pace) {
    // The time for one percent: from 40 to 100 at pace 150 it is 150 / 60 = 2.5 hundredths of a
    // second, 1.5 seconds in all. Runs under 10 percent count as 10, so 4 percent at pace 200
    // takes 20 each, or 0.8 seconds. The present progress must be read before the new one is set.
    m_pProgress->animationDuring = pace / std::max(kShortestRun, percent - m_pProgress->progress());
    m_pProgress->setProgress(percent);
}

void QXFightOverDialog::_showReward() {
    Record().won ? showWonCards() : stampGrade();
    // The menu waits half a second for each stamp: three stars delay it by 1.5 seconds, a defeat
    // by the 0.5 that its single grade stamp takes.
    const int stamps = Record().won ? Record().GetFightScoreStar() : 1;
    m_pMenu->run(act::sequence({act::delay(stamps * kStampSeconds), act::show()}));
    _checkGuid();
}

void QXFightOverDialog::showWonCards() {
    m_pWinLayer->setVisible(true);
    m_pScoreStar->SetStar(Record().GetFightScoreStar(), true);
    // The table's callback holds its own copy of the won cards, so cells built later do not depend
    // on the record staying unchanged.
    m_pRewardTable->Show(
        Record().wonCards.size(), {.pitch = kCardPitch},
        [cards = Record().wonCards](int entry) {
            auto card = QXMicroCardUI::CreateCard(cards[entry].templateId);
            // Taps are left to the table, whose handler below opens the card's information.
            if (card) card->SetClickable(false);
            return card;
        },
        [this](int entry) { m_pRewardTable->CellOfEntry<QXMicroCardUI>(entry)->ShowInfoDialog(); });
}

void QXFightOverDialog::stampGrade() {
    SetVisible({m_pFailLayer, m_pResultTip}, true);
    m_pResultTip->setText(GetFightResultTip(Record().GetFightResultType()));
    m_pResultTip->setColor(kDefeatRed);
    m_pResultTip->setScale(kGradeStampScale);
    m_pResultTip->run(act::sineIn(act::scaleTo(kStampSeconds, 1)));
}
