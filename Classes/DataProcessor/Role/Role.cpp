// The role's level, balances, counters and flags. Its cards, fights and pictures have files of their own.

#include "Role.h"

#include <algorithm>
#include <limits>
#include <optional>

#include "Format.h"
#include "Proportion.h"
#include "RoleTables.h"
#include "ShopTables.h"
#include "TimeUnits.h"
#include "engine/Clock.h"

namespace {

constexpr uint32_t kMostLevelsAtOnce = 199;
constexpr uint32_t kLevelsPerGirlSlot = 50;

constexpr int kMaxLuck = 50;
constexpr float kMostExperienceLost = 0.5f;

constexpr int kBuildingCount = 4;
constexpr int kBitsPerBuilding = 4;
constexpr unsigned kBuildingMask = 0xF;

constexpr int kFlashGirlSeconds = 300;
constexpr uint32_t kFreeFlashGirlLevel = 50;

uint32_t clockNow() {
    return static_cast<uint32_t>(engine::Clock::unixTime());
}

/// Negative for a stamp in the future.
int32_t secondsSince(uint32_t stamp, uint32_t now) {
    // The unsigned difference is read as signed, so a stamp 5 seconds ahead gives -5 and not a
    // huge age.
    return static_cast<int32_t>(now - stamp);
}

int secondsLeft(int wait, uint32_t stamp) {
    // With a wait of 300, a stamp 100 seconds old leaves 200. The clamp gives the full wait for a
    // future stamp and 0 for one that is overdue.
    return wait - std::clamp(secondsSince(stamp, clockNow()), 0, wait);
}

uint32_t addUpTo(uint32_t value, uint32_t added, uint32_t most) {
    // Summed in 64 bits, so that a large addition meets the cap instead of wrapping.
    return static_cast<uint32_t>(std::min<uint64_t>(uint64_t{value} + added, most));
}

struct Regenerated {
    uint32_t points;
    uint32_t stamp;
};

/// Below the cap, the part of an interval that has passed keeps counting.
Regenerated regenerate(uint32_t value, uint32_t most, uint32_t stamp, uint32_t now, uint32_t interval) {
    // `interval` must not be 0, and `stamp` must not lie after `now`, or the difference wraps to a
    // huge age.
    const uint32_t points = (now - stamp) / interval;
    const uint32_t room = subtractToZero(most, value);
    // With 10 of 500 points, an interval of 300 and 700 seconds passed, this gives 2 points and
    // moves the stamp by 600, so 100 seconds still count. Once the cap is reached the stamp
    // becomes `now`, and no waiting time is hoarded.
    return points < room ? Regenerated{points, stamp + points * interval} : Regenerated{room, now};
}

bool isKnown(FreeNumTypeEnum kind) {
    return kind >= FreeNumTypeEnum::GirlRefresh && kind <= FreeNumTypeEnum::WorldChat;
}

bool isKnown(ExchangePointTypeEnum kind) {
    return kind == ExchangePointTypeEnum::GirlPoints || kind == ExchangePointTypeEnum::CardPoints;
}

bool isBuilding(int building) {
    return building >= 1 && building <= kBuildingCount;
}

uint32_t withBits(uint32_t word, uint32_t mask, bool on) {
    return on ? word | mask : word & ~mask;
}

uint32_t bitOfVipPack(uint8_t pack) {
    // Pack 1 is bit 0 and pack 32 is bit 31. Any other number gives an empty mask, which reads as
    // not bought and changes nothing when written.
    return pack >= 1 && pack <= std::numeric_limits<uint32_t>::digits ? 1u << (pack - 1) : 0;
}

std::optional<uint32_t> balanceOf(const role_base_info& role, CostTypeEnum type) {
    switch (type) {
        case CostTypeEnum::Coins: return uint32_t{role.coins};
        case CostTypeEnum::Diamonds: return uint32_t{role.diamonds};
        case CostTypeEnum::Energy: return uint32_t{role.energy};
        case CostTypeEnum::Strength: return uint32_t{role.strength};
    }
    // An unknown type has no balance, so checkBalance refuses it even for an amount of 0.
    return std::nullopt;
}

// The caller must have compared the balance first, since the subtraction itself does not stop at
// 0.
void deduct(role_base_info& role, CostTypeEnum type, uint32_t amount) {
    switch (type) {
        case CostTypeEnum::Coins: role.coins -= amount; break;
        case CostTypeEnum::Diamonds: role.diamonds -= amount; break;
        case CostTypeEnum::Energy: role.energy -= amount; break;
        case CostTypeEnum::Strength: role.strength -= amount; break;
    }
}

int shortageOf(CostTypeEnum type) {
    switch (type) {
        case CostTypeEnum::Coins: return ResultCode::NotEnoughCoins;
        case CostTypeEnum::Diamonds: return ResultCode::NotEnoughDiamonds;
        case CostTypeEnum::Energy: return ResultCode::NotEnoughEnergy;
        case CostTypeEnum::Strength: return ResultCode::NotEnoughStrength;
    }
    return ResultCode::NoSuchCostType;
}

}  // namespace

