// The result dialog's advice after a loss, and the tutorial steps that start from it.
#include "ActivityData.h"
#include "FightHabits.h"
#include "QXActivityInfoDialog.h"
#include "QXBirthChildUI.h"
#include "QXEquipDialog.h"
#include "QXFightOverDialog.h"
#include "QXGameGuider.h"
#include "QXGuidIndex.h"
#include "QXLineUpDialog.h"
#include "QXMainUILayer.h"
#include "Role.h"
#include "Toolkit.h"

using fight::Record;
using Utility::QXGameGuider;
using Utility::QXTextData;

namespace {

constexpr engine::Color kBetter{100, 255, 100};
constexpr engine::Color kWorse{255, 100, 100};
constexpr engine::Color kExtraAdvice{255, 155, 155};
constexpr engine::Color kUrgent{255, 0, 0};

// Advice beyond the guider's equip states and extra tips.
constexpr unsigned kAdviceLineUp = 10;
constexpr unsigned kAdviceTryAgain = 11;

constexpr uint32_t kLineUpLevel = 51;
constexpr int kFirstHouseSlot = 1;
constexpr int kSecondHouseSlot = 2;
constexpr int kHost = QXGameGuider::kHostPosition;
constexpr engine::Point kAdviceButton{243, 107};

// The tutorial's second task ends with a second child, and its third with the first child's equipment.
constexpr int kChildTask = 2;
constexpr int kEquipmentTask = 3;
constexpr uint32_t kAdviceScript = 28;
constexpr uint32_t kBearChildScript = 29;
constexpr uint32_t kEquipChildScript = 31;
constexpr uint32_t kLostWithChildScript = 32;
constexpr uint32_t kEquipSlavesScript = 34;
constexpr uint32_t kLostWithSlavesScript = 39;

// The running tint is stopped before a new one starts, so repeated calls never stack two endless
// tints. Setting white brings back a button that was halted partway to red.
void setBlinking(engine::Node* button, bool blinks) {
    button->stopActions();
    button->setColor(engine::kWhite);
    if (blinks) button->run(act::forever(act::sequence({act::tintTo(1, kUrgent), act::tintTo(1, engine::kWhite)})));
}

// The colour tells how this value fares against its counterpart, so the caller decides what counts
// as better, ties included.
void showValue(engine::Label* label, const std::string& text, bool better) {
    label->setText(text);
    label->setColor(better ? kBetter : kWorse);
}

bool isTutorialOver() {
    return Guider().GetCurrentGuidStep() == kGuidStepNone;
}

// Positions are counted from 1 up to and including kSlavePositions, and the first one that can be
// filled ends the search.
bool canFillASlavePosition() {
    for (int position = 1; position <= QXCardType::kSlavePositions; ++position) {
        if (QXGameGuider::_getEquipStateByLocation(kFirstHouseSlot, position) == kEquipCanFill) return true;
    }
    return false;
}

/// 0 when the tutorial has nothing to say.
uint32_t tutorialScript() {
    if (Guider().GetCurrentGuidStep() != kGuidStepMoreRescues) return 0;
    // These scripts comment on a defeat, so after a win they become 0 and no dialog opens. The
    // scripts returned without this wrapper play after a win as well.
    const auto ifLost = [](uint32_t script) { return Record().won ? 0 : script; };
    switch (Guider().m_iGuidJobState) {
        case kChildTask:
            // Once a card is shown in the second house slot, only a lost fight leaves something to
            // say. Before that, a card that could go there leads to script 31, and none at all to
            // script 29.
            if (Role::getInstance()->inventory().getShowCard(kSecondHouseSlot)) return ifLost(kLostWithChildScript);
            return QXGameGuider::IsExistEquipCardByLocation(kSecondHouseSlot, 0) ? kEquipChildScript : kBearChildScript;
        case kEquipmentTask: return canFillASlavePosition() ? kEquipSlavesScript : ifLost(kLostWithSlavesScript);
        default: return 0;
    }
}

}  // namespace

