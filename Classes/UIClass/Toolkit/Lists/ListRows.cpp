/*
 * Changes the look of list rows through opacity, visibility and frames. The ground is clear at
 * rest and half opaque under the finger, so a press must be followed by its release to clear it
 * again.
 */
#include "ListRows.h"

#include <array>

#include "Habits.h"
#include "QXMicroCardUI.h"
#include "RewardCards.h"
#include "SpriteHelpers.h"

namespace {

constexpr uint8_t kPressedGround = 128;
constexpr uint8_t kFaintestMark = 128;
/// The first medal's picture is named unlike the others.
constexpr std::array kMedalPictures{"Rank.plist:ra1.png", "Rank.plist:rank2.png", "Rank.plist:rank3.png"};

}  // namespace

void ShadedRow::OnPressIn() {
    m_pGround->setOpacity(kPressedGround);
}

void ShadedRow::OnPressUp() {
    m_pGround->setOpacity(0);
}

void GiftRow::ShowGifts(std::span<QXMicroCardUI* const> cards, std::span<const card_num_info> gifts) {
    ShowRewards(cards, gifts, this);
}

void ShowSelectionMark(engine::Sprite* mark, bool selected) {
    // A reused mark may still be glowing and half faded, so the glow is stopped and full strength
    // restored before a new one starts.
    mark->stopActions();
    mark->setOpacity(engine::kOpaque);
    mark->setVisible(selected);
    if (selected) Glow(mark, kFaintestMark);
}

void ShowPlace(engine::Sprite* medal, engine::Label* number, int place) {
    // Places 1 to 3 take pictures 0 to 2; place 4 is the first to show its number.
    const bool hasMedal = place >= 1 && place <= static_cast<int>(kMedalPictures.size());
    medal->setVisible(hasMedal);
    number->setVisible(place > static_cast<int>(kMedalPictures.size()));
    if (hasMedal)
        medal->setFrame(Utility::CreateSpriteFrameFromName(kMedalPictures[place - 1]));
    else if (place > 0)
        number->setText(std::to_string(place));
}
