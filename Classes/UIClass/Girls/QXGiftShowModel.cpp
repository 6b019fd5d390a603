/*
 * Draws one gift with its name, stars and picture, and can swap it for another with or without
 * animation. SetGiftCard records the new gift and stops what is running, then _updateState redraws
 * from m_card and m_wanted, either at once or halfway through the animation.
 */
#include "QXGiftShowModel.h"

#include "CardLook.h"
#include "CardTables.h"
#include "LabelHelpers.h"
#include "QXStarBar.h"
#include "Toolkit.h"

REGISTER_CLASS(QXGiftShowModel, "QXGiftShowModel.ccbi");

namespace {

constexpr float kSwapSeconds = 0.5f;
constexpr float kSwellScale = 5;
constexpr float kGlowSeconds = 1;
constexpr uint8_t kGlowFaint = 128;
constexpr float kGlowTurn = 30;

}  // namespace

engine::Ref<QXGiftShowModel> QXGiftShowModel::CreateModel(uint32_t cardId) {
    const auto model = LoadLayout<QXGiftShowModel>();
    if (model) model->SetGiftCard(cardId, false, false);
    return model;
}

void QXGiftShowModel::bind(engine::Binder& layout) {
    layout.member("m_pIcon", m_pIcon);
    layout.member("m_pHitParticle", m_pHitParticle);
    layout.member("m_pName", m_pName);
    layout.member("m_pStar", m_pStar);
}

// The layout's own icon scale is the resting size, so it is read before a swap can change it.
void QXGiftShowModel::onLoaded() {
    m_iconScale = m_pIcon->scaleX();
}

// card() names the new gift at once, even while the old one is still fading. Stopping the icon's
// actions also drops an unfinished swap along with its pending redraw.
void QXGiftShowModel::SetGiftCard(uint32_t cardId, bool animate, bool wanted) {
    m_card = cardId;
    m_wanted = wanted;
    m_pHitParticle->stopActions();
    m_pHitParticle->setVisible(false);
    m_pIcon->stopActions();
    if (!animate) {
        _updateState();
        m_pIcon->setScale(m_iconScale);
        m_pIcon->setOpacity(engine::kOpaque);
        return;
    }
    // An icon resting at 0.8 swells to 4 while it fades out, changes its picture while invisible,
    // and returns to 0.8; each half takes half a second.
    m_pIcon->run(act::sequence({
        act::parallel({act::fadeOut(kSwapSeconds), act::scaleTo(kSwapSeconds, m_iconScale * kSwellScale)}),
        act::call([this] { _updateState(); }),
        act::parallel({act::fadeIn(kSwapSeconds), act::scaleTo(kSwapSeconds, m_iconScale)}),
    }));
}

// An unknown card leaves the previous picture, name and stars in place and starts no glow.
void QXGiftShowModel::_updateState() {
    const CardRecord* card = QXCardTable::getInstance()->getData(m_card);
    if (!card) return;
    Utility::loadCardNameByQuality(m_pName, static_cast<uint8_t>(card->getQuality()), card->name);
    m_pStar->setStar(card->star);
    if (engine::Frame picture = Portrait(*card)) m_pIcon->setFrame(std::move(picture));
    if (!m_wanted) return;
    m_pHitParticle->setVisible(true);
    m_pHitParticle->setOpacity(engine::kOpaque);
    m_pHitParticle->run(act::forever(act::sequence({
        act::parallel({act::fadeTo(kGlowSeconds, kGlowFaint), act::rotateBy(kGlowSeconds, kGlowTurn)}),
        act::parallel({act::fadeTo(kGlowSeconds, engine::kOpaque), act::rotateBy(kGlowSeconds, kGlowTurn)}),
    })));
}
