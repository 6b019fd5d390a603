/*
 * Plays one side's attack as a relay of card flights over three lanes. SetData and SetPannels come
 * first; ShowEffect then launches the first cards, and each landing in _onAnimationEnd passes the
 * card's share to the panels and sends the next card down the same lane. All lanes draw on the one
 * counter m_cardsLeft, which picks the next card and tells which one is last.
 */
#include "QXFightAttackCard.h"

#include <algorithm>

#include "FightHabits.h"
#include "QXFightBoy.h"
#include "QXFightFlyCard.h"
#include "QXFightTopPannel.h"
#include "Toolkit.h"

REGISTER_CLASS(QXFightAttackCard, "QXFightAttackCard.ccbi");

namespace {

constexpr float kLaunchInterval = 0.25f;
constexpr float kFlightSeconds = 0.75f;
constexpr float kLaunchScale = 0.5f;
constexpr float kLeanDegrees = 35;
constexpr float kHealSeconds = 0.5f;
constexpr float kHealScale = 0.5f;

}  // namespace

engine::Ref<QXFightAttackCard> QXFightAttackCard::CreateModel() {
    return LoadLayout<QXFightAttackCard>();
}

void QXFightAttackCard::bind(engine::Binder& layout) {
    layout.members("m_pCard", m_pCards);
    layout.members("m_pModelLayer", m_pModelLayers);
}

void QXFightAttackCard::onLoaded() {
    for (size_t lane = 0; lane < kLanes; ++lane) {
        m_heals[lane] = fight::AddParticles(this, "Effects/FightBlood.plist", engine::Blend::Normal);
        m_heals[lane]->setScale(kHealScale);
        m_trails[lane] = fight::AddParticles(m_pCards[lane], "Effects/FightCard.plist");
        m_trails[lane]->setPosition(m_pCards[lane]->size().centre());
    }
}

void QXFightAttackCard::SetData(const QXGame::SFightRoleInfo& side) {
    m_cards = side.attachedCards;
}

void QXFightAttackCard::SetPannels(QXFightTopPannel* own, QXFightTopPannel* target) {
    m_ownPanel = own;
    m_targetPanel = target;
}

void QXFightAttackCard::Reset() {
    m_cardsLeft = m_cards.size();
    // Stopping a card also drops its pending landing call, so an attack that is reset deals no
    // further shares.
    for (QXFightFlyCard* card : m_pCards) fight::StopAndHide({card});
    setVisible(false);
}

bool QXFightAttackCard::IsStopAction() const {
    // Only the cards are asked, so a heal still on its way home does not keep the attack running.
    return std::ranges::all_of(m_pCards, [](const engine::Node* card) { return fight::IsIdle({card}); });
}

void QXFightAttackCard::ShowEffect(const Attack& attack) {
    Reset();
    setVisible(true);
    m_attack = attack;
    // Taken once per attack: later cards fly to where the target stood at the launch, even if he
    // has moved since.
    m_targetPoint = m_pModelLayers.front()->toLocal(attack.target->GetAttackPos());
    const bool rightward = m_targetPoint.x > size().centre().x;

    // loadNextCard lowers m_cardsLeft, so with two cards the loop ends before the third lane.
    for (size_t lane = 0; lane < kLanes && m_cardsLeft > 0; ++lane) {
        QXFightFlyCard* card = m_pCards[lane];
        card->SetEffectType(attack.quality, rightward);
        card->setRotation(rightward ? kLeanDegrees : -kLeanDegrees);
        // The trail is a child of the card, and the opposite angle cancels the card's lean.
        m_trails[lane]->setRotation(-card->rotation());
        const auto launch = [this, lane] {
            fight::Emit(m_trails[lane]);
            PlaySound(kSoundThrow);
        };
        // loadNextCard runs while the sequence is being built, not after the delay, so picture and
        // share are set at once. The lanes start at 0, 0.25 and 0.5 seconds.
        card->run(
            act::sequence({act::delay(lane * kLaunchInterval), act::show(), act::call(launch), loadNextCard(lane)}));
    }
}

/// The next card's share. The last takes what the division leaves over.
int QXFightAttackCard::_getEffectValue(int whole) const {
    // For 100 damage and 7 cards, six deal 14 and the last 14 + 2 = 16. Count is at least 1 as
    // long as SetData does not change the list during an attack.
    const int count = m_cards.size();
    return whole / count + (m_cardsLeft == 1 ? whole % count : 0);
}

/// Puts the next card at the start of the lane, and returns its flight.
engine::ActionRef QXFightAttackCard::loadNextCard(size_t lane) {
    QXFightFlyCard* card = m_pCards[lane];
    // Both shares must be worked out before m_cardsLeft is lowered below, because the last card is
    // known by a count of 1.
    card->damage = _getEffectValue(m_attack.damage);
    card->heal = _getEffectValue(m_attack.heal);
    card->SetCard(m_cards[--m_cardsLeft]);
    card->setPosition(size().centre());
    card->setScale(kLaunchScale);
    return act::sequence({act::parallel({act::scaleTo(kFlightSeconds, 1), act::moveTo(kFlightSeconds, m_targetPoint)}),
                          act::call([this, lane] { _onAnimationEnd(lane); })});
}

void QXFightAttackCard::_onAnimationEnd(size_t lane) {
    QXFightFlyCard* card = m_pCards[lane];
    if (card->damage != 0 && m_targetPanel) {
        m_targetPanel->ShowAddBlood(-card->damage, 0);
        PlaySound(kSoundHit);
    }
    if (card->heal != 0 && m_ownPanel) {
        m_ownPanel->ShowAddBlood(card->heal, kHealSeconds);
        if (ENGINE_CHECK(card->heal > 0)) sendHealHome(lane);
    }
    const bool low = m_targetPanel && m_targetPanel->IsLow();
    // Without a target panel low is false, so a reflected attack then draws no flinch.
    if (low || !m_attack.reflected) {
        m_attack.target->ShowEffect(card->heal > 0 ? EFightBoyEffect::HardHit : EFightBoyEffect::Hit, low);
    }

    if (m_cardsLeft > 0) {
        card->run(loadNextCard(lane));
    } else {
        card->setVisible(false);
        fight::Extinguish(m_trails[lane]);
    }
}

void QXFightAttackCard::sendHealHome(size_t lane) {
    engine::Particles* heal = m_heals[lane];
    // The lane's heal node is used again, and the end call of an earlier trip would put out the
    // new one.
    heal->stopActions();
    heal->setPosition(toLocal(m_pCards[lane]->positionInWorld()));
    fight::Emit(heal);
    heal->run(act::sequence({act::moveTo(kHealSeconds, toLocal(m_ownPanel->GetBloodPoint())),
                             act::call([heal] { fight::Extinguish(heal); })}));
    PlaySound(kSoundHeal);
}
