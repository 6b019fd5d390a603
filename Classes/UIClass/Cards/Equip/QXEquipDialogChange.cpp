// Equipping and taking off, and showing what that has changed.
#include <algorithm>

#include "FightTables.h"
#include "GameLogicInfo.h"
#include "NetCards.h"
#include "QXCheerDialog.h"
#include "QXEquipDialog.h"
#include "QXFlyTextUI.h"
#include "QXGuidDialog.h"
#include "QXGuidIndex.h"
#include "QXTitleActiveDialog.h"
#include "Role.h"
#include "TitleTables.h"

namespace {

constexpr int kTextMostWorth = 68;
constexpr int kTextLeastWorth = 69;
constexpr int kTextMostDamage = 72;
constexpr int kTextLeastDamage = 73;
constexpr int kTextStarTooLow = 222;
constexpr int kTextHostStays = 277;
constexpr int kTextSkillLost = 279;
constexpr int kTextTitleLost = 281;

/// What a change at one position can affect.
struct Yield {
    RepGlmInfo total;
    /// The girl's skills, or the titles of the slot and of the whole household.
    std::vector<uint32_t> active;
};

// Taken before and after a change and then compared. For the household it joins the titles of the
// slot with those of the whole household, as one card can affect both. For a girl only the active
// skills in her own slot count.
Yield YieldOf(EquipPosition position) {
    const EquipProxy& inventory = Role::getInstance()->inventory();
    if (!position.isGirlSlot()) {
        Yield yield{inventory.getRepGlm(EquipProxy::kWholeHousehold), inventory.getTitles(position.slot)};
        std::ranges::copy(inventory.getTitles(EquipProxy::kWholeHousehold), std::back_inserter(yield.active));
        return yield;
    }

    Yield yield{inventory.getRepGlm(kFirstGirlSlot), {}};
    for (const GirlSkillState& skill : inventory.getSlottedSkills())
        if (skill.active && int(skill.slot) == position.slot) yield.active.push_back(skill.skillId);
    return yield;
}

template <class Table>
std::string NameIn(uint32_t id) {
    const auto* record = Table::getInstance()->getData(id);
    // An id without a record gives an empty name, so the message still appears.
    return record ? record->name : "";
}

// In the midst of a tutorial step the guide is also ended, since it could not go on from a refused
// tap.
void RefuseToTakeOffHost() {
    QXErrorPopUI::showErrorPop(Text2(kTextHostStays));
    const EGameGuidStep step = Guider().GetCurrentGuidStep();
    if (step == kGuidStepNone || step == kGuidStepOver) return;
    Guider().SetGuidStep(kGuidStepNone);
    QXGuidIndex::ShowGuid(false);
}

void ExplainFirstTitle() {
    constexpr uint32_t kFirstTitleScript = 27;
    // The explanation comes once: the flag is set before the dialog opens, and a running tutorial
    // puts it off without using it up.
    if (Guider().GetCurrentGuidStep() != kGuidStepNone || Guider().IsFlagGuidFinish(kGuidFlagActivation)) return;
    Guider().SetFlagGuidFinish(kGuidFlagActivation);
    QXGuidDialog::ShowDialog(kFirstTitleScript);
}

}  // namespace

// A card from the package is put on, and one already equipped is taken off. The moves go into a
// shared queue that is sent to the server, and applyMoves reads the same queue when the answer is
// a success, so nothing changes locally before that.
void QXEquipDialog::onEquip() {
    const Equipment* card = selectedCard();
    if (!card) return;
    const bool puttingOn = isPackageCardSelected();
    // A host can be replaced by another but not simply taken off.
    if (!puttingOn && QXCardType::isMainType(card->getType())) return RefuseToTakeOffHost();
    if (puttingOn && !ENGINE_CHECK(Role::getInstance()->isCanEquipCard(card)))
        return QXErrorPopUI::showErrorPop(Text2(kTextStarTooLow));

    QXGame::SEquipRequestQueue& moves = QXGame::Logic().equipQueue();
    moves.clear();
    // A slave leaves before its successor arrives: replacing card 5 by card 8 in slot 201 queues 5
    // to the package, then 8 to 201. For a host only the new card is queued.
    if (const Equipment* leaving = m_position.card(); leaving && !m_position.isHost())
        moves.push_back({leaving->getId(), kInPackage});
    if (puttingOn) moves.push_back({card->getId(), static_cast<uint8_t>(m_position.slot)});
    AwaitReply(NetCards::RequestEquipCMD(moves), this, [this](int result) {
        if (result == ResultCode::Success) applyMoves();
    });
}

