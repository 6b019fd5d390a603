/*
 * Shows the chosen mother, mirrored, with her cost in strength, or a silhouette with no name, no
 * stars and a cost of 0. `setData` drives it all and keeps the card for the detail dialog that a
 * tap on the body opens.
 */
#include "QXGirlShowBirth.h"

#include "CardTables.h"
#include "Equipment.h"
#include "QXDialogManager.h"
#include "QXStarBar.h"
#include "SpriteHelpers.h"
#include "Toolkit.h"

REGISTER_CLASS(QXGirlShowBirth);

namespace {

enum ChildTag { kTagCost = 3, kTagStars = 4 };

constexpr int kTextStrength = 5;
constexpr engine::Size kBubble{90, 40};

}  // namespace

void QXGirlShowBirth::onLoaded() {
    if (!findParts(kTagStars, [this](engine::Button*) { onShowDetail(); })) return;
    m_cost = childByTag<engine::Label>(kTagCost);
    m_body->setRotationY(kMirrored);
}

void QXGirlShowBirth::setData(Equipment* girl) {
    if (!girl) {
        m_iTemplateId = 0;
        m_name->setText("");
        m_starBar->setStar(0);
        showCost(0);
        showBody(Utility::CreateSpriteFrameFromName("a_mz00.png"));
    } else if (const auto* record = QXCardTable::getInstance()->getAs<GirlCardRecord>(girl->getTemplateId())) {
        // The stars come from the player's own card, not from the table's record.
        showGirl(*record, girl->getStar());
        showCost(QXBirthChildTable::getInstance()->strengthCostOf(record->id));
        saySomething(EGirlWordType::BeforeBirth);
    } else {
        // A card that is no girl changes nothing: the former girl and her card both stay.
        return;
    }
    m_card = girl;
    // Without a card the body takes no taps, so `onShowDetail` is not reached with null.
    m_body->setEnabled(girl != nullptr);
}

void QXGirlShowBirth::showCost(uint32_t strength) {
    m_cost->setText(std::to_string(strength) + Text(kTextStrength));
}

void QXGirlShowBirth::saySomething(EGirlWordType occasion) {
    say(occasion, ESayDialogDirectionType::RightBottom, kBubble);
}

void QXGirlShowBirth::onShowDetail() {
    QXDialogManager::GetSingletion().ShowCardDialog(m_card);
}