void QXFightOverDialog::_showTips() {
    if (Record().won) return;
    // The check comes before m_iMaxEquipState is read, both on the next line and later in advise.
    Guider().CheckAllEquipByType(kEquipCanEnhance);
    Guider().m_iFocusEquipState = Guider().m_iMaxEquipState;
    SetVisible({m_pGoButton, m_pHelpLayer}, isTutorialOver());

    const Strength own = ownStrength();
    const Strength other{uint32_t(Record().other.totalHp), Record().other.girlPower};
    // The difference is signed: a tally of 3 against 5 gives -2, which compare and advise take as
    // being behind in skill.
    const int skillLead = Record().ownTally - Record().otherTally;
    compare(own, other, skillLead);
    // Stronger means strictly ahead in both values; a tie in either one is not enough.
    advise(own.worth > other.worth && own.attack > other.attack, skillLead);
    if (isTutorialOver() && !Guider().IsFlagGuidFinish(kGuidFlagFightFailure)) guideToAdvice();
}

/// As it was in the fight; later, as it is now that the player may have done something about it.
QXFightOverDialog::Strength QXFightOverDialog::ownStrength() const {
    if (m_firstDisplay) return {uint32_t(Record().own.totalHp), Record().own.girlPower};
    const Role& role = *Role::getInstance();
    const fight_info now = role.getFightInfo();
    // The sum is widened to 64 bits, since two large 32-bit bounds could wrap before the halving.
    // A fraction is dropped: 101 and 104 give 102.
    const auto mean = [](const rep_glm_info& range) { return uint32_t((uint64_t{range.a_min} + range.a_max) / 2); };
    return {role.FixHP(mean(now.hp)), role.FixAttack(mean(now.damage))};
}

void QXFightOverDialog::compare(Strength own, Strength other, int skillLead) {
    // One side of a pair is always green and the other red. A tie goes against the player: at 500
    // each, his own value is red.
    const auto showPair = [](engine::Label* ownLabel, uint32_t ours, engine::Label* otherLabel, uint32_t theirs) {
        showValue(ownLabel, std::to_string(ours), ours > theirs);
        showValue(otherLabel, std::to_string(theirs), ours <= theirs);
    };
    showPair(m_pMyLife, own.worth, m_pOppLife, other.worth);
    showPair(m_pMyAttack, own.attack, m_pOppAttack, other.attack);
    // Unlike the pairs above, an even result counts in the player's favour here: a lead of 0 is
    // green.
    showValue(m_pSkillValueTip, Utility::Format(QXTextData::GetSkillEffectTip(skillLead), skillLead), skillLead >= 0);
}

// Picks a single piece of advice. An equip state wins over the rest, and the extra tip is looked
// up only when there is none. The tip is stored in the Guider because onEnhance acts on it when
// the button is pressed.
void QXFightOverDialog::advise(bool stronger, int skillLead) {
    const bool canEquip = Guider().m_iMaxEquipState != kEquipNothing;
    const EExtraEquipTip extra = canEquip ? kExtraTipNone : QXGameGuider::CheckExtraEquipTip();
    Guider().m_iExtraEquipTip = extra;
    const bool nothingLacks = !canEquip && extra == kExtraTipNone;
    const bool mayLineUp = Role::getInstance()->getLevel() >= kLineUpLevel;
    const bool outwitted = skillLead < 0;

    // Equip states, extra tips and the two constants above share one range of numbers, as
    // GetFightFailTip takes them all. The extra tip stands if neither branch below applies.
    unsigned advice = extra;
    if (canEquip) {
        advice = Guider().m_iMaxEquipState;
    } else if (nothingLacks && m_firstDisplay && mayLineUp && (stronger || outwitted)) {
        // For example, at level 51 on the first display, with nothing to equip, no extra tip and a
        // skill lead of -2, the advice is 10: m_pBuZhen blinks and m_pGoButton stays still.
        advice = kAdviceLineUp;
    } else if (stronger && !m_firstDisplay && !outwitted) {
        // This may replace an extra tip in the text, but m_iExtraEquipTip keeps it, so onEnhance
        // still follows it.
        advice = kAdviceTryAgain;
    }

    setBlinking(m_pGoButton, advice != kAdviceLineUp && advice != kAdviceTryAgain);
    setBlinking(m_pBuZhen, advice == kAdviceLineUp);
    // The button can be visible without blinking, for instance when the player is behind in skill
    // but has equipment to see to first.
    m_pBuZhen->setVisible(mayLineUp && advice != kAdviceTryAgain && (nothingLacks || outwitted));
    m_pTipWord->setText(QXTextData::GetFightFailTip(advice));
    m_pTipWord->setColor(canEquip ? engine::kWhite : kExtraAdvice);
    if (!canEquip) m_pTipWord->setVisible(isTutorialOver());
}

