// Up to ten stars in five places: yellow ones first, then purple ones over them.
#pragma once

#include <array>

#include "engine/Node.h"

class QXStarBar : public engine::Layer {
public:
    /// 0 hides the empty places too.
    void setStar(int stars);
    void hideAllStar() { setStar(0); }

    /// The children tagged 1 to 5 are the empty places; 5 must come last.
    void addChild(engine::Ref<engine::Node> child) override;

private:
    static constexpr int kPlaces = 5;

    struct Place {
        engine::Node* outline = nullptr;
        engine::Node* yellow = nullptr;
        engine::Node* purple = nullptr;
    };

    void createStars();

    std::array<Place, kPlaces> m_places;
};
