// The three stars of a fight or a stage. A stage's stars can be tapped to see what all three would earn.
#pragma once

#include <array>

#include "engine/Button.h"

enum VictoryTypeEnum : uint8_t;

class QXSorceStar : public engine::Layer {
public:
    static constexpr int kStars = 3;

    /// A stage's record. Its stars are stamped only if they are more than were shown.
    void SetStar(VictoryTypeEnum kind, int stageId, bool animate);
    /// Just the stars, with nothing to tap.
    void SetStar(int count, bool animate);
    int GetStar() const { return m_count; }

    void bind(engine::Binder& layout) override;
    void onLoaded() override;

private:
    void show(int count, bool animate);
    void ShowStamp();
    void onTip();

    engine::Button* m_pTipButton = nullptr;
    engine::Button* m_pGiftButton = nullptr;
    std::array<engine::Node*, kStars> m_stamps{};

    VictoryTypeEnum m_kind{};
    int m_stageId = 0;
    int m_count = 0;
};