int calcLuckValueBySexyValue(int glamour) {
    // The shift to 0..200 comes before the scaling: glamour -100 gives luck 0, 0 gives 25 and 100
    // gives 50.
    const int aboveLowest = std::clamp(glamour, -Role::kMaxGlamour, Role::kMaxGlamour) + Role::kMaxGlamour;
    return aboveLowest * kMaxLuck / (2 * Role::kMaxGlamour);
}

void calcExprBySexyValue(int glamour, uint32_t& experience) {
    // Positive glamour is clamped to 0, so it leaves the experience whole. At -50 the kept share
    // is 0.75, and 1000 becomes 750.
    const auto disgrace = static_cast<float>(std::clamp(glamour, -Role::kMaxGlamour, 0));
    const float kept = disgrace * kMostExperienceLost / Role::kMaxGlamour + 1;
    experience = truncateToUnsigned(experience * static_cast<double>(kept));
}

Role* Role::getInstance() {
    static Role player;
    return &player;
}

Role::Role() {
    setDelegate(nullptr);
}

void Role::setDelegate(RoleDelegate* delegate) {
    static RoleDelegate nobody;
    m_delegate = delegate ? delegate : &nobody;
}

role_base_info& Role::changing() {
    // Each call raises the counter by one. Methods that touch a second field therefore go on
    // through record(), which does not count.
    ++m_data.changeCounter;
    return record();
}

void Role::TakeDayCounters(const role_base_info& server) {
    role_base_info& record = changing();
    // Only the bits of the day come from the server; the other flags, such as redeemed codes, keep
    // their local values.
    record.user_flags = (record.user_flags & ~kFlagsOfTheDay) | (server.user_flags & kFlagsOfTheDay);
    record.contests_left = server.contests_left;
    record.free_lottery_allowed = server.free_lottery_allowed;
    record.free_lottery_used = server.free_lottery_used;
    std::ranges::copy(server.free_uses, record.free_uses);
}

void Role::Enter(const role_base_info& entered, uint32_t propelProgress, std::span<const dynamic_card_info> cards) {
    // The order matters: the level must be in the record before UpdateUserLevel reads it, and the
    // slots must be open before the cards are put into them.
    changing() = entered;
    m_data.propelProgress = propelProgress;
    UpdateUserLevel(0);
    inventory().initCardSlots(cards);
}

// ---- Identity and level ----

void Role::SetUserType(uint16_t type) {
    changing().user_type = type;
}

void Role::setStar(uint8_t star) {
    changing().star = star;
}

void Role::setLevel(uint32_t level) {
    changing().level = level;
}

void Role::setExpr(uint32_t experience) {
    changing().experience = experience;
}

void Role::UpdateUserLevel(uint32_t levelsGained) {
    // A larger gain is dropped whole: neither the level nor the slots change.
    if (levelsGained > kMostLevelsAtOnce) return;
    setLevel(getLevel() + levelsGained);

    const QXRoleUpLevelTable& levels = *QXRoleUpLevelTable::getInstance();
    // A level without a row leaves the household slots as they are.
    if (const UserUpLevelRecord* current = levels.getData(getLevel())) {
        inventory().enlargeHouseHostSlot(current->houseSlots);
    }
    // Levels count from 1: 1 to 50 give one girl slot, and 51 gives the second.
    inventory().enlargeGirlHostSlotNum(static_cast<int>((getLevel() - 1) / kLevelsPerGirlSlot + 1));

    // Without a row for the next level, the previous experience goal stays.
    if (const UserUpLevelRecord* next = levels.getData(getLevel() + 1)) m_data.nextLevelExperience = next->experience;
    // Read after the enlargement above, so the search is for the level that opens the next slot,
    // not one already open. The row must have exactly that many slots.
    const int oneMoreSlot = inventory().getHouseHostSlotNum() + 1;
    const auto* opening =
        levels.firstWhere([&](const UserUpLevelRecord& row) { return row.houseSlots == oneMoreSlot; });
    m_data.nextHouseSlotLevel = opening ? opening->id : QXGame::RoleData::kNoFurtherSlot;
}

