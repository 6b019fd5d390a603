/*
 * Fans out four cards and then sends eight icons from them to a point on the side's panel. Each
 * icon is a child of its card's layer, so it turns with the card and flies in that layer's
 * coordinates. SetData and SetFightTopPannel supply pictures and target before ShowEffect, which
 * folds everything back first. The first icon to land starts the panel's count.
 */
#include "QXFightSlideCard.h"

#include "CardTables.h"
#include "FightHabits.h"
#include "QXDynamicCardUI.h"
#include "QXFightTopPannel.h"
#include "SpriteHelpers.h"
#include "Toolkit.h"

REGISTER_CLASS(QXFightSlideCard, "QXFightSlideCard.ccbi");

namespace {

constexpr float kIconScale = 0.55f;
constexpr float kFoldedDegrees = -35;
constexpr float kDegreesPerCard = 15;
constexpr float kFanSeconds = 0.5f;
constexpr float kCardStagger = 0.1f;
constexpr float kIconStagger = 0.05f;
constexpr float kFlightSeconds = 0.3f;
constexpr uint8_t kArrivalOpacity = 128;

}  // namespace

engine::Ref<QXFightSlideCard> QXFightSlideCard::CreateModel(bool left) {
    return onSide(LoadLayout<QXFightSlideCard>(), left);
}

void QXFightSlideCard::bind(engine::Binder& layout) {
    layout.members("m_pCard", m_pCards);
    layout.members("m_pModelLayer", m_pModelLayers);
}

void QXFightSlideCard::onLoaded() {
    for (size_t i = 0; i < kIcons; ++i) {
        m_icons[i] = m_pModelLayers[cardOf(i)]->add(engine::make<engine::Sprite>("i_dj1.png"), kIcons - i);
        m_icons[i]->setScale(kIconScale);
    }
    Reset();
}

void QXFightSlideCard::SetData(const QXGame::SFightRoleInfo& side) {
    for (size_t i = 0; i < kIcons; ++i) {
        const size_t card = cardOf(i);
        // A side with fewer than four values gets template 0 for the rest. Icons 3 to 7 share the
        // last card, so that card is set five times with the same data.
        const uint32_t templateId = card < side.modelValues.size() ? side.modelValues[card] : 0;
        m_pCards[card]->SetCard(templateId);
        const CardRecord* record = QXCardTable::getInstance()->getData(templateId);
        const engine::Frame picture = record ? Utility::CreateBodySpriteFrameFromId(record->iconId) : engine::Frame{};
        m_hasPicture[card] = bool(picture);
        if (picture) m_icons[i]->setFrame(picture);
    }
}

void QXFightSlideCard::SetFightTopPannel(QXFightTopPannel* panel) {
    m_panel = engine::share(panel);
    // The point is read once, so a panel that moves later is not followed. A null panel leaves the
    // last target in place.
    if (panel) m_target = panel->GetCenterPoint();
}

void QXFightSlideCard::Reset() {
    for (size_t i = 0; i < kIcons; ++i) {
        fight::StopAndHide({m_icons[i]});
        m_icons[i]->setPosition(m_pCards[cardOf(i)]->boxInParent().centre());
        m_icons[i]->setOpacity(engine::kOpaque);
    }
    for (size_t card = 0; card < kCards; ++card) {
        fight::StopAndHide({m_pModelLayers[card], m_pCards[card]});
        m_pModelLayers[card]->setRotation(kFoldedDegrees * forward());
    }
    setVisible(false);
}

void QXFightSlideCard::ShowEffect(EFightSlideCardEffect effect) {
    Reset();
    if (effect != EFightSlideCardEffect::FanOut) return;
    setVisible(true);
    for (size_t card = 0; card < kCards; ++card) fanOut(card);
}

void QXFightSlideCard::fanOut(size_t card) {
    SetVisible({m_pModelLayers[card], m_pCards[card]}, true);
    const float wait = card * kCardStagger;
    // Cards 0 to 3 end at 25, 10, -5 and -20 degrees, mirrored by forward() for the other side.
    const float degrees = (kFoldedDegrees + (kCards - card) * kDegreesPerCard) * forward();
    const auto send = [this, card] {
        m_pCards[card]->setVisible(false);
        for (size_t i = 0; i < kIcons; ++i) {
            if (cardOf(i) == card) sendIcon(i);
        }
    };
    // A later card waits longer but turns faster, so all of them arrive together at 0.5 second:
    // card 3 waits 0.3 and turns for 0.2. The icons are sent 0.1 second after that.
    m_pModelLayers[card]->run(act::sequence(
        {act::delay(wait), act::rotateTo(kFanSeconds - wait, degrees), act::delay(kCardStagger), act::call(send)}));
}

void QXFightSlideCard::sendIcon(size_t icon) {
    const size_t card = cardOf(icon);
    // An icon without a picture stays hidden but still runs its actions, so the count starts even
    // if card 0 has none.
    m_icons[icon]->setVisible(m_hasPicture[card]);
    // Icons 0 to 3 leave 0.1 second apart and the rest of the last card's 0.05 apart, so icon 7
    // leaves at 0.5. The target is converted only now, when the layer has finished turning; an
    // earlier result would be off by the rotation.
    m_icons[icon]->run(act::sequence({
        act::delay(card * kCardStagger + (icon - card) * kIconStagger),
        act::parallel({act::moveTo(kFlightSeconds, m_pModelLayers[card]->toLocal(m_target)),
                       act::fadeTo(kFlightSeconds, kArrivalOpacity)}),
        act::hide(),
        act::call([this, icon] {
            if (icon == 0 && m_panel) m_panel->ShowEffect(EFightTopPannelEffect::CountWorth);
        }),
    }));
}

bool QXFightSlideCard::IsStopAction() const {
    // The last icon has no action until the last card sends it, so both are watched. The card's
    // sequence starts the icon before it ends, which leaves no idle gap between them.
    return fight::IsIdle({m_pModelLayers.back(), m_icons.back()});
}
