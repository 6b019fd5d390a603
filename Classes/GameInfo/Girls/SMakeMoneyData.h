// The own garden and the one being visited. The client counts their growth on between replies.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "GardenRecords.h"
#include "StreamDeclarations.h"

namespace QXGame {

struct SPlantInfo {
    bool IsGrowing() const { return flower.state == flower_info::kGrowing; }

    flower_info flower{};
    int coins = 0;       ///< Waiting to be picked.
    uint32_t speed = 0;  ///< Coins a minute.
    uint32_t stamp = 0;  ///< Counted up to this local time.
};

class SMakeMoneyData {
public:
    static constexpr int kNextPlot = -1;
    static constexpr int kAllPlots = -1;

    void UpdateWithData(std::span<const flower_info> flowers, bool own);
    void UnLock(int plot);
    /// Returns the flower's speed.
    int Plant(int plot, int flowerId);
    void Remove(int plot);
    void Pick(int plot);
    /// Spreads the money tree's coins over the growing plots of the shown garden.
    void Swing(int coins);
    /// Counts the shown garden on to now. Sets `grown` once a plot has grown for over a minute, and never clears it.
    void Update(bool* grown = nullptr);

    int GetMakeMoneySpeed() const;
    int GetNoPickMoney() const;
    bool IsVisitorHaveFlower() const;
    std::vector<SPlantInfo>& ShownPlots() { return ownGardenShown ? ownPlots : visitedPlots; }

    /// Notes that the player has watered or trampled this role's garden today.
    void AddUser(uint32_t roleId);
    bool IsUserOptIn(uint32_t roleId) const;

    /// Only today's list is saved.
    void LoadData(KXFoundation::IStream& in);
    void SaveData(KXFoundation::OStream& out) const;

    std::vector<SPlantInfo> ownPlots;
    std::vector<SPlantInfo> visitedPlots;
    bool ownGardenShown = true;
    /// Whether the server has listed the own plots since the login: until then `ownPlots` says nothing of them.
    bool ownListed = false;
    uint32_t visitedRoleId = 0;
    int lastPlot = 0;  ///< Last planted or cleared.

private:
    bool IsOwnPlot(int plot) const { return plot >= 0 && static_cast<size_t>(plot) < ownPlots.size(); }
    void ForgetOtherDays();

    std::vector<uint32_t> m_tendedToday;
    uint32_t m_tendedDay = 0;  ///< Of the month.
};

}  // namespace QXGame
