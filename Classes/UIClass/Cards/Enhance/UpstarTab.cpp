/*
 * Spends one prop on an attempt to raise the card's star, with two paid options kept as bits. load
 * fills the tab from the card and the terms for its next star, then lists the props and chooses
 * one. A sent attempt leaves a copy of the card's values in m_sent, since the card has already
 * changed when apply runs. apply ends with load, not open, so the same prop stays chosen while it
 * is still listed.
 */
#include "UpstarTab.h"

#include <algorithm>
#include <utility>

#include "CardTables.h"
#include "EnhanceTexts.h"
#include "GrowthTables.h"
#include "NetCards.h"
#include "Proportion.h"
#include "QXCheerDialog.h"
#include "QXCostLabel.h"
#include "QXFlyTextUI.h"
#include "QXMicroCardUI.h"
#include "QXStarBar.h"
#include "Toolkit.h"

namespace {

int PercentOf(uint32_t rate) {
    // Rates are parts of kWhole, so half of kWhole gives half of kPercent. Multiplying first
    // matters: dividing first would turn any rate below kWhole into 0.
    return rate * kPercent / kWhole;
}

template <class... Arguments>
std::string Say(UpstarText text, Arguments... arguments) {
    return Utility::Format(GetCardUpstarString(text), arguments...);
}

}  // namespace

void UpstarTab::StarPanel::bind(engine::Binder& layout, const std::string& suffix) {
    layout.member("m_starBar" + suffix, stars);
    layout.member("m_lableRoom" + suffix, room);
    bounds.bind(layout, suffix);
}

// Star and attributes are passed separately because the second panel shows ones that the card does
// not have yet; only type and quality are read from it.
void UpstarTab::StarPanel::show(const Equipment& card, uint16_t star, const RepGlmInfo& attributes) const {
    const uint16_t quality = QXCardTable::getInstance()->getCardQuality(card.getTemplateId());
    stars->setStar(star);
    bounds.show(attributes);
    room->setText(
        std::to_string(QXUplevelAttrTable::getInstance()->getUpstarGrowthRoom(card.getType(), quality, star)));
}

void UpstarTab::bind(engine::Binder& layout) {
    layout.member("m_buttonUpstar", m_buttonUpstar);
    layout.member("m_buttonBuyUpstarCard", m_buttonBuyUpstarCard);
    layout.member("m_pCardTableUS", m_pCardTableUS);
    layout.member("m_labelNeedPotential", m_labelNeedPotential);
    layout.member("m_labelProvidePotential", m_labelProvidePotential);
    layout.member("m_labelAddProb", m_labelAddProb);
    layout.member("m_labelAddProbFlag", m_labelAddProbFlag);
    layout.member("m_upstarUpProPrice", m_upstarUpProPrice);
    layout.member("m_upstarNotDecreasePrice", m_upstarNotDecreasePrice);
    layout.member("m_spriteUSGou1", m_spriteUSGou1);
    layout.member("m_spriteUSGou2", m_spriteUSGou2);
    m_before.bind(layout, "BeforeUS");
    m_after.bind(layout, "AfterUS");
    layout.handler("onButtonUpstarClick", calling(&UpstarTab::onButtonUpstarClick));
    layout.handler("onButtonBuyUpstarCardClick", [this](engine::Button*) { m_screen.offerUpstarProps(); });
    layout.handler("onButtonUSGou1Click", [this](engine::Button*) { toggle(card_upstar_info::kRaiseChance); });
    layout.handler("onButtonUSGou2Click", [this](engine::Button*) { toggle(card_upstar_info::kKeepPotential); });
}

void UpstarTab::open() {
    m_chosenId = 0;
    load();
}

void UpstarTab::load() {
    const uint16_t star = card().getStar();
    const bool atTop = star >= QXCardType::getMaxCardStar();
    // Terms are looked up by the star aimed at: a card of star 3 reads those for 4. At the top it
    // reads those of its own star, and both panels show the same.
    const uint16_t next = atTop ? star : star + 1;
    if (atTop) ShowError(ResultCode::CardAtMaxStar);
    const UpstarProbRecord* terms = QXUpstarProbTable::getInstance()->getData(next);
    if (!terms) return ShowError(ResultCode::NoStarUpProp);

    showTerms(*terms);
    rep_glm_info raised = card().getRepGlm();
    // The level passed is the present one, so the difference comes from the star alone.
    if (!atTop) addDeltaOptRelGlm(raised, card().attributeDeltaCalc(card().getLevel(), next));
    m_before.show(card(), star, card().getRepGlm());
    m_after.show(card(), next, raised);
    listProps();
}

void UpstarTab::showTerms(const UpstarProbRecord& terms) {
    const uint32_t needed = terms.neededPotential(card().getType());
    m_labelNeedPotential->setText(Say(kUpstarTextProgress, card().getPotential(), needed, needed));
    m_labelAddProb->setText(Say(kUpstarTextChanceOption, PercentOf(terms.boostRate)));
    m_labelAddProbFlag->setText(Say(kUpstarTextChanceBadge, PercentOf(terms.boostRate)));
    m_upstarUpProPrice->setData(CostLabelTypeEnum::Diamonds, terms.boostPrice);
    m_upstarNotDecreasePrice->setData(CostLabelTypeEnum::Diamonds, terms.keepPotentialPrice);
    showOptions();
}

