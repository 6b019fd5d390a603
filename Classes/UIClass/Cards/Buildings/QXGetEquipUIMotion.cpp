// The tray's motion: bought cards fly in from their price button, sold ones turn into coins that fly to the purse,
// and picked-up ones fly into the package, which then pulses.
#include <cstdlib>

#include "Buildings.h"
#include "GetEquipData.h"
#include "OwnRole.h"
#include "QXGameGuider.h"
#include "QXGetEquipUI.h"
#include "QXMicroCardUI.h"
#include "QXTowValuePannel.h"
#include "Toolkit.h"

namespace {

constexpr int kTextAwaitedCard = 379;

constexpr float kFlightSeconds = 0.5f, kPickUpSeconds = 0.8f, kCoinSeconds = 1, kPulseSeconds = 0.25f;
constexpr float kCoinArc = 50, kPulseScale = 1.2f;
constexpr engine::Color kPulseTint{100, 255, 100}, kWhite{255, 255, 255};

}  // namespace

using buildings::Shop;

void QXGetEquipUI::_showBuyAnimation() {
    const auto& tray = Shop().tray;
    // The tray already holds the new cards while m_shown still has the count from before the buy;
    // the difference is what has to fly.
    const int arrived = static_cast<int>(tray.size()) - m_shown;
    if (arrived < 1) return;
    // Buildings 1 and 2 let up to two new cards fly, the others one. Further arrivals simply
    // appear when the tray is redrawn.
    const bool pairs = Shop().building == 1 || Shop().building == 2;
    const int flights = std::min(arrived, pairs ? 2 : 1);
    m_pMoneyPannel->ShowValueSub(ETowValueType::Coins, Player().getCoin());

    const engine::Point from = toLocal(m_rows[m_pressed].button->positionInWorld());
    bool flying = false;
    // j counts back from the end of the tray. With 6 cards and two flights, j = 1 lands at
    // position 4 and j = 0, the newest, at 5.
    for (int j = flights - 1; j >= 0; --j) {
        const int landing = static_cast<int>(tray.size()) - 1 - j;
        const uint32_t templateId = tray[landing].template_id;
        // An id of 0 means that no card is awaited. The id is cleared so the question comes once,
        // and auto fill stops to wait for the answer. This precedes the place check, so a card
        // beyond the screen is announced too.
        if (templateId == Guider().m_iAwaitedCardId && templateId != 0) {
            Guider().m_iAwaitedCardId = 0;
            _SwitchAutoGenerate(false);
            QXYesNoDialog::ShowDialog(this, kTagAwaitedCard, Text2(kTextAwaitedCard));
        }
        if (landing >= kTraySize) continue;
        QXMicroCardUI* flight = m_flights[j];
        flight->stopActions();
        flight->setVisible(true);
        flight->setPosition(from);
        flight->SetCard(templateId);
        std::vector<engine::ActionRef> steps = {act::sineIn(act::moveTo(kFlightSeconds, _getPointByIndex(landing))),
                                                act::hide()};
        // Only the newest card reports the end; two reports could send two buys.
        if (j == 0) steps.push_back(act::call([this] { _onShowBuyEnd(); }));
        flight->run(act::sequence(std::move(steps)));
        flying = flying || j == 0;
    }
    // When the newest card has no place on the screen, no flight reports back, so the end is
    // called directly.
    if (!flying) _onShowBuyEnd();
}

void QXGetEquipUI::_showSaleAnimation() {
    const engine::Point target = toLocal(m_pMoneyPannel->GetShowPosition(ETowValueType::Coins));
    bool first = true;
    // Uses one coin for each sold card, up to the fourteen there are.
    for (size_t i = 0; i < Shop().selection.size() && i < m_coins.size(); ++i) {
        const int position = Shop().selection[i];
        if (position < 0 || position >= kTraySize) continue;
        engine::Sprite* coin = m_coins[i];
        const engine::Point start = _getPointByIndex(position);
        coin->stopActions();
        coin->setPosition(start);
        coin->setVisible(true);
        // The first coin takes exactly one second, the others between 1 and 1.99, so they arrive
        // scattered.
        const float seconds = first ? kCoinSeconds : kCoinSeconds + static_cast<float>(lrand48() % 100) / 100;
        coin->run(act::sequence({
            act::elasticOut(
                act::curveTo(seconds, start + engine::Point{0, kCoinArc}, target + engine::Point{0, kCoinArc}, target)),
            act::hide(),
        }));
        // The purse counts up once for the whole sale, starting with the first coin.
        if (first) m_pMoneyPannel->ShowValueAdd(ETowValueType::Coins, Player().getCoin(), toWorld(start), false);
        first = false;
    }
    // No sold card had a place on the screen, so the new sum is set without motion.
    if (first) m_pMoneyPannel->SetValue(ETowValueType::Coins, Player().getCoin());
}

void QXGetEquipUI::_showAdoptAnimation() {
    const auto& picked = Shop().selection;
    // Even with nothing to fly the end must run, since a close may be waiting for it.
    if (m_shown == 0 || picked.empty()) {
        _onShowAdoptEnd();
        return;
    }
    // Blocks input until _onShowAdoptEnd, as the widgets are away from their places.
    m_animating = true;
    bool waiting = false;
    for (const int position : picked) {
        if (position < 0 || position >= kTraySize) continue;
        std::vector<engine::ActionRef> steps = {act::sineOut(act::moveTo(kPickUpSeconds, m_pPackage->position())),
                                                act::hide()};
        // The flights start together and last equally long, so the first can report for all of
        // them.
        if (!waiting) steps.push_back(act::call([this] { _onShowAdoptEnd(); }));
        waiting = true;
        m_cards[position]->run(act::sequence(std::move(steps)));
    }
    if (!waiting) _onShowAdoptEnd();
}

void QXGetEquipUI::_onShowAdoptEnd() {
    m_animating = false;
    _resetCards();
    // Read and cleared in one step. A scene that is closing skips the pulse.
    if (std::exchange(m_closeAfterPickUp, false)) {
        engine::director().popScene();
        return;
    }
    m_pPackage->stopActions();
    // The targets are absolute, so a pulse cut short by the next one leaves no lasting size or
    // tint.
    m_pPackage->run(act::sequence({
        act::parallel({act::scaleTo(kPulseSeconds, kPulseScale), act::tintTo(kPulseSeconds, kPulseTint)}),
        act::parallel({act::scaleTo(kPulseSeconds, 1), act::tintTo(kPulseSeconds, kWhite)}),
    }));
}
