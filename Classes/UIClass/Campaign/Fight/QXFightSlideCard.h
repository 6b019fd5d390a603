// A hand of four cards that fans out and sends its icons up to a side's panel, whose worth then counts up.
#pragma once

#include <array>

#include "FightActor.h"
#include "engine/Sprite.h"

class QXDynamicCardUI;
class QXFightTopPannel;

enum class EFightSlideCardEffect { Reset = 0, FanOut };

class QXFightSlideCard : public FightSideLayer {
public:
    static engine::Ref<QXFightSlideCard> CreateModel(bool left);

    void SetData(const QXGame::SFightRoleInfo& side);
    void SetFightTopPannel(QXFightTopPannel* panel);
    void ShowEffect(EFightSlideCardEffect effect);
    void Reset();
    bool IsStopAction() const;

    void bind(engine::Binder& layout) override;
    void onLoaded() override;

private:
    static constexpr size_t kCards = 4;
    static constexpr size_t kIcons = 8;
    /// The last card has five icons, the others one each.
    static size_t cardOf(size_t icon) { return std::min(icon, kCards - 1); }

    void fanOut(size_t card);
    void sendIcon(size_t icon);

    std::array<QXDynamicCardUI*, kCards> m_pCards{};
    std::array<engine::Node*, kCards> m_pModelLayers{};

    std::array<engine::Sprite*, kIcons> m_icons{};
    std::array<bool, kCards> m_hasPicture{};
    engine::Point m_target{50, 300};
    engine::Ref<QXFightTopPannel> m_panel;
};
