// One house on the investment map: its holder, his guild, and the marks that say whether the player may attack it or
// lives there. Its parts come from the map's layout by tag; its own tag is the house number.
#pragma once

#include <optional>

#include "InvestRecords.h"
#include "engine/Label.h"
#include "engine/Sprite.h"

class QXProgressBar;

/// Whether a player who holds `own` (0 for none) may attack that house of this area; the same rule as the server's.
bool MayAttackHouse(uint8_t house, uint16_t ownArea, uint8_t ownHouse, uint16_t area);

class QXHouseUI : public engine::Layer {
public:
    /// Null hides the figure.
    void setInfo(const ihouse_brief_info* house, int areaId);
    /// The guild war's hit points, if one runs on the map's area.
    void updateActvityInfo();

    const ihouse_brief_info& house() const { return m_house; }

    void addChild(engine::Ref<engine::Node> child) override;
    void onLoaded() override;

private:
    engine::Node* m_pButtonHolder = nullptr;
    engine::Node* m_pAttackMark = nullptr;
    engine::Node* m_pOwnMark = nullptr;
    engine::Sprite* m_pGuildFlag = nullptr;
    engine::Label* m_pGuildName = nullptr;
    engine::Label* m_pOwnerName = nullptr;
    QXProgressBar* m_pHpBar = nullptr;
    engine::Label* m_pHpValue = nullptr;
    ihouse_brief_info m_house{};
    std::optional<engine::Point> m_ownMarkHome;  ///< Where the layout put the own-house mark.
};
