/*
 * Takes a paid roll through four states: a request leads from Idle to Rolling, its reply to
 * Rolled, a save to Saving, and finish back to Idle with the changes cleared. A state advances
 * only if await accepts the request, and onRefused steps it back. open draws everything from the
 * card, the state and the changes, which is why apply and finish end with it.
 */
#include "TrainTab.h"

#include "GrowthTables.h"
#include "NetCards.h"
#include "QXCostLabel.h"
#include "QXFloatLabel.h"
#include "Toolkit.h"

void TrainTab::ValueRow::bind(engine::Binder& layout, const std::string& name) {
    layout.member("m_label" + name, now);
    layout.member("m_floatLabel" + name, changed);
}

void TrainTab::ValueRow::show(uint32_t value, uint32_t change) const {
    now->setText(Utility::QXTextData::GetBigNumberBrief(value));
    // A loss arrives as a wrapped unsigned number, which the cast turns back: 4294967291 is shown
    // as -5.
    changed->setData(value, static_cast<int>(change));
}

void TrainTab::bind(engine::Binder& layout) {
    m_repTop.bind(layout, "RepTop");
    m_repBottom.bind(layout, "RepBottom");
    m_glmTop.bind(layout, "GlmTop");
    m_glmBottom.bind(layout, "GlmBottom");
    layout.member("m_floatLabelTotalTop", m_floatLabelTotalTop);
    layout.member("m_floatLabelTotalBottom", m_floatLabelTotalBottom);
    layout.member("m_trainPrice", m_trainPrice);
    layout.member("m_trainDiamondPrice", m_trainDiamondPrice);
    layout.member("m_pButtonTrain", m_pButtonTrain);
    layout.member("m_pButtonDiamondTrain", m_pButtonDiamondTrain);
    layout.member("m_pButtonTrainSave", m_pButtonTrainSave);
    layout.member("m_pButtonTrainCancel", m_pButtonTrainCancel);
    layout.handler("onButtonTrainClick", [this](engine::Button*) { roll(CostTypeEnum::Coins); });
    layout.handler("onButtonDTrainClick", [this](engine::Button*) { roll(CostTypeEnum::Diamonds); });
    layout.handler("onButtonTrainSaveClick", calling(&TrainTab::onButtonTrainSaveClick));
    layout.handler("onButtonTrainCancelClick", calling(&TrainTab::onButtonTrainCancelClick));
}

void TrainTab::open() {
    const RepGlmInfo now = card().getRepGlm();
    m_repTop.show(now.a_max, m_changes.a_max);
    m_repBottom.show(now.a_min, m_changes.a_min);
    m_glmTop.show(now.b_max, m_changes.b_max);
    m_glmBottom.show(now.b_min, m_changes.b_min);
    m_floatLabelTotalTop->setData(now.a_max + now.b_max, static_cast<int>(m_changes.a_max + m_changes.b_max));
    m_floatLabelTotalBottom->setData(now.a_min + now.b_min, static_cast<int>(m_changes.a_min + m_changes.b_min));

    m_trainPrice->setData(CostLabelTypeEnum::Coins, priceIn(CostTypeEnum::Coins));
    m_trainDiamondPrice->setData(CostLabelTypeEnum::Diamonds, priceIn(CostTypeEnum::Diamonds));
    const bool idle = m_state == State::Idle;
    SetVisible({m_trainPrice, m_trainDiamondPrice, m_pButtonTrain, m_pButtonDiamondTrain}, idle);
    SetVisible({m_pButtonTrainSave, m_pButtonTrainCancel}, !idle);
}

// Depends on the points trained so far, so it must be asked anew after a save. train also yields a
// roll of its own, which is dropped because the reply brings the real one.
uint32_t TrainTab::priceIn(CostTypeEnum currency) const {
    uint32_t price = 0;
    rep_glm_info unusedRoll{};
    const int trained = static_cast<int>(card().getInfo().trained_points);
    QXTrainCostTable::getInstance()->train(card().getType(), card().getStar(), currency, trained, price, unusedRoll);
    return price;
}

RequestResult TrainTab::request(card_train_info::Action action) const {
    return NetCards::RequestTrain({card().getId(), static_cast<uint8_t>(m_currency), action});
}

void TrainTab::roll(CostTypeEnum currency) {
    const uint32_t price = priceIn(currency);
    if (!(currency == CostTypeEnum::Coins ? m_screen.checkCoin(price) : m_screen.checkDiamond(price))) return;
    // Set before request, which reads it; apply later files the returned balance under the same
    // currency.
    m_currency = currency;
    if (m_screen.await(request(card_train_info::kRoll))) m_state = State::Rolling;
}

void TrainTab::onButtonTrainSaveClick() {
    if (m_state == State::Rolled && m_screen.await(request(card_train_info::kSave))) m_state = State::Saving;
}

void TrainTab::onButtonTrainCancelClick() {
    if (m_state != State::Rolled) return;
    // Only a cancel that was really sent is counted, or takeCancelReply would claim the reply to a
    // later request.
    if (request(card_train_info::kCancel) == kRequestSent) ++m_cancelRepliesDue;
    finish();
}

bool TrainTab::takeCancelReply() {
    if (m_cancelRepliesDue == 0) return false;
    --m_cancelRepliesDue;
    return true;
}

// Idle and Rolled stay as they are, so a roll that is waiting for the player's decision is not
// lost here.
void TrainTab::onRefused() {
    if (m_state == State::Rolling) m_state = State::Idle;
    if (m_state == State::Saving) m_state = State::Rolled;
}

// The attributes are signed changes in the reply to a roll but new totals in the reply to a save,
// and only the state tells which. A reply in Idle or Rolled is ignored.
void TrainTab::apply(const res_card_train_info& answer) {
    if (answer.card_id != card().getId()) return onRefused();
    if (m_state == State::Saving) return save(answer);
    if (m_state != State::Rolling) return;

    m_screen.setBalance(m_currency, answer.balance);
    m_changes = answer.attributes;
    m_state = State::Rolled;
    open();
}

void TrainTab::save(const res_card_train_info& answer) {
    // Has to run before setRepGlm, since this form compares with what the card has now.
    m_screen.updateAttrFly(answer.attributes);
    card().getInfo().trained_points = answer.trained_points;
    card().setRepGlm(answer.attributes);
    m_screen.showCard();
    role().updateRoleData(&card());
    // Comes after trained_points is written, so that open quotes the next price.
    finish();
}

void TrainTab::finish() {
    m_state = State::Idle;
    m_changes = {};
    open();
}
