// The cards that can be reborn, in the inventory's order, with how far each has come.
#pragma once

#include <span>
#include <vector>

#include "CardRecords.h"

namespace QXGame {

enum class EReincarnateType { None = 0, Girl = 1, Child = 2 };

class QXReincarnateData {
public:
    void ResetData(EReincarnateType listed) {
        kind = listed;
        entries.clear();
    }
    void InitDataFromEquipment();

    /// Rebuilds the list and fills in what the server knows of its cards.
    void Update(std::span<const reincarnate_info> known);
    /// Books a reincarnation: the card, the diamonds and the gifts that it took.
    void Update(const card_reincarnate_res& reply);

    /// Seconds until that entry's cooldown ends; negative after it.
    int GetLeftTime(int index) const;

    EReincarnateType kind = EReincarnateType::None;
    std::vector<reincarnate_info> entries;

private:
    void replaceEntry(const reincarnate_info& info);
};

}  // namespace QXGame
