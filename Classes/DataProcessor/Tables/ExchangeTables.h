// What points, collected cards and invitations can be exchanged for, and the roulette.
#pragma once

#include <array>

#include "DataBase.h"
#include "SharedRecords.h"

struct ExchangeGoodsRecord {
    uint8_t id = 0;           ///< a card's star
    uint32_t mainPoints = 0;  ///< what a girl or child of it is worth
    uint32_t otherPoints = 0;

    bool load(TableRow& row);
};
class QXExchangeGoodsTable : public Table<QXExchangeGoodsTable, uint8_t, ExchangeGoodsRecord> {};

struct ExchangePointRecord {
    uint32_t id = 0;  ///< the girl
    uint32_t points = 0;

    bool load(TableRow& row);
};
class QXExchangePointTable : public Table<QXExchangePointTable, uint32_t, ExchangePointRecord> {};

struct ExchangeGiftRecord {
    uint32_t id = 0;
    std::vector<card_num_info> needs;
    uint32_t rewardCardId = 0;
    uint8_t isFestival = 0;

    bool load(TableRow& row);
};
class QXExchangeGiftTable : public Table<QXExchangeGiftTable, uint32_t, ExchangeGiftRecord> {};

struct ExchangeCollectRecord {
    uint32_t id = 0;
    uint8_t type = 0;  ///< its tab, 1 to 4
    std::vector<card_num_info> needs;
    uint32_t rewardCardId = 0;
    uint8_t costType = 0;  ///< 1 coins, 2 diamonds
    uint32_t price = 0;

    bool load(TableRow& row);
};
class QXExchangeCollectTable : public Table<QXExchangeCollectTable, uint32_t, ExchangeCollectRecord> {};

struct InviteKeyRecord {
    uint8_t id = 0;
    uint32_t neededFriends = 0;
    uint32_t codePackageId = 0;  ///< for entering a friend's code; this and the two levels count in the first row only
    uint32_t rewardPackageId = 0;
    uint32_t redeemLevel = 0;
    uint32_t inviteLevel = 0;

    bool load(TableRow& row);
};
class QXInviteKeyTable : public Table<QXInviteKeyTable, uint8_t, InviteKeyRecord> {};

struct RouletteRecord {
    uint8_t costType = 0;  ///< 1 coins, 2 diamonds
    uint8_t step = 0;      ///< from 1
    uint32_t cost = 0;
    std::vector<float> multipliers;  ///< by slot
    std::vector<uint32_t> weights;   ///< by slot

    bool load(TableRow& row);
    static uint16_t key(uint8_t costType, uint8_t step) { return costType | step << 8; }
    uint16_t getId() const { return key(costType, step); }
};
class QXRouletteTable : public Table<QXRouletteTable, uint16_t, RouletteRecord> {
public:
    const RouletteRecord* getRecordPtr(uint8_t costType, uint8_t step) const;
    uint8_t stepCount(uint8_t costType) const;
};
