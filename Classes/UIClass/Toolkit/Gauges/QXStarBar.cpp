/*
 * Lays a yellow and a purple star over each of five outlines once the layout has added them; after
 * that setStar only switches visibility.
 */
#include "QXStarBar.h"

#include "QXNodeLoaderLibrary.h"
#include "SpriteHelpers.h"

REGISTER_CLASS(QXStarBar, "QXStarBar.ccbi");

void QXStarBar::addChild(engine::Ref<engine::Node> child) {
    Layer::addChild(child);
    const int number = child->tag();
    if (number < 1 || number > kPlaces) return;
    m_places[number - 1].outline = child.get();
    // The stars take their position and depth from the outlines, so they wait for the last one. A
    // place whose outline is missing gets no stars, and setStar passes over it.
    if (number == kPlaces) createStars();
}

void QXStarBar::createStars() {
    for (Place& place : m_places) {
        if (!ENGINE_CHECK(place.outline)) continue;
        const auto addStar = [&](std::string_view picture, int lift) {
            const auto star = engine::make<engine::Sprite>(Utility::CreateSpriteFrameFromName(picture));
            star->setPosition(place.outline->position());
            star->setVisible(false);
            return add(star, place.outline->zOrder() + lift);
        };
        place.yellow = addStar("Common.plist:cmHuangXingXing.png", 1);
        place.purple = addStar("Common.plist:cmZiXingXing.png", 2);
    }
}

void QXStarBar::setStar(int stars) {
    for (int number = 1; number <= kPlaces; ++number) {
        const Place& place = m_places[number - 1];
        if (!place.yellow) continue;
        // With 7 stars, places 1 and 2 are purple (7 >= 2 + 5) and 3 to 5 yellow; with 3, places 4
        // and 5 show outlines.
        const bool purple = stars >= number + kPlaces;
        place.outline->setVisible(stars > 0 && stars < number);
        place.yellow->setVisible(stars >= number && !purple);
        place.purple->setVisible(purple);
    }
}
