// What the computer-run players do by themselves, and how often. Each line is the `othersEvery` work of the feature
// that the line names; the features keep the rules of what is done, this table only when. Work that falls on a player
// picks, at each run, one player in the game on that server (`targetOfOthers`), so that a player meets each thing
// within an hour or two of play, however many others play beside him.
//
// docs/architecture.md ("The server's day") draws the whole day: Calendar.h and this file.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

namespace server {

class Player;
class World;

namespace others {

inline constexpr uint32_t kMinute = 60;

// ---- What they do among themselves and on the common boards ----

/// They train, and so climb the level and worth boards (Population.cpp).
inline constexpr uint32_t kTrainEvery = 15 * kMinute;
/// One of them says something to the whole server (Chat.cpp).
inline constexpr uint32_t kSpeakEvery = 40;
/// They take houses on the investment map from each other and from players (Investing.cpp).
inline constexpr uint32_t kTakeHousesEvery = 90;
/// In a tyrant's window, they hit him (Tyrant.cpp).
inline constexpr uint32_t kHitTyrantEvery = 20;
/// While the hydrangea runs, they grab and throw its balls (Hydrangea.cpp).
inline constexpr uint32_t kPlayHydrangeaEvery = 30;
/// In the week festival, they collect its props (Festival.cpp).
inline constexpr uint32_t kCollectFestivalPropsEvery = 15 * kMinute;
/// While the recharge ranking runs, they pay in (RechargeTiers.cpp).
inline constexpr uint32_t kPayInEvery = 90;
/// In a contest round, some of them fight and gain points, and one challenges a player who has points (Contest.cpp).
inline constexpr uint32_t kContestEvery = 5 * kMinute;

// ---- What they do to a player in the game ----

/// One flirts with the player's girl by the bar's fight: the glamour heart's news, and an enemy (Bar.cpp).
inline constexpr uint32_t kFlirtWithHisGirlsEvery = 20 * kMinute;
/// One robs a gift that the player holds, those promised to his met girls first: a girl being adopted whose gift is
/// gone waits again (the reback push) (GrabGift.cpp).
inline constexpr uint32_t kRobHisGiftsEvery = 30 * kMinute;
/// One from below challenges the player's place on a board of the arena (Arena.cpp).
inline constexpr uint32_t kChallengeHisPlacesEvery = 30 * kMinute;
/// One provokes him: the player's relations mark him a provoker (Friends.cpp, Relations.h).
inline constexpr uint32_t kProvokeHimEvery = 25 * kMinute;

/// A player in the game on that game server to be the target of one run, drawn from the world's dice; nothing when
/// nobody plays there.
std::optional<uint32_t> targetOfOthers(World& world, uint32_t serverId);
/// One run of work done to a player: on each game server where someone plays, its target.
void onEachTarget(World& world, const std::function<void(Player& target)>& work);

}  // namespace others
}  // namespace server
