/*
 * Previews and requests the feeding of cards of the same type. open shows the card with no gain
 * and lists the candidates; recalculate asks the inventory what the present selection would cost
 * and bring, and leaves any failure to explain, which picks an error, a coin offer or the question
 * about upgrading. apply shows the changes first, then files them in the card and settles the
 * payment.
 */
#include "UplevelTab.h"

#include <algorithm>

#include "NetCards.h"
#include "QXCheerDialog.h"
#include "QXCostLabel.h"
#include "QXDynamicCardUI.h"
#include "QXGameGuider.h"
#include "QXMainUILayer.h"
#include "Toolkit.h"

namespace {

constexpr int kTextPickMaterials = 18;
constexpr int kTextSelectUpToStar = 23;

/// The preview's two rolls are independent, so it can come out below what the card has.
std::string GainText(uint32_t now, uint32_t next) {
    // The values are unsigned, so a plain subtraction could wrap to a huge number. From 100 to 130
    // reads +30, from 100 to 90 reads +0.
    return Utility::Format("+%u", std::max(next, now) - now);
}

}  // namespace

void UplevelTab::bind(engine::Binder& layout) {
    layout.member("m_buttonUplevel", m_buttonUplevel);
    layout.member("m_buttonGetUplevelCard", m_getCardsButton);
    layout.member("m_buttonBuyUplevelCard", m_buttonBuyUplevelCard);
    layout.member("m_pLabelSelectStar", m_pLabelSelectStar);
    layout.member("m_spriteGouSelect", m_spriteGouSelect);
    layout.member("m_uplevelPrice", m_priceLabel);
    layout.member("m_lableLevelBeforeUL", m_lableLevelBeforeUL);
    layout.member("m_lableLevelAfterUL", m_lableLevelAfterUL);
    layout.member("m_lableLevelAfterDeltaUL", m_lableLevelAfterDeltaUL);
    layout.member("m_spriteRepAfterDeltaUp", m_spriteRepAfterDeltaUp);
    layout.member("m_spriteGlmAfterDeltaUp", m_spriteGlmAfterDeltaUp);
    m_before.bind(layout, "BeforeUL");
    m_after.bind(layout, "AfterUL");
    m_gain.bind(layout, "AfterDeltaUL");
    layout.handler("onButtonGouClick", calling(&UplevelTab::onButtonGouClick));
    layout.handler("onButtonUplevelClick", calling(&UplevelTab::onButtonUplevelClick));
    layout.handler("onButtonGetUplevelCardClick", calling(&UplevelTab::onButtonGetUplevelCardClick));
    layout.handler("onButtonBuyUplevelCardClick", [](engine::Button*) {});
}

void UplevelTab::open() {
    constexpr int kAlwaysCheapStar = 2;
    // One star below the player's, but never under 2: a player of star 5 reads 4, one of star 1 to
    // 3 reads 2.
    m_pLabelSelectStar->setText(Text(kTextSelectUpToStar, std::max(role().getStar() - 1, kAlwaysCheapStar)));
    for (engine::Label* level : {m_lableLevelBeforeUL, m_lableLevelAfterUL})
        level->setText(std::to_string(card().getLevel()));
    m_before.show(card().getRepGlm());
    m_after.show(card().getRepGlm());
    showGain(card().getLevel(), {});
    showPrice(0);
    list(inventory().getAllCardInPackagebyType(card().getType()));
}

void UplevelTab::showGain(uint16_t newLevel, const rep_glm_info& gain) {
    const rep_glm_info now = card().getRepGlm();
    // The gain is added to a copy, so a preview leaves the card alone.
    rep_glm_info next = now;
    addDeltaOptRelGlm(next, gain);
    m_lableLevelAfterDeltaUL->setText(GainText(card().getLevel(), newLevel));
    m_gain.upper->setText(GainText(now.a_max, next.a_max));
    m_gain.lower->setText(GainText(now.a_min, next.a_min));
}

bool UplevelTab::picksByItself(const Equipment* material) const {
    return isAutoSelecting() && Guider().IsAutoSacrificeCard(material);
}

void UplevelTab::onButtonGouClick() {
    if (m_screen.isBusy()) return;
    setAutoSelect(!isAutoSelecting());
    // Cards pick themselves only as they first come into view, so the list is built again for the
    // new setting to reach those already shown.
    open();
    m_screen._checkGuid();
}

bool UplevelTab::recalculate() {
    UplevelInfo preview;
    if (const int code = inventory().uplevelCalc(card().getId(), materialIds(), role().getCoin(), preview)) {
        explain(code);
        return false;
    }
    showPrice(preview.coinCost);
    showGain(preview.newLevel, preview.attributeGain);
    return true;
}

// Coins are offered only while no sale is open; otherwise the shortage is shown as a plain error.
// The upgrade question needs a selection and enough cards in the package for the next grade, so
// that a yes can be followed through.
void UplevelTab::explain(int code) {
    if (code == ResultCode::NotEnoughCoins && m_screen.m_sale == QXUplevelCardUI::Sale::None)
        m_screen.offerCoins();
    else if (code == ResultCode::LevelCappedByGrade && !selection().empty() && canUpgradeNow())
        m_screen.askToUpgrade();
    else
        ShowError(code);
}

// Tests all candidates at once, so a surplus is as good as an exact match: with 3 needed and 5 at
// hand the code is TooManyUpgradeCards, and the answer is still yes. The price of the upgrade is
// not looked at.
bool UplevelTab::canUpgradeNow() const {
    const std::vector<uint32_t> all = idsWorstFirst(inventory().getAllCardInPackageByUpgrade(card()));
    int value = 0, needed = 0;
    const int code = inventory().checkUpgradeValue(card().getId(), all, value, needed);
    return code == ResultCode::Success || code == ResultCode::TooManyUpgradeCards;
}

void UplevelTab::onButtonUplevelClick() {
    if (m_screen.isBusy()) return;
    m_screen._checkGuid();
    // This is the limit for any card; the lower one set by the grade shows up as
    // LevelCappedByGrade in the preview.
    if (card().getLevel() >= QXCardType::getMaxCardLevel()) return ShowError(ResultCode::CardAtMaxLevel);
    confirmAndSend(QXUplevelCardUI::kConfirmUplevel);
}

void UplevelTab::send() {
    if (hasMaterials(kTextPickMaterials)) request(NetCards::RequestEnhance);
}

void UplevelTab::apply(const res_card_uplevel_info& answer) {
    constexpr int kCountingSteps = 3;
    constexpr float kSecondsPerStep = 0.5f;
    if (!isAnswered(answer.card_id)) return;

    // The cheer and updateAttrFly both compare the answer with the card as it was, so they must
    // run before uplevelSet.
    if (answer.level > card().getLevel()) QXCheerDialog::ShowCheer(ECheerDialogType::LevelUp);
    m_screen.updateAttrFly(answer.attributes);
    m_screen.m_pCardUI->ShowLevelUp(answer.level, answer.experience, kCountingSteps, kSecondsPerStep);
    card().uplevelSet(answer);
    payAndConsume(answer.coins);
    role().updateRoleData(&card());
}

void UplevelTab::onButtonGetUplevelCardClick() {
    const int type = card().getType();
    // For a type outside these three groups the button does nothing.
    if (QXCardType::isGirlType(type))
        QXMainUILayer::GoMission(kSkipConnectGirl);
    else if (QXCardType::isChildType(type))
        QXMainUILayer::GoMission(kSkipBirth);
    else if (QXCardType::isEquippedType(type))
        QXMainUILayer::GoMission(kSkipCardBuildings);
}