// The yield has to be read on both sides of the loop, as equipCard changes the inventory that it
// is computed from.
void QXEquipDialog::applyMoves() {
    const Yield before = YieldOf(m_position);
    for (const equip_card_info& move : QXGame::Logic().equipQueue())
        Role::getInstance()->inventory().equipCard(move.card_id, move.location);
    const Yield after = YieldOf(m_position);

    // The views and candidates are renewed first, because the cards have moved; the chosen card's
    // details are emptied before the changes fly over the screen.
    showSlot();
    _loadSelectCards();
    _setSelectCardInfo(nullptr);
    _showValueChange(after.total - before.total);
    _showSkillOrTitlesChange(before.active, after.active);

    refreshHints();
    if (Guider().m_iMaxEquipState == kEquipNothing) Guider().m_iExtraEquipTip = Guider().CheckExtraEquipTip();
    _checkGuid();
}

void QXEquipDialog::_showValueChange(const RepGlmInfo& change) {
    constexpr float kFlySeconds = 1;
    const bool ofGirls = m_position.isGirlSlot();
    // The differences are read as signed numbers, since a change may also be a loss.
    const int most = static_cast<int>(change.a_max), least = static_cast<int>(change.a_min);
    const EGameGuidStep step = Guider().GetCurrentGuidStep();
    if (most != 0 && step >= kGuidStepStory && step <= kGuidStepMoreRescues)
        QXCheerDialog::ShowCheer(ofGirls ? ECheerDialogType::AttackRaised : ECheerDialogType::WorthRaised);

    // The lower bound waits a second for the upper one to pass, or starts at once if the upper one
    // has not changed.
    QXFlyTextUI::ShowValueFly(most, Text2(ofGirls ? kTextMostDamage : kTextMostWorth), 0, 0, kFlySeconds);
    QXFlyTextUI::ShowValueFly(least, Text2(ofGirls ? kTextLeastDamage : kTextLeastWorth), 0,
                              most != 0 ? kFlySeconds : 0, kFlySeconds);
}

// One a second, the gains first.
void QXEquipDialog::_showSkillOrTitlesChange(const std::vector<uint32_t>& before, const std::vector<uint32_t>& after) {
    const bool ofSkills = m_position.isGirlSlot();
    int shown = 0;
    for (const uint32_t id : after)
        if (std::ranges::count(before, id) == 0) QXTitleActiveDialog::Show(ofSkills, id, shown++);
    // Only a title gained, not a skill, leads to the explanation.
    if (shown > 0 && !ofSkills) ExplainFirstTitle();
    for (const uint32_t id : before)
        if (std::ranges::count(after, id) == 0) showLoss(id, shown++);
}

void QXEquipDialog::showLoss(uint32_t id, float delay) {
    constexpr engine::Point kFrom{325, 246}, kTo{125, 246};
    constexpr float kFontSize = 16, kFlySeconds = 1, kRestSeconds = 0.5f, kOutline = 1.5f;
    const std::string text = m_position.isGirlSlot() ? Text2(kTextSkillLost) + NameIn<QXFightMagicTable>(id)
                                                     : Text2(kTextTitleLost) + NameIn<QXTitleTable>(id);
    constexpr engine::Color kWarning{255, 0, 0};
    engine::Label* label = add(engine::make<engine::Label>(text, kFontSize));
    label->setColor(kWarning);
    label->setOutline(kOutline, engine::kWhite);
    label->setPosition(kFrom);
    // The label waits unseen until its delay is over, so that several losses do not cover each
    // other.
    label->setVisible(false);

    // onClose refuses to work while this count is above zero. It goes up before the sequence
    // starts and down as the label is about to be removed, so each label must run to its end for
    // the screen to close.
    ++m_flyingLosses;
    label->run(act::sequence({act::delay(delay), act::show(), act::moveTo(kFlySeconds, kTo), act::delay(kRestSeconds),
                              act::call([this] { --m_flyingLosses; }), act::removeSelf()}));
}
