// All that is kept about one role: the server's record of it, and its cards. Read and change it through Role.
#pragma once

#include <memory>
#include <span>

#include "EquipProxy.h"
#include "GameData.h"
#include "SharedRecords.h"

namespace QXGame {

class RoleData final : public GameData {
public:
    /// The value of `nextHouseSlotLevel` when no further slot opens.
    static constexpr uint32_t kNoFurtherSlot = 200;

    /// Holds what screens show until a role is entered.
    RoleData();
    RoleData(const RoleData&) = delete;
    RoleData& operator=(const RoleData&) = delete;

    /// Zeroes everything and starts an empty inventory.
    void Reset();
    void InitializeCreateInfo() {}
    /// Ignores a negative id.
    void SetChenHao(int titleId);

    /// The file holds a header and no more: the record always comes from the server.
    void LoadFromBin(KXFoundation::IStream& in) override;
    void SaveToBin(KXFoundation::OStream& out) override;

    EquipProxy& inventory() { return *m_inventory; }
    const EquipProxy& inventory() const { return *m_inventory; }

    role_base_info record{};
    uint32_t changeCounter = 0;  ///< Screens redraw when it differs from what they last saw.
    uint32_t nextLevelExperience = 1;
    uint32_t nextHouseSlotLevel = 0;
    uint32_t propelProgress = 0;  ///< The first rescue mission not yet passed.

private:
    std::unique_ptr<EquipProxy> m_inventory;
};

}  // namespace QXGame
