/*
 * Keeps the flower plots of the player's own garden and of a visited one, and estimates their
 * coins between the server's lists. A list replaces the plots of its garden; Update then carries
 * the shown garden forward from each plot's stamp, while planting, picking and the money tree
 * change plots in between. Coins are derived from a plot's speed and seconds grown, so the speed
 * must be set first. Apart from this, the roles tended today are remembered and saved.
 */
#include "SMakeMoneyData.h"

#include <algorithm>

#include "Countdown.h"
#include "GirlTables.h"
#include "KXOStream.h"
#include "Role.h"
#include "SaveBlock.h"
#include "engine/Log.h"

namespace QXGame {
namespace {

constexpr BlockTag kGardenBlock{0x4D4D4441, 101};

const FlowerRecord* FindFlower(uint8_t flowerId) {
    return QXFlowerTable::getInstance()->getData(flowerId);
}

uint32_t SpeedOf(const FlowerRecord& flower) {
    return flower.getOutput(Role::getInstance()->getStar());
}

SPlantInfo IdlePlot(size_t position) {
    SPlantInfo plot;
    plot.flower.plot = static_cast<uint8_t>(position);
    plot.flower.state = flower_info::kIdle;
    plot.stamp = LocalNow();
    return plot;
}

// Works the coins out from the whole time instead of adding them up, so rounding losses do not
// pile up: at speed 30, 90 seconds give 45 coins.
void SetSecondsGrown(SPlantInfo& plot, uint32_t seconds) {
    plot.flower.seconds_grown = seconds;
    plot.coins = static_cast<int>(uint64_t{plot.speed} * seconds / kSecondsPerMinute);
}

SPlantInfo ReceivedPlot(const flower_info& flower) {
    SPlantInfo plot{.flower = flower, .stamp = LocalNow()};
    if (plot.IsGrowing()) {
        if (const FlowerRecord* row = FindFlower(flower.flower_id); ENGINE_CHECK(row)) plot.speed = SpeedOf(*row);
        // Comes after the speed is set, so that a flower which has just run out still gets its
        // coins below.
        if (flower.seconds_left == 0) plot.flower.state = flower_info::kIdle;
    }
    SetSecondsGrown(plot, flower.seconds_grown);
    return plot;
}

size_t UnlockedPlots() {
    return Role::getInstance()->record().garden_plots;
}

}  // namespace

void SMakeMoneyData::UpdateWithData(std::span<const flower_info> flowers, bool own) {
    std::vector<SPlantInfo>& plots = own ? ownPlots : visitedPlots;
    plots.clear();
    for (const flower_info& flower : flowers) {
        // Other methods use the plot number as an index into the vector, so the list must be in
        // order and without gaps.
        ENGINE_CHECK(flower.plot == plots.size());
        plots.push_back(ReceivedPlot(flower));
    }

    if (!own) return;
    ownListed = true;
    ENGINE_CHECK(plots.size() <= UnlockedPlots());
    while (plots.size() < UnlockedPlots()) plots.push_back(IdlePlot(plots.size()));
}

// The role's record must count the new plot beforehand, or the last check fails.
void SMakeMoneyData::UnLock(int plot) {
    if (ENGINE_CHECK(!IsOwnPlot(plot)))
        ownPlots.push_back(IdlePlot(ownPlots.size()));
    else
        ownPlots[plot] = IdlePlot(plot);
    ENGINE_CHECK(ownPlots.size() == UnlockedPlots());
}

int SMakeMoneyData::Plant(int plot, int flowerId) {
    if (!ENGINE_CHECK(IsOwnPlot(plot))) return 0;

    SPlantInfo& planted = ownPlots[plot] = IdlePlot(plot);
    planted.flower.flower_id = static_cast<uint8_t>(flowerId);
    planted.flower.state = flower_info::kGrowing;
    if (const FlowerRecord* row = FindFlower(planted.flower.flower_id); ENGINE_CHECK(row)) {
        planted.flower.seconds_left = row->growthSeconds;
        planted.speed = SpeedOf(*row);
    }
    lastPlot = plot;
    return static_cast<int>(planted.speed);
}

void SMakeMoneyData::Remove(int plot) {
    if (!IsOwnPlot(plot)) return;
    ownPlots[plot] = IdlePlot(plot);
    lastPlot = plot;
}

// An index outside the own plots, such as kAllPlots, empties them all. The flowers grow on, since
// state and time left stay.
void SMakeMoneyData::Pick(int plot) {
    if (IsOwnPlot(plot)) return SetSecondsGrown(ownPlots[plot], 0);
    for (SPlantInfo& each : ownPlots) SetSecondsGrown(each, 0);
}

void SMakeMoneyData::Swing(int coins) {
    if (coins <= 0) return;
    const int64_t growing = std::ranges::count_if(ShownPlots(), &SPlantInfo::IsGrowing);
    for (SPlantInfo& plot : ShownPlots()) {
        if (!plot.IsGrowing() || plot.speed == 0) continue;
        // Only reached for a growing plot, so the divisor `growing` is at least 1. With 100 coins
        // and 3 growing plots, each share is 33; at speed 20 that is 99 extra seconds, worth 33
        // coins again.
        const int64_t extraSeconds = coins / growing * kSecondsPerMinute / plot.speed;
        SetSecondsGrown(plot, plot.flower.seconds_grown + static_cast<uint32_t>(extraSeconds));
    }
}

void SMakeMoneyData::Update(bool* grown) {
    const uint32_t now = LocalNow();
    for (SPlantInfo& plot : ShownPlots()) {
        // The stamp moves to now even when the clock was set back, which gives a negative span:
        // nothing is counted then, and growth resumes from the new time.
        const int64_t elapsed = int64_t{now} - std::exchange(plot.stamp, now);
        if (!plot.IsGrowing() || elapsed < 0) continue;

        flower_info& flower = plot.flower;
        // With 5 seconds left and 5 elapsed, the plot earns all 5 and stays growing with 0 left;
        // the next positive step turns it idle.
        if (flower.seconds_left < elapsed) {
            // This last step earns nothing here; the server's next list has the true amount.
            flower.seconds_left = 0;
            flower.state = flower_info::kIdle;
            continue;
        }
        flower.seconds_left -= elapsed;
        SetSecondsGrown(plot, flower.seconds_grown + elapsed);
        if (grown && flower.seconds_grown > kSecondsPerMinute) *grown = true;
    }
}

int SMakeMoneyData::GetMakeMoneySpeed() const {
    int speed = 0;
    for (const SPlantInfo& plot : ownPlots)
        if (plot.IsGrowing() && plot.flower.seconds_left > 0) speed += plot.speed;
    return speed;
}

// Plots that have turned idle count too, as their coins still wait.
int SMakeMoneyData::GetNoPickMoney() const {
    uint32_t coins = 0;
    for (const SPlantInfo& plot : ownPlots) coins += plot.coins;
    return static_cast<int>(coins);
}

bool SMakeMoneyData::IsVisitorHaveFlower() const {
    return std::ranges::any_of(visitedPlots, &SPlantInfo::IsGrowing);
}

void SMakeMoneyData::AddUser(uint32_t roleId) {
    ForgetOtherDays();
    if (roleId != 0 && !IsUserOptIn(roleId)) m_tendedToday.push_back(roleId);
}

bool SMakeMoneyData::IsUserOptIn(uint32_t roleId) const {
    return std::ranges::find(m_tendedToday, roleId) != m_tendedToday.end();
}

void SMakeMoneyData::ForgetOtherDays() {
    const uint32_t today = LocalDayOfMonth(LocalNow());
    if (std::exchange(m_tendedDay, today) != today) m_tendedToday.clear();
}

void SMakeMoneyData::SaveData(KXFoundation::OStream& out) const {
    WriteBlockTag(out, kGardenBlock);
    out.Write(m_tendedDay);
    out.Write(static_cast<uint32_t>(m_tendedToday.size()));
    for (const uint32_t roleId : m_tendedToday) out.Write(roleId);
}

void SMakeMoneyData::LoadData(KXFoundation::IStream& in) {
    BlockReader block(in);
    if (!block.opens(kGardenBlock)) return;
    const auto day = block.read<uint32_t>();
    auto roleIds = block.counted<uint32_t, uint32_t>();
    // Members change only once the whole block has been read, so a broken one leaves the present
    // list alone.
    if (!block.ok()) return;

    m_tendedDay = day;
    m_tendedToday = std::move(roleIds);
    ForgetOtherDays();
}

}  // namespace QXGame
