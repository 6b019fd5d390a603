/*
 * Previews and requests the step to the card's next grade, paid for with coins and other cards.
 * open lists the candidates and shows how many are needed; recalculate counts what the selection
 * is worth and, once that meets the need exactly, has the step priced. send checks the count again
 * before the request, and apply writes the confirmed grade before the payment is settled.
 */
#include "UpgradeTab.h"

#include "CardLook.h"
#include "CardSources.h"
#include "EnhanceTexts.h"
#include "GrowthTables.h"
#include "NetCards.h"
#include "QXCheerDialog.h"
#include "QXCostLabel.h"
#include "QXMainUILayer.h"
#include "Toolkit.h"

namespace {

constexpr int kTextPickMaterials = 19;
constexpr int kTextTooFewCards = 54;

}  // namespace

void UpgradeTab::GradePanel::bind(engine::Binder& layout, const std::string& suffix) {
    auto mark = marks.begin();
    // The names must stay in grade order, because show lights marks[grade - 1]. The iterator has
    // no bounds check, so marks needs room for all four.
    for (const std::string grade : {"Pu", "Liang", "You", "Ji"})
        layout.member("m_spriteGrade" + grade + suffix, *mark++);
    layout.member("m_labelGradeDesc" + suffix, description);
}

void UpgradeTab::GradePanel::show(int grade) const {
    constexpr engine::Color kUnlit{128, 128, 128};
    description->setText(Utility::Format(GetCardGradeString(grade), grade * kLevelsPerGrade));
    for (int i = 0; i < std::ssize(marks); ++i) marks[i]->setColor(i + 1 == grade ? engine::kWhite : kUnlit);
}

void UpgradeTab::bind(engine::Binder& layout) {
    layout.member("m_buttonUpgrade", m_buttonUpgrade);
    layout.member("m_buttonGetUpgradeCard", m_getCardsButton);
    layout.member("m_labelNeedSameStarCard", m_labelNeedSameStarCard);
    layout.member("m_labelAllCard", m_labelAllCard);
    layout.member("m_labelNeedCardStar", m_labelNeedCardStar);
    layout.member("m_upgradePrice", m_priceLabel);
    m_before.bind(layout, "BeforeUG");
    m_after.bind(layout, "AfterUG");
    layout.handler("onButtonUpgradeClick", calling(&UpgradeTab::onButtonUpgradeClick));
    layout.handler("onButtonGetUpgradeCardClick", calling(&UpgradeTab::onButtonGetUpgradeCardClick));
}

void UpgradeTab::open() {
    const int grade = card().getGrade();
    // At the top grade the target stays put, so both panels show the same grade and the tab is
    // still filled in.
    const int target = isAtTopGrade() ? grade : grade + 1;
    if (isAtTopGrade()) ShowError(ResultCode::CardAtMaxGrade);
    list(inventory().getAllCardInPackageByUpgrade(card()));

    int needed = 0;
    QXCardType::getUpgradeNeedCardNum(grade, target, needed);
    showChosen(0, needed);
    showShortage(needed);
    m_labelNeedCardStar->setText(std::to_string(card().getStaticStar()));
    m_before.show(grade);
    m_after.show(target);
    showListPrice(target);
}

void UpgradeTab::showChosen(int chosen, int needed) {
    m_labelNeedSameStarCard->setText(
        Utility::Format(GetCardGradeString(kGradeTextCardsNeeded), needed, card().getStaticStar(), chosen, needed));
}

// Each candidate counts for what its grade is worth, not as one card. With 4 needed and two
// candidates worth 1 and 2, lacking is 1 and the shortage text replaces the count; another worth 1
// brings it to 0 and the count returns.
void UpgradeTab::showShortage(int needed) {
    int lacking = needed;
    for (uint32_t id : candidates())
        lacking -= QXCardType::getUpgradeValueCardNum(inventory().getDCard(id)->getGrade());
    m_labelNeedSameStarCard->setVisible(lacking <= 0);
    m_labelAllCard->setVisible(lacking > 0);
    m_labelAllCard->setText(Text(kTextTooFewCards, needed, lacking));
}

void UpgradeTab::showListPrice(int targetGrade) {
    constexpr int kFirstPricedGrade = 2;
    const CostRecord* prices = QXUpCoinCostTable::getInstance()->getData(card().getStar());
    // Entry 0 holds the price of reaching grade 2, so a target of 3 reads entry 1. A target of 1
    // would give -1, which the check below turns into an error.
    const int entry = targetGrade - kFirstPricedGrade;
    if (!prices || entry < 0 || entry >= std::ssize(prices->coinsByGrade)) return ShowError(ResultCode::NoUpgradePrice);
    m_priceLabel->setData(CostLabelTypeEnum::Coins, prices->coinsByGrade[entry]);
}

// Returns false only for a surplus or a card at its top grade. Other codes pass, since a selection
// may be unfinished while the player is still picking.
bool UpgradeTab::recalculate() {
    int chosen = 0, needed = 0;
    const int code = inventory().checkUpgradeValue(card().getId(), materialIds(), chosen, needed);
    if (code == ResultCode::TooManyUpgradeCards || code == ResultCode::CardAtMaxGrade) {
        ShowError(code);
        return false;
    }
    showChosen(chosen, needed);
    if (chosen == needed) priceSelection();
    return true;
}

// The preview is read only on Success, so after a failure the price and the right-hand grade stay
// as they were.
void UpgradeTab::priceSelection() {
    UpgradeInfo preview;
    const int code = inventory().upgradeCalc(card().getId(), materialIds(), role().getCoin(), preview);
    if (code == ResultCode::NotEnoughCoins) return m_screen.offerCoins();
    if (code != ResultCode::Success) return ShowError(code);
    showPrice(preview.coinCost);
    m_after.show(preview.newGrade);
}

void UpgradeTab::onButtonUpgradeClick() {
    if (m_screen.isBusy()) return;
    if (isAtTopGrade()) return ShowError(ResultCode::CardAtMaxGrade);
    confirmAndSend(QXUplevelCardUI::kConfirmUpgrade);
}

void UpgradeTab::send() {
    if (!hasMaterials(kTextPickMaterials)) return;
    int chosen = 0, needed = 0;
    // Stricter than recalculate: any nonzero code stops the request here.
    if (const int code = inventory().checkUpgradeValue(card().getId(), materialIds(), chosen, needed))
        return ShowError(code);
    request(NetCards::RequestUpgrade);
}

void UpgradeTab::apply(const res_card_upgrade_info& answer) {
    if (!isAnswered(answer.card_id)) return;
    // Compared before the new grade is written, or there would be no rise left to cheer.
    if (answer.grade > card().getGrade()) QXCheerDialog::ShowCheer(ECheerDialogType::GradeUp);
    card().getInfo().grade = static_cast<uint8_t>(answer.grade);
    m_screen.showCard();
    payAndConsume(answer.coins);
}

void UpgradeTab::onButtonGetUpgradeCardClick() {
    switch (card().getType()) {
        case kCardChild: QXMainUILayer::GoMission(kSkipBirth); break;
        case kCardGirl: QXMainUILayer::GoMission(kSkipConnectGirl); break;
        default: GoToBuildingOf(card().getType());
    }
}
