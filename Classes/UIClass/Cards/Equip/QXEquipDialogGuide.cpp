// The tutorial's three visits to the equip screen, and the hints that follow it.
#include <algorithm>
#include <optional>
#include <utility>

#include "GirlSlots.h"
#include "QXEquipDialog.h"
#include "QXGuidDialog.h"
#include "QXGuidIndex.h"
#include "QXIconCardUI.h"
#include "QXMicroCardUI.h"
#include "Role.h"

namespace {

constexpr uint32_t kFirstGirlTemplate = 5001;
constexpr int kSecondHouseholdSlot = kFirstHouseholdSlot + 1;
constexpr float kInsideTarget = 0.95f;
/// One for each girl slot from the first.
constexpr int kExtraTipLastInactiveSkill = kExtraTipInactiveSkill + GirlSlots::kMaxSlots - 1;

/// The first empty slave position of the first household slot that the package has a card for.
std::optional<int> SlaveToFill() {
    for (int sub = 0; sub < QXCardType::kSlavePositions; ++sub) {
        const bool empty = !EquipPosition{kFirstHouseholdSlot, sub}.card();
        // Positions count from 0 here, but the guider is asked with numbers from 1: for sub 0 it
        // gets 1.
        if (empty && Guider().IsExistEquipCardByLocation(kFirstHouseholdSlot, sub + 1)) return sub;
    }
    // Either no position is empty or the package has nothing for those that are; guideToSlaves
    // then ends in both cases.
    return std::nullopt;
}

bool HasReplacedFirstGirl() {
    // 0, no girl at all, does not count as a replacement.
    const uint32_t girl = Role::getInstance()->getPlayerGirlID();
    return girl != 0 && girl != kFirstGirlTemplate;
}

int CountActiveSkills(int slot) {
    return std::ranges::count_if(
        Role::getInstance()->inventory().getSlottedSkills(),
        [slot](const GirlSkillState& skill) { return skill.active && int(skill.slot) == slot; });
}

}  // namespace

void QXEquipDialog::refreshHints() {
    Guider().CheckAllEquipByType(kEquipCanEnhance);
    // Read after the check, so that the focus takes the maximum as the check leaves it.
    Guider().m_iFocusEquipState = Guider().m_iMaxEquipState;
}

void QXEquipDialog::_checkGuid() {
    // Its hints wait until the screen is shown, on the frame after it enters.
    if (!isOnStage()) return;
    // The order matters: the hint places the marker first, and a tutorial guide may then move or
    // hide it. With no tutorial mode on, guideToSkills leaves the marker where the hint put it.
    _HideForGuid();
    _checkShowIndexEffect();
    switch (Guider().m_iEquipGuidMode) {
        case kEquipGuidGirl: return guideToHost(kFirstGirlSlot, HasReplacedFirstGirl());
        case kEquipGuidChild: return guideToHost(kSecondHouseholdSlot, EquipPosition{kSecondHouseholdSlot}.host());
        case kEquipGuidSlaves: return guideToSlaves();
        case kEquipGuidNone: return guideToSkills();
    }
}

// The tutorial

void QXEquipDialog::_HideForGuid() {
    const EEquipGuidMode mode = Guider().m_iEquipGuidMode;
    m_pEnhanceButton->setVisible(mode == kEquipGuidNone);
    if (mode == kEquipGuidNone) return;
    // Only the guide to the slave positions shows them.
    for (QXMicroCardUI* view : m_pSlaveCardUIs) view->setVisible(mode == kEquipGuidSlaves);
}

// Keeps no record of its progress: each check works out the stage afresh from what is chosen and
// equipped. The player is led to the host's position, then to a card, then to the equip button,
// and once done is true, to the way out.
void QXEquipDialog::guideToHost(int slot, bool done) {
    if (done) return pointAtClose();
    if (const EquipPosition host{slot}; m_position != host) return _showEffectIndex(host);
    markNextTap();
}

void QXEquipDialog::guideToSlaves() {
    constexpr uint32_t kFirstSlaveScript = 35;
    if (m_position.slot != kFirstHouseholdSlot) return markSlot(kFirstHouseholdSlot);
    const std::optional<int> sub = SlaveToFill();
    if (!sub) return pointAtClose();
    // The scripts follow the positions, so sub 2 plays 35 + 2 = 37. The marker stays as
    // _checkShowIndexEffect left it.
    playOnce(kFirstSlaveScript + *sub);
}

