// The girl that a won guild war may bring: the server chooses the roll with its offer, and when the player takes his
// chance the roll decides whether she comes. The guild war's end makes the offer (Investing.cpp), staging too.

#include "Circusee.h"

#include "ActivityRecords.h"
#include "CardTables.h"
#include "Dice.h"
#include "Feature.h"
#include "Population.h"

namespace server {
namespace {

constexpr uint32_t kOfferSeconds = 30;
/// A roll of this much or more wins her.
constexpr uint8_t kWinningRoll = 50;
constexpr uint8_t kRolls = 100;
/// Girls who are met nowhere but in draws.
constexpr uint32_t kGirls[] = {13001, 13002, 13003, 13004};
/// Mixes the player into the seed of a war's offer.
constexpr uint32_t kOfferSalt = 0x9E3779B1;

struct Offer {
    static constexpr auto kName = "circusee girl";
    uint32_t girl = 0;
    uint8_t roll = 0;
    uint32_t madeAt = 0;
};

/// The client says back the roll that it was given; only an offer still open, and that roll, count.
void roll(Player& player, uint8_t value) {
    Offer& offer = player.state<Offer>();
    const bool open = offer.girl != 0 && now() <= offer.madeAt + kOfferSeconds && value == offer.roll;
    const Offer taken = std::exchange(offer, {});
    if (!open || taken.roll < kWinningRoll) return;
    const one_prop_reward girl = player.roll(taken.girl);
    player.grantRolled(girl);
    player.takeRewards();
    player.push(Cmd::CircuseeGirl, girl);
}

void offer(Player& player, uint32_t girl, uint8_t roll) {
    player.state<Offer>() = {girl, roll, now()};
    player.push(Cmd::CircuseeOver,
                circusee_over_info{circusee_over_info::kWonWithGirl, player.role().getCoin(), girl, roll});
}

void stageOffer(Player& player, Words& words) {
    const uint32_t girl = words.number();
    require(QXCardTable::getInstance()->getData(girl) != nullptr, ResultCode::NoSuchCard);
    const uint32_t coins = words.numberOr(0);
    const auto roll =
        static_cast<uint8_t>(words.empty() ? player.dice().between(0, kRolls - 1) : words.number(kRolls - 1));
    player.role().setCoin(player.role().getCoin() + coins);
    offer(player, girl, roll);
}

const Feature circusee([](Routes& routes) {
    routes.request(Cmd::CircuseeRoll, roll);
    routes.word("circusee", "GIRL [COINS [ROLL]]", stageOffer);
});

}  // namespace

void offerCircuseeGirl(Player& player, uint32_t warOpened) {
    Dice dice(populationSeed(player.world()) ^ (player.id() * kOfferSalt) ^ warOpened);
    const uint32_t girl = dice.pick(kGirls);
    const auto roll = static_cast<uint8_t>(dice.between(0, kRolls - 1));
    offer(player, girl, roll);
}

}  // namespace server