// ---- Balances ----

void Role::setCoin(uint32_t coins) {
    changing().coins = coins;
}

void Role::setDiamond(uint32_t diamonds) {
    changing().diamonds = diamonds;
}

void Role::setEnergy(uint32_t energy) {
    changing().energy = std::min(energy, kMaxEnergy);
    // The change is already counted, so the stamp goes through record().
    record().energy_stamp = clockNow();
}

void Role::addEnergy(uint32_t energy) {
    // The stamp is left alone, so a granted point does not restart the wait for the next one.
    changing().energy = addUpTo(getEnergy(), energy, kMaxEnergy);
}

void Role::setStrength(uint32_t strength) {
    changing().strength = std::min(strength, kMaxStrength);
    record().strength_stamp = clockNow();
}

void Role::addStrength(uint32_t strength) {
    changing().strength = addUpTo(getStrength(), strength, kMaxStrength);
}

bool Role::checkBalance(CostTypeEnum type, uint32_t amount, bool spend) {
    const std::optional<uint32_t> balance = balanceOf(record(), type);
    if (!balance || *balance < amount) return false;
    // The change counter rises only when something is really taken; a mere check leaves it alone.
    if (spend) deduct(changing(), type, amount);
    return true;
}

int Role::checkCost(CostTypeEnum type, uint32_t goodsId, uint32_t count, bool spend, uint32_t& price) {
    // A failed pricing returns the table's own code before any balance is touched. `count` is
    // narrowed to 16 bits for the lookup.
    if (const int error = QXShopTable::getInstance()->getPrice(goodsId, static_cast<uint16_t>(count), price))
        return error;
    return checkBalance(type, price, spend) ? ResultCode::Success : shortageOf(type);
}

// ---- Regeneration ----

int Role::energyInterval() const {
    return QXVipConfigTable::getInstance()->energyInterval(getVipLevel());
}

int Role::strengthInterval() const {
    return QXVipConfigTable::getInstance()->strengthInterval(getVipLevel());
}

void Role::updateEnergy(uint32_t now) {
    // A stamp in the future is left to come due. Passed on, its wrapped difference would fill the
    // balance at once.
    if (secondsSince(getEnergyTimeStamp(), now) <= 0) return;
    const auto [points, stamp] = regenerate(getEnergy(), kMaxEnergy, getEnergyTimeStamp(), now, energyInterval());
    // A full balance skips the call, which would cut a value above the cap down to it and raise
    // the change counter for nothing. The stamp is still moved, so the wait begins when points are
    // next spent.
    if (getEnergy() < kMaxEnergy) addEnergy(points);
    record().energy_stamp = stamp;
}

void Role::updateStrength(uint32_t now) {
    if (secondsSince(getStrengthTimeStamp(), now) < 0) return;
    const auto [points, stamp] =
        regenerate(getStrength(), kMaxStrength, getStrengthTimeStamp(), now, strengthInterval());
    if (getStrength() < kMaxStrength) addStrength(points);
    record().strength_stamp = stamp;
}

int Role::getEnergyLeftTime() {
    updateEnergy(clockNow());
    return secondsLeft(energyInterval(), getEnergyTimeStamp());
}

int Role::getStrengthLeftTime() {
    updateStrength(clockNow());
    return secondsLeft(strengthInterval(), getStrengthTimeStamp());
}

// ---- Counters and flags ----

bool Role::CostContestLeftTimes() {
    // Without this test the unsigned counter would wrap from 0 to its highest value.
    if (GetContestLeftTimes() == 0) return false;
    --record().contests_left;
    return true;
}

uint8_t Role::getFreeNum(FreeNumTypeEnum kind) const {
    return isKnown(kind) ? record().free_uses[static_cast<int>(kind)] : 0;
}

void Role::SetFreeNum(FreeNumTypeEnum kind, uint8_t uses) {
    if (isKnown(kind)) record().free_uses[static_cast<int>(kind)] = uses;
}

void Role::setFreeNum(FreeNumTypeEnum kind, uint8_t uses) {
    if (isKnown(kind)) changing().free_uses[static_cast<int>(kind)] = uses;
}

void Role::costFreeNum(FreeNumTypeEnum kind, uint32_t uses) {
    // Spending more than is left ends at 0. An unknown kind reads as 0 and is then ignored by the
    // setter.
    setFreeNum(kind, static_cast<uint8_t>(subtractToZero(getFreeNum(kind), uses)));
}