void QXFightOverDialog::guideToAdvice() {
    // This runs after advise, which may just have shown the button, so the hiding prevails.
    m_pBuZhen->setVisible(false);
    NextFrame(this, [] {
        // Setting the flag keeps _showTips from starting this guide again.
        Guider().SetFlagGuidFinish(kGuidFlagFightFailure);
        QXGuidIndex::ShowGuid(true, kAdviceButton);
        QXGuidDialog::ShowDialog(kAdviceScript);
    });
}

// Relies on the state that _showTips and advise left in the Guider, so they must have run before
// the button is pressed.
void QXFightOverDialog::onEnhance() {
    const EExtraEquipTip extra = Guider().m_iExtraEquipTip;
    if (Guider().m_iMaxEquipState != kEquipNothing) {
        int slot = kFirstHouseSlot;
        int position = kHost;
        Guider().GetFirstLocation(Guider().m_iMaxEquipState, slot, position);
        openEquip(slot, position);
    } else if (extra == kExtraTipNone) {
        // With no advice to follow, the lower side of the fight's own record decides: 800 life
        // against 1000 opens the first house slot, while equal life opens the first girl slot.
        openEquip(Record().own.totalHp < Record().other.totalHp ? kFirstHouseSlot : kFirstGirlSlot, kHost);
    } else if (extra >= kExtraTipInactiveSkill) {
        // The offset from kExtraTipInactiveSkill is the girl's index, so the tips from there on
        // must keep the order of the girl slots: two past it opens kFirstGirlSlot + 2.
        openEquip(kFirstGirlSlot + (extra - kExtraTipInactiveSkill), kHost);
    } else {
        QXMainUILayer::GoMission(extra == kExtraTipNeedChild ? kSkipBirth : kSkipConnectGirl);
    }
    QXGuidIndex::ShowGuid(false);
}

void QXFightOverDialog::openEquip(int slot, int position) {
    QXEquipDialog::ShowDialog(true, slot, this, true, position);
}

void QXFightOverDialog::onEquipEnd() {
    _checkGuid();
    _showTips();
}

void QXFightOverDialog::onBuZhen() {
    QXLineUpDialog::ShowDialog();
}

void QXFightOverDialog::onHelp() {
    QXActivityInfoDialog::ShowDialog(QXGame::kNoticeActivity);
}

void QXFightOverDialog::_checkGuid() {
    // The script is remembered before its dialog opens, because onGuidDialogFinished is not told
    // which script ended.
    m_guideScript = tutorialScript();
    if (m_guideScript != 0) QXGuidDialog::ShowDialog(m_guideScript, this);
}

// Carries on from the script that _checkGuid started. The scripts for a lost fight have no case
// here, so nothing follows them.
void QXFightOverDialog::onGuidDialogFinished() {
    switch (m_guideScript) {
        case kBearChildScript: PushScene(QXBirthChildUI::scene()); break;
        // The guide mode is set before the dialog opens, here and in the case below.
        case kEquipChildScript: Guider().m_iEquipGuidMode = kEquipGuidChild; return openEquip(kSecondHouseSlot, kHost);
        case kEquipSlavesScript:
            Guider().CheckAllEquipByType(kEquipCanFill);
            Guider().m_iEquipGuidMode = kEquipGuidSlaves;
            return openEquip(kFirstHouseSlot, kHost);
    }
}
