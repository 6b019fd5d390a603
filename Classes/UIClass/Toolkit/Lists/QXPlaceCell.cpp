/*
 * Fills a ranking row from a place and two ready-made texts. The layout must have been bound
 * before a place is shown, since the parts are used directly. The medal and the number exclude
 * each other, so one row can be refilled with another place.
 */
#include "QXPlaceCell.h"

#include <string>

#include "QXLabelTTF.h"
#include "SpriteHelpers.h"
#include "engine/Label.h"
#include "engine/Layout.h"
#include "engine/Sprite.h"

namespace {

/// The first medal's picture is named unlike the others.
constexpr const char* kMedalPictures[QXPlaceCell::kMedals] = {"Rank.plist:ra1.png", "Rank.plist:rank2.png",
                                                              "Rank.plist:rank3.png"};

}  // namespace

void QXPlaceCell::bind(engine::Binder& layout) {
    // The base binds the ground; without this call the row would not darken.
    QXGroundCell::bind(layout);
    layout.member("m_pRankFlag", m_pRankFlag);
    layout.member("m_pRankNum", m_pRankNum);
    layout.member("m_pName", m_pName);
    layout.member("m_pAtrribute", m_pAtrribute);
}

void QXPlaceCell::ShowPlace(int place, std::string_view name, std::string_view value) {
    // Place 3 takes the last picture, index 2; place 4 shows "4", and 0 hides both.
    const bool medal = place >= 1 && place <= kMedals;
    m_pRankFlag->setVisible(medal);
    m_pRankNum->setVisible(place > kMedals);
    if (medal) m_pRankFlag->setFrame(Utility::CreateSpriteFrameFromName(kMedalPictures[place - 1]));
    if (place > kMedals) m_pRankNum->setText(std::to_string(place));
    m_pName->setString(name);
    m_pAtrribute->setString(value);
}