void QXEquipDialog::pointAtClose() {
    constexpr engine::Point kCloseButton{452, 291};
    // Hidden so that the marker does not draw the eye away from the hand at the close button.
    m_marker.Hide();
    QXGuidIndex::ShowGuid(true, kCloseButton);
}

// After it

void QXEquipDialog::guideToSkills() {
    constexpr engine::Point kSkillList{295, 185}, kCloseButton{450, 290};
    constexpr uint32_t kSkillListScript = 52, kSecondSkillScript = 63;
    constexpr int kSkillsWanted = 2;
    if (Guider().GetCurrentGuidStep() != kGuidStepNone) return;

    if ((Guider().m_iPendingExtraGuid & kGuidFlagSkillsAndTitles) != 0) {
        // A lost fight's advice may open an empty slot, where this hand would let nothing be tapped.
        if (!m_pSkillTable->CellOfEntry(0)) return;
        // Each check tells it again, until the player has looked at a skill or title.
        QXGuidIndex::ShowGuid(true, kSkillList);
        QXGuidDialog::ShowDialog(kSkillListScript);
    } else if (Guider().GetCurrentGuidMissionID() == kSecondSkillMission) {
        // Counts for the chosen slot only. With one active skill the hand points at the skill
        // list; with two the script plays and the hand moves to the close button.
        const bool done = CountActiveSkills(m_position.slot) >= kSkillsWanted;
        if (done) playOnce(kSecondSkillScript);
        QXGuidIndex::Suggest(done ? kCloseButton : kSkillList);
    }
}

void QXEquipDialog::playOnce(uint32_t script) {
    // Remembers just the last script, so repeated checks do not replay it, but another one in
    // between lets it play again: 35, 35, 36, 35 plays 35, 36, 35.
    if (std::exchange(m_lastScript, script) != script) QXGuidDialog::ShowDialog(script);
}

// The marker

void QXEquipDialog::_checkShowIndexEffect() {
    const Utility::QXGameGuider& guider = Guider();
    // Anything to equip or enhance outranks the tip about an inactive skill. The flag is dropped
    // for this reason and not by the check itself, so the tip can hold through several checks.
    if (guider.m_iMaxEquipState != kEquipNothing) m_firstCheck = false;
    if (m_firstCheck && guider.m_iExtraEquipTip >= kExtraTipInactiveSkill &&
        guider.m_iExtraEquipTip <= kExtraTipLastInactiveSkill) {
        // The tips run parallel to the girl slots: kExtraTipInactiveSkill + 2 means the third one.
        // The range test above keeps other tips from being read as slots.
        const int slot = kFirstGirlSlot + (guider.m_iExtraEquipTip - kExtraTipInactiveSkill);
        return slot == m_position.slot ? m_marker.PointAt(m_pAvtiveSkillIndex, kInsideTarget) : markSlot(slot);
    }

    const EEquipState state = guider.m_iFocusEquipState;
    EquipPosition hinted;
    if (state == kEquipNothing || !guider.GetFirstLocation(state, hinted.slot, hinted.sub)) return m_marker.Hide();
    // The position may be right while its card is not selected. The marker then goes to the
    // position, since tapping it selects the card that the enhance button works on.
    if (hinted != m_position || (m_position.card() && !selectedCard())) return _showEffectIndex(hinted);
    if (state == kEquipCanEnhance) return m_marker.PointAt(m_pEnhanceButton);
    markNextTap();
}

void QXEquipDialog::markSlot(int slot) {
    if (rowOf(slot) != rowOf(m_position.slot) || !cellOfSlot(slot)) revealSlot(slot);
    // The cell is looked up again, because revealSlot may have brought it into being.
    m_marker.PointAt(cellOfSlot(slot), kInsideTarget);
}

void QXEquipDialog::_showEffectIndex(EquipPosition wanted) {
    constexpr float kAroundTarget = 1.08f;
    // Slot before position: the views that viewOf finds by sub alone belong to the chosen slot.
    if (wanted.slot != m_position.slot) return markSlot(wanted.slot);
    m_marker.PointAt(viewOf(wanted.sub), wanted.isHost() ? 1 : kAroundTarget);
}

void QXEquipDialog::markNextTap() {
    if (isPackageCardSelected()) return m_marker.PointAt(m_pEquipButton);
    // Entry 0 is the head of the sorted list. With the shortcut on and no card that may be
    // equipped, it is the shortcut itself.
    m_marker.PointAt(m_pEquipTable->CellOfEntry(0));
}
