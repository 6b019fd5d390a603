// What the client keeps about each family of activities. ActivityData holds one of each.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "ActivityRecords.h"
#include "Countdown.h"

namespace QXGame {

// ---- Daily activeness ----

struct SActnessRecord {
    uint32_t taskId = 0;
    std::string name;
    uint32_t target = 0;
    uint32_t done = 0;
    uint32_t pointsEach = 0;
    uint32_t minLevel = 0;
};

struct SActnessData {
    enum class RewardState : uint8_t { TooFewPoints, Claimable, Taken };
    static constexpr uint32_t kMaxPoints = 100;

    /// The user flag that marks a reward tier, from 1, as taken; 0 when the flag word has no bit for it.
    static uint32_t RewardFlag(uint32_t tier);

    void UpdateStates(const actness_record_list& progress);
    void UpdateRewardState();

    std::vector<RewardState> rewardStates;
    std::vector<SActnessRecord> tasks;  ///< Those open at the role's level.
    uint32_t points = 0;
};

// ---- Wheels ----

/// The latest wins of other players, oldest first.
struct BroadcastList : std::vector<std::string> {
    static constexpr size_t kMaxLines = 21;

    void Push(std::string line);
};

struct STurnTableData {
    void UpdateData(const serial_open_res& reply);

    std::vector<uint32_t> prizes;  ///< In wheel order.
    BroadcastList broadcasts;
    uint32_t winningIndex = 0;
    bool popUp = true;
    uint32_t changeCounter = 0;  ///< Raised by every reply, so that a page sees its own.
};

struct SChildLuckDrawData {
    void UpdateData(const draw_lucky_child_res& reply);
    void OnceData(const draw_lucky_child_res& reply) { exchanges = reply.exchanges; }

    BroadcastList broadcasts;
    std::vector<uint32_t> prizes;  ///< In wheel order.
    uint32_t winningIndex = 0;
    uint32_t freeDraws = 0;
    uint32_t price = 0;
    std::vector<lucky_child_info> exchanges;
    uint32_t chosenExchange = 0;
    bool lastFreeDraw = false;   ///< Set by the screen: the draw that is out uses up the free ones.
    uint32_t changeCounter = 0;  ///< Raised by every reply, so that the page sees its own.
};

// ---- Star milestones ----

struct SImpactStarData {
    enum class State : uint8_t { StarTooLow, Taken, Claimable };

    void UpdateState(const impact_record_list& list);
    void AdoptImpact(const adopt_impact_reward_res& reply);

    std::vector<State> milestones;
    bool hasReward = false;
};

// ---- Events on the investment map ----

/// What the house speculation and the guild war have in common.
struct HouseEventData {
    void Start(const house_event_state& state);
    void SetPlayers(uint32_t count);
    void updateTime() { countdown.UpdateIfPassed(); }

    uint32_t areaId = 0;  ///< 0 while the event is not running.
    Countdown countdown;
    uint32_t players = 0;
    uint32_t changeCounter = 0;
};

struct SSpeculateData : HouseEventData {
    /// Also ends the event once its time is up and the map shows its area.
    void updateTime();
    /// A state with no area ends the event as the end of its time does, whichever of them comes first.
    void Take(const house_event_state& state);

    uint32_t endStamp = 0;  ///< Set until the map has told the player.

private:
    void EndOnTheMap();
};

/// The guild war.
struct SCircuseeData : HouseEventData {
    static constexpr size_t kHouseCount = 12;

    /// `coinsGained` is what the result has added to the role's coins.
    void End(const circusee_over_info& info, uint32_t coinsGained);
    uint32_t GetHealCD() const;

    bool popUp = false;
    circusee_over_info result{};  ///< Its `coins` are what the player won, not a total.
    uint32_t endStamp = 0;        ///< Set until the map has shown the result.

    std::array<uint32_t, kHouseCount> houseHp{};
    uint32_t changedHouse = 0;  ///< From 1; 0 once it was shown.
    uint32_t nextHealTime = 0;  ///< Server time.
    uint32_t healPrice = 0;
};

// ---- Festival ----

struct SFestivalData {
    void UpdateInfo(const exchange_act_info& info);
    void UpdateData(const get_festival_rank_res& reply) { rank = reply; }

    uint32_t GetLeftWeekExchangeTime() const { return weekExchange.Left(); }
    uint32_t GetMainLayerTipProp() const;
    std::string GetFestivalLottoryTip() const;

    get_festival_rank_res rank{};
    uint32_t presetTipProp = 0;
    uint32_t value = 0;
    uint32_t propId = 0;
    std::string lotteryTip;
    Countdown weekExchange;
};

// ---- The free VIP day ----

struct SFreeVIPData {
    /// Starts the day, once in a role's life and only for a role that is no VIP.
    bool CheckStart();
    /// Ends the day when it is over, or when the clock was set back before its start.
    uint32_t GetFreeVipLeftTime();

    uint32_t startTime = 0;
    bool ended = false;  ///< Until the main screen has said so.

private:
    void _SetStartTime(uint32_t time);
};

// ---- Notices ----

struct SActivityNotice {
    uint32_t id = 0;
    uint32_t endTime = 0;
    uint32_t kind = 0;  ///< Where its button leads.
    std::string title;
    std::string body;
};

struct SActivityNoticeData {
    SActivityNotice* GetNoticeByID(uint32_t id);
    void UpdateFromTable();
    /// `fallbackText` serves when the push has no text of its own.
    void AddNewInfo(const inform_notify& push, const std::string& fallbackText = {});

    std::vector<SActivityNotice> notices;
    uint32_t newestSeenId = 0;
    uint32_t largestId = 0;
    bool hasNewNotice = true;
    bool strategyMode = false;  ///< The notice page lists the strategy tips instead.

private:
    void _Append(SActivityNotice notice);
};

// ---- Sign-in ----

struct SSignInData {
    bool isFirstWeek() const;

    sign_in_info info{};
    bool interactive = true;  ///< A screen waits for the state that was asked for.
    bool popUp = true;
};

// ---- Card collections ----

struct SActivityCollectData {
    static constexpr uint32_t kTypeCount = 4;

    void ResetData();
    void UpdateData(const collect_list& list);
    uint32_t GetLeftTime();
    /// Types count from 1. The last one listed comes first.
    void GetCardListByType(uint32_t type, std::vector<uint32_t>& out) const;

    Countdown countdown;
    uint32_t presetTab = 0;  ///< Set by whoever opens the page.
    std::array<std::vector<uint32_t>, kTypeCount> collections;
    uint32_t changeCounter = 0;  ///< Raised by every list, so that the page sees its own.
    /// The exchange awaiting its answer, which does not repeat what was handed in.
    std::optional<collect_exchange_req> asked;
};

// ---- What others did to the player ----

/// Counted until the glamour heart has shown it.
struct SAwayNews {
    uint32_t flirted = 0;
    uint32_t robbed = 0;
    uint32_t otherLosses = 0;  ///< Counted, but never shown.
    uint32_t arenaLosses = 0;
    uint32_t pointsLost = 0;
    bool seen = false;
    bool openEnemiesTab = false;  ///< Read and cleared by the flirt screen.
};

}  // namespace QXGame