bool Role::checkFreeNum(FreeNumTypeEnum kind, uint32_t uses) const {
    // The test of the kind is not redundant: an unknown one reads 0 and would pass when 0 uses are
    // asked for.
    return isKnown(kind) && getFreeNum(kind) >= uses;
}

uint32_t Role::getExchangePoint(ExchangePointTypeEnum kind) const {
    if (!isKnown(kind)) return 0;
    return record().exchange_points[static_cast<int>(kind)];
}

void Role::setExchangePoint(ExchangePointTypeEnum kind, uint32_t points) {
    if (isKnown(kind)) record().exchange_points[static_cast<int>(kind)] = points;
}

bool Role::checkExchangePoint(ExchangePointTypeEnum kind, uint32_t points, bool spend) {
    if (!isKnown(kind) || getExchangePoint(kind) < points) return false;
    // Points are taken through a setter that does not raise the change counter.
    if (spend) setExchangePoint(kind, getExchangePoint(kind) - points);
    return true;
}

void Role::setUserFlag(uint32_t mask, bool on) {
    record().user_flags = withBits(record().user_flags, mask, on);
}

uint8_t Role::getGetEquipLevel(int building) const {
    // Each building has four bits, building 1 the lowest. In the word 0x321, building 2 is shifted
    // down by 4 and masked to 2.
    return isBuilding(building) ? record().building_levels >> (building - 1) * kBitsPerBuilding & kBuildingMask : 0;
}

void Role::setGetEquipLevel(int building, uint8_t level) {
    if (!isBuilding(building)) return;
    const int shift = (building - 1) * kBitsPerBuilding;
    // The old four bits are cleared before the new ones go in. The level is masked to 0..15, so it
    // cannot spill into the neighbouring building.
    record().building_levels = (record().building_levels & ~(kBuildingMask << shift)) | (level & kBuildingMask)
                                                                                            << shift;
}

// ---- VIP and recharges ----

void Role::SetVIPLevel(uint8_t level) {
    changing().vip_level = level;
}

bool Role::GetVIPBuyState(uint8_t pack) const {
    return (record().vip_packs_bought & bitOfVipPack(pack)) != 0;
}

void Role::SetVIPBuyState(uint8_t pack, bool bought) {
    record().vip_packs_bought = withBits(record().vip_packs_bought, bitOfVipPack(pack), bought);
}

void Role::UpdateRechage(uint32_t total, uint32_t rechargeId) {
    // This must come before the new total is stored, because IsRecharged reads that total. An id
    // of 0 remembers nothing.
    if (!IsRecharged() && rechargeId != 0) record().first_recharge = rechargeId;
    changing().recharge_total = total;
}

bool Role::IsSecondRecharge() const {
    return IsRecharged() && !getUserFlag(kFlagSecondRechargeUsed) && m_delegate->isSecondRechargeOffered();
}

// ---- Glamour and girls ----

int Role::AddGlam(int delta, bool show) {
    // The sum is formed in 64 bits and clamped to -100..100, so it neither overflows nor exceeds
    // the signed byte.
    const auto glamour =
        static_cast<int8_t>(std::clamp<int64_t>(int64_t{GetGlam()} + delta, -kMaxGlamour, kMaxGlamour));
    // No text flies when the result is the maximum, so 98 plus 5 is silent. Otherwise the text
    // shows the requested delta, even where the lower bound cut it short.
    if (show && delta != 0 && glamour != kMaxGlamour && !m_delegate->isGlamourFlySilenced()) {
        m_delegate->showValueFly(delta, EFlyTextType::Glamour);
    }
    record().glamour = glamour;
    return glamour;
}

void Role::ResetFlashGirlLeftTime() {
    m_delegate->saveFlashGirlStamp(clockNow());
}

int Role::getFlashGirlLeftTime() const {
    // VIP players and those from level 50 on do not wait, whatever the stamp says.
    if (isVipUser() || getLevel() >= kFreeFlashGirlLevel) return 0;
    return secondsLeft(kFlashGirlSeconds, m_delegate->flashGirlStamp());
}

std::string Role::getTimeStr(uint32_t seconds, bool withHours) {
    // Whole hours are removed first, so 3725 seconds without hours gives "2:5" and not "62:5". The
    // parts are not padded with zeros.
    const uint32_t minutes = seconds % kSecondsPerHour / kSecondsPerMinute;
    if (!withHours) return Utility::Format("%u:%u", minutes, seconds % kSecondsPerMinute);
    return Utility::Format("%u:%u:%u", seconds / kSecondsPerHour, minutes, seconds % kSecondsPerMinute);
}
