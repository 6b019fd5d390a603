/*
 * Builds a running game around a made-up role, then moves it on by frames of a sixtieth of a
 * second. Setup goes from clock and director through the stage's initialize steps to the role, its
 * cards and its slots, each relying on the ones before. Touches are sent to the director with
 * frames in between, so that the game can react to each phase. Look-ups walk the visible nodes in
 * drawing order and keep the last match. Other players are computed from a number, and one switch
 * for the whole file turns their names and figures into the largest.
 */
#include "SampleGame.h"

#include "ActivityData.h"
#include "CardTables.h"
#include "Equipment.h"
#include "FileManager.h"
#include "GameInfoCenter.h"
#include "KXMainGameStage.h"
#include "QXUIWrapper.h"
#include "SEnterInfo.h"
#include "engine/Clock.h"
#include "engine/Files.h"

namespace test {
namespace {

using engine::TouchPhase;
using KXAppFrameWork::MainGameStage;

constexpr double kFrameSeconds = 1.0 / 60;
// Also the limit for worn cards: FillSlots passes over the six-star cards that GiveCards hands
// out.
constexpr int kRoleStar = 5;
constexpr int kBestCardStar = 6;
constexpr uint32_t kNextTask = 14;

role_base_info SampleRecord() {
    role_base_info record{};
    record.role_id = SampleGame::kRoleId;
    record.name.assign("海风少年");
    record.user_type = 13;
    record.star = kRoleStar;
    record.level = 42;
    record.experience = 860;
    record.coins = 86'400;
    record.diamonds = 1'280;
    record.energy = 96;
    record.strength = 18;
    record.energy_stamp = record.strength_stamp = SampleGame::kNow;
    record.contests_left = 8;
    record.met_girl_slots = 3;
    record.vip_level = 3;
    record.recharge_total = 980;
    // The bound is a size in bytes, which equals the number of entries as long as each takes one
    // byte.
    for (size_t kind = 0; kind < sizeof record.free_uses; ++kind) record.free_uses[kind] = 3;
    record.exchange_points[0] = 2'350;
    record.exchange_points[1] = 640;
    record.garden_plots = 4;
    record.building_levels = 0x2233;
    record.glamour = 36;
    record.hydrangea_balls_left = 3;
    record.created_at = SampleGame::kNow - 20 * 24 * 3600;
    return record;
}

void GiveCards(Role& role) {
    constexpr int kLevelsAStar = 4, kLevelSpread = 5, kMostOfAnItem = 12;
    std::vector<dynamic_card_info> cards;
    std::vector<static_card_info> items;
    for (const CardRecord& row : QXCardTable::getInstance()->rows()) {
        if (QXCardType::isEquippedType(row.type) && row.star <= kBestCardStar) {
            Equipment card(cards.size() + 1, role.GetRoleID(), row);
            // The card is not in the list yet, so the size is its index: a three-star card at
            // index 7 gets 3 * 4 + 7 % 5 = 14.
            const uint16_t level = row.star * kLevelsAStar + cards.size() % kLevelSpread;
            // The gain is worked out while the card still has its initial level; the new level is
            // written afterwards.
            card.setRepGlm(card.getRepGlm() + card.attributeDeltaCalc(level, row.star));
            card.getInfo().level = level;
            cards.push_back(card.getInfo());
        } else if (QXCardType::isItemType(row.type) && !QXCardType::isRechargeProp(row.type)) {
            // Counts run from 1 to 12, beginning 1, 8, 3, 10. As 7 and 12 share no factor, twelve
            // items in a row all differ.
            items.push_back({row.id, row.type, role.GetRoleID(), uint32_t(1 + items.size() * 7 % kMostOfAnItem)});
        }
    }
    role.inventory().loadPackageCard(cards);
    role.inventory().loadPackageCard(items);
}

/// Each slot takes the best that the role may wear of those types.
void FillSlots(Role& role, int firstSlot, int slots, std::initializer_list<CardSubTypeEnum> types) {
    for (int slot = firstSlot; slot < firstSlot + slots; ++slot) {
        for (const CardSubTypeEnum type : types) {
            std::vector<Card*> spare = role.inventory().getAllCardInPackagebyType(type);
            // Stars above the role's own are dropped, which may leave the list empty. The maximum
            // of an empty range is undefined, hence the check below; among equal stars the first
            // card wins.
            std::erase_if(spare, [](const Card* card) { return card->getStar() > kRoleStar; });
            if (!spare.empty()) role.inventory().equipCard(std::ranges::max(spare, {}, &Card::getStar)->getId(), slot);
        }
    }
}

// The order matters: old data is cleared before anything is filled in, the cards take their owner
// from the entered role, and the slots can only be filled from cards already loaded.
void EnterSampleRole(Role& role) {
    QXGame::Center().ClearAllData();
    QXGame::SEnterInfo& login = QXGame::Logic().enter();
    login.accountId = login.activeRoleId = SampleGame::kRoleId;
    login.inGame = true;
    QXGame::Logic().Init();
    QXGame::Logic().activity().SetServerTime(SampleGame::kNow);

    role.Enter(SampleRecord(), kNextTask, {});
    GiveCards(role);
    FillSlots(role, kFirstHouseholdSlot, role.inventory().getHouseHostSlotNum(),
              {kCardChild, kCardSharedSlave1, kCardChildSlave1, kCardChildSlave2});
    FillSlots(role, kFirstGirlSlot, role.inventory().getGirlHostSlotNum(),
              {kCardGirl, kCardSharedSlave2, kCardGirlSlave1, kCardGirlSlave2});
    // Comes last because the sum depends on the cards that FillSlots has just equipped.
    role.record().household_sum = role.inventory().getRepGlm(EquipProxy::kWholeHousehold);
}

engine::Node* Showing(std::string_view text) {
    engine::Node* topmost = nullptr;
    for (engine::Node* node : desktop::visibleNodes())
        if (desktop::textOf(*node).find(text) != std::string::npos) topmost = node;
    return topmost;
}

void TapNode(const engine::Node* node, std::string_view description) {
    // The view need not end in a NUL, which %s requires, so it is copied into a string first.
    if (!node) return engine::logError("nothing to tap: %s", std::string(description).c_str());
    SampleGame::tap(desktop::middleOf(*node));
}

}  // namespace

SampleGame::SampleGame() {
    // The log and app members already exist here, so they record the setup too.
    engine::Clock::drive(kNow);
    std::vector<std::string> folders{""};
    folders.insert(folders.end(), Utility::kResourceFolders.begin(), Utility::kResourceFolders.end());
    engine::files().setSearchPaths(folders);
    engine::Director::install(std::make_unique<engine::Director>());
    engine::director().setDrawsFrames(false);

    QXGame::Center().LoadPlatformConfig();
    // The last step is included. The role follows after the loop, since GiveCards reads the card
    // table.
    for (int step = 0; step <= MainGameStage::kLastInitializeStep; ++step)
        MainGameStage::GetSigleton().Initialize(step);
    EnterSampleRole(role);

    // The first scene is the root, the second the empty one that tests start on.
    engine::director().pushScene(engine::make<engine::Scene>());
    engine::director().pushScene(engine::make<engine::Scene>());
    frame();
}

SampleGame::~SampleGame() {
    // The stage is taken down while the director still exists.
    MainGameStage::GetSigleton().UnInitialize();
    engine::Director::install(nullptr);
}

void SampleGame::frame() {
    // Time moves first, so the director and the stage both see the new time in this frame.
    engine::Clock::advance(kFrameSeconds);
    engine::director().mainLoop();
    MainGameStage::GetSigleton().Run();
}

void SampleGame::wait(double seconds) {
    // Rounds to the nearest frame: 0.5 seconds are 30 frames, 0.01 one and 0.005 none. Truncating
    // could lose a frame to floating-point error.
    for (long frames = std::lround(seconds / kFrameSeconds); frames > 0; --frames) frame();
}

void SampleGame::drag(engine::Point from, engine::Point to) {
    constexpr int kSteps = 8;
    engine::director().touch(TouchPhase::Began, from);
    frame();
    // A tap has equal ends and skips the moves, taking two frames; a drag takes ten. Going from x
    // = 0 to 80 it moves by 10 each time.
    for (int step = 1; step <= kSteps && from != to; ++step) {
        engine::director().touch(TouchPhase::Moved, from + (to - from) * (float(step) / kSteps));
        frame();
    }
    engine::director().touch(TouchPhase::Ended, to);
    frame();
}

void SampleGame::tap(std::string_view name) {
    TapNode(find(name), name);
}

void SampleGame::tapText(std::string_view text) {
    TapNode(Showing(text), text);
}

std::string SampleGame::textOf(std::string_view name) {
    const engine::Node* node = find(name);
    // A node that is not found reads as an empty text, and nothing is logged.
    return node ? desktop::textOf(*node) : "";
}

bool SampleGame::shows(std::string_view text) {
    return Showing(text) != nullptr;
}

void SampleGame::endWait(int result) {
    QXGame::Screens().setWaitResult(result);
    QXGame::Screens().hideWaiting();
}

// Null if the role owns none, as for templates above six stars, which GiveCards leaves out.
Equipment* SampleGame::card(uint32_t templateId) const {
    for (Equipment* owned : role.inventory().getAllDCards())
        if (owned->getTemplateId() == templateId) return owned;
    return nullptr;
}

namespace {

// Shared by all SampleGame objects and not reset by a new one, so it stays set until
// showLongest(false).
bool longest = false;

}  // namespace

// Fifteen characters of three bytes and a digit.
const std::string SampleGame::kFullName = "晚风守望者和海港老船长的小花园8";

void SampleGame::showLongest(bool shown) {
    longest = shown;
}

std::string SampleGame::nameOf(std::string_view name, int number) {
    if (!longest) return std::string(name);
    // Even numbers get the five characters, odd ones the full field.
    return number % 2 == 0 ? "晚风守望者" : kFullName;
}

uint32_t SampleGame::numberOf(uint32_t number, uint32_t largest) {
    return longest ? largest : number;
}

// The same number gives the same player. The lists have 8, 5 and 7 entries, so a combination of
// name, avatar and wife returns only after 280 numbers. Numbers must not be negative, as they
// index the lists.
opponent_brief_info SampleGame::player(int number) {
    constexpr std::array kNames{"灯塔守夜人", "南巷清风", "一叶知秋", "追光者",
                                "银杏树下",   "橘子汽水", "北岛听雪", "阿远"};
    constexpr std::array<uint16_t, 5> kAvatars{32, 14, 2, 3, 13};
    constexpr std::array<uint32_t, 7> kWives{11404, 11303, 11203, 11101, 11301, 11004, 11202};
    opponent_brief_info brief{};
    brief.role_id = 2 * kRoleId + number;
    brief.name.assign(kNames[number % kNames.size()]);
    brief.user_type = kAvatars[number % kAvatars.size()];
    brief.level = 58 - number % 30;
    brief.shown_power = 128'000 / (number + 4);
    // Ranges from 80 down to -39, so negative glamour occurs too: number 4 gives 80 - 92 = -12.
    brief.glamour = 80 - number * 23 % 120;
    brief.rank = number + 1;
    brief.wife_template_id = kWives[number % kWives.size()];
    // Three numbers in a row share a star, going 6, 5, 4, 3 and then round again.
    brief.star = kBestCardStar - number / 3 % 4;
    if (longest) {
        constexpr int32_t kMostGlamour = 99'999;
        brief.name.fill(nameOf(brief.name.view(), number));
        brief.level = kTopLevel;
        // Taking the number off keeps the powers distinct and falling as the rank number grows.
        brief.shown_power = kMostPower - static_cast<uint32_t>(number);
        brief.glamour = kMostGlamour;
    }
    return brief;
}

}  // namespace test