// Props

void UpstarTab::listProps() {
    std::vector<Card*> props = inventory().getAllCardInPackagebyType(kCardStarUpProp);
    // Props below the card's present star are left out: a card of star 3 lists those of star 3 and
    // up.
    std::erase_if(props, [this](const Card* prop) { return prop->getStar() < card().getStar(); });
    m_propIds = idsWorstFirst(props);
    m_buttonBuyUpstarCard->setVisible(m_propIds.empty());
    m_labelProvidePotential->setText("");

    const bool stillThere = std::find(m_propIds.begin(), m_propIds.end(), m_chosenId) != m_propIds.end();
    // An earlier choice is kept while it is still listed; otherwise the first prop is taken, the
    // worst by the order of idsWorstFirst. 0 means none.
    const uint32_t wanted = stillThere ? m_chosenId : m_propIds.empty() ? 0 : m_propIds.front();
    // choose returns early if the prop or the terms for the next star are missing. With the id
    // cleared, the button then reports an error instead of sending an old choice.
    m_chosenId = 0;
    m_pCardTableUS->Show(
        m_propIds, {.pitch = kCellPitch}, [this](uint32_t id) { return getCellView(id); },
        [this](uint32_t id) { choose(id); });
    choose(wanted);
}

engine::Ref<QXTableCellView> UpstarTab::getCellView(uint32_t propId) const {
    const Item* prop = inventory().getSCard(propId);
    const auto cell = createCell(prop);
    if (!cell || !prop) return cell;
    cell->SetToSingleSelect();
    cell->SetShowCorner(true, 1, prop->getNum());
    cell->SetSelected(propId == m_chosenId);
    return cell;
}

void UpstarTab::choose(uint32_t propId) {
    const Item* prop = inventory().getSCard(propId);
    if (!prop) return;
    const int next = card().getStar() + 1;
    const UpstarProbRecord* terms = QXUpstarProbTable::getInstance()->getData(next);
    if (!terms) return engine::logInfo("star:%d is not in upstarPropTable", next);

    m_chosenId = propId;
    // Marks the new choice and unmarks the old one in one pass. An entry without a cell is
    // skipped, and getCellView marks it when the cell is made.
    for (int index = 0; index < std::ssize(m_propIds); ++index)
        if (QXTableCellView* cell = m_pCardTableUS->CellOfEntry(index)) cell->SetSelected(m_propIds[index] == propId);
    uint32_t points = 0;
    prop->beUsed(nullptr, points);
    m_labelProvidePotential->setText(Say(kUpstarTextPropGives, PercentOf(terms->successRate), points));
}

// Options

void UpstarTab::toggle(uint8_t option) {
    // Flips one option and leaves the other alone. Neither open nor apply resets them, so they
    // hold for the next attempt too.
    m_options ^= option;
    showOptions();
}

void UpstarTab::showOptions() {
    SetVisible({m_spriteUSGou1, m_labelAddProbFlag}, m_options & card_upstar_info::kRaiseChance);
    m_spriteUSGou2->setVisible(m_options & card_upstar_info::kKeepPotential);
}

// The attempt

void UpstarTab::onButtonUpstarClick() {
    if (m_chosenId == 0) return ShowError(ResultCode::NoStarUpCard);
    // The copy is taken only when the request is accepted, so a click that is turned down cannot
    // overwrite what a pending reply will be compared with.
    if (m_screen.await(NetCards::RequestUpstar({card().getId(), m_chosenId, m_options})))
        m_sent = {card().getStar(), card().getPotential(), card().getRepGlm()};
}

void UpstarTab::apply(const res_card_upstar_info& answer) {
    constexpr float kFailureSeconds = 0.05f, kFlySeconds = 2;
    if (answer.card_id != card().getId()) return;

    // The answer's handler has filed the card, the diamonds and the prop used up: this only shows what changed.
    const Sent before = std::exchange(m_sent, {});
    // The cast keeps a loss negative: potential going from 30 to 20 gives -10.
    const int gained = static_cast<int>(answer.potential - before.potential);
    // With a new star the potential does not matter. Without one, only a gain below 1 counts as a
    // failure; partial progress gets just the flying text.
    if (answer.star > before.star)
        QXCheerDialog::ShowCheer(ECheerDialogType::StarUp);
    else if (gained < 1)
        QXErrorPopUI::showErrorPop(GetCardUpstarString(kUpstarTextFailed), kFailureSeconds);
    QXFlyTextUI::ShowValueFly(gained, GetCardUpstarString(kUpstarTextPotential), 0, 0, kFlySeconds);
    // The old attributes are handed over because the card already holds the new ones, and
    // comparing with it would show no change.
    m_screen.updateAttrFly(answer.attributes, before.attributes);

    m_screen.showCard();
    m_screen.showBalance(CostTypeEnum::Diamonds, answer.diamonds);
    load();
}
