#include "Follower.h"

#include <map>
#include <optional>
#include <span>

#include "Sight.h"
#include "engine/Engine.h"

namespace desktop {
namespace {

using engine::Clock;
using engine::Node;
using engine::Point;

constexpr double kGlanceSeconds = 0.3;
/// A screen is left only when it has asked for nothing for this long: its hint may still be on the way.
constexpr double kHesitationSeconds = 2.5;
constexpr double kLongestSeconds = 1800;
/// Names are drawn from a table that other players' names also come from.
constexpr unsigned kMostNameDraws = 20;

/// What to tap while a screen of that class shows. Without a control, the screen itself.
struct Cue {
    std::string_view screen;
    std::string_view control;
};

/// These lie over everything else, the hand included; the topmost first.
constexpr Cue kDialogs[] = {
    {"QXErrorDialog", "onYes"},
    {"QXGuidDialog", ""},
    {"QXCardRewardDialog", ""},
    {"QXYesNoDialog", "onNo"},
    {"QXPropUseDialog", "onUse"},
    {"QXSaleDialog", "onCancel"},
    {"QXGirlSkillTipDialog", "onClose"},
    {"QXStarRewardDialog", "m_pRewardButton"},
    {"QXGuidTaskRewardDialog", "onAdapt"},
    {"QXPropelFinishDialog", ""},
    {"QXGameCreateRole", "onCreate"},
    {"QXGameCreateRole", "type1"},
    {"QXStoryScene", ""},
};

/// The way on from a screen where nothing is pointed at; the topmost first.
constexpr Cue kWaysOn[] = {
    {"QXDropCardDialog", ""},         {"QXUplevelCardUI", "onCloseClick"},
    {"QXEquipDialog", "onClose"},     {"QXFightOverDialog", "onQuit"},
    {"QXConnectGirlUI", "onQuit"},    {"QXBirthChildUI", "onQuit"},
    {"QXActivityFrameUI", "onClose"}, {"QXTaskGirlUI", "onGoToFight"},
    {"QXGameLogin", "onLogin"},       {"onGoClick", ""},
};

/// One look at the screen.
class Glance {
public:
    Glance() {
        for (const Node* node : visibleNodes()) m_topmost[node->className()] = m_topmost[node->name()] = node;
    }

    bool isBusy() const {
        return engine::director().isChangingScene() || find("QXWaitingDialog") || find("QXCheerDialog");
    }
    bool isAtHome() const { return isOnMainScreen() || find("QXKelmoraUI"); }

    /// The first cue that can be followed, and where.
    std::optional<std::pair<const Cue*, Point>> firstOf(std::span<const Cue> cues) const {
        for (const Cue& cue : cues) {
            const Node* target = find(cue.screen);
            if (target && !cue.control.empty()) target = controlOf(*target, cue.control);
            if (target) return std::pair{&cue, middleOf(*target)};
        }
        return std::nullopt;
    }

    /// A hand without its rings only suggests. On the main screen it would do so for ever, and so would the marker
    /// on a skill that lacks its cards.
    std::optional<Point> pointedAt() const {
        const Node* hand = find("QXGuidIndex");
        if (hand && (find("m_pSubCycle") || !isOnMainScreen())) return hand->positionInWorld();

        const Node* marker = find("indexEffect");
        const Node* skills = find("m_pSkillTable");
        if (!marker || (skills && skills->isHit(marker->positionInWorld()))) return std::nullopt;
        return marker->positionInWorld();
    }

private:
    /// By class or member.
    const Node* find(std::string_view name) const {
        const auto found = m_topmost.find(name);
        return found == m_topmost.end() ? nullptr : found->second;
    }

    static const Node* controlOf(const Node& node, std::string_view name) {
        if (!node.isVisible()) return nullptr;
        if (isCalled(node, name)) return &node;
        for (const auto& child : node.children())
            if (const Node* control = controlOf(*child, name)) return control;
        return nullptr;
    }

    bool isOnMainScreen() const { return find("QXMainUILayer") && !find("QXEquipDialog"); }

    std::map<std::string, const Node*, std::less<>> m_topmost;
};

}  // namespace

void follow(Player& player, const std::function<bool()>& hasArrived) {
    const double start = Clock::steady();
    double lastAsked = start;
    for (; !hasArrived || !hasArrived(); player.wait(kGlanceSeconds)) {
        if (Clock::steady() - start > kLongestSeconds) throw std::runtime_error("following the game leads nowhere");

        const Glance screen;
        const bool busy = screen.isBusy();
        const bool hesitated = Clock::steady() - lastAsked > kHesitationSeconds;
        const auto dialog = screen.firstOf(kDialogs);
        if (dialog && dialog->first->control == "onCreate") {
            createRole(player);
            lastAsked = Clock::steady();
            continue;
        }
        std::optional<Point> target;
        if (dialog) target = dialog->second;
        if (!target && !busy) target = screen.pointedAt();
        if (!target && !busy && hesitated)
            if (const auto wayOn = screen.firstOf(kWaysOn)) target = wayOn->second;
        if (!target && !busy && hesitated && !hasArrived && screen.isAtHome()) return;

        if (target) player.tap(*target);
        if (target || busy) lastAsked = Clock::steady();
    }
}

void createRole(Player& player) {
    constexpr std::string_view kTaken = "已使用";
    const auto shows = [](const Player::Match& match) { return !Player::find(match).empty(); };
    const Player::Match naming = [](const Node& node) { return node.className() == "QXGameCreateRole"; };
    const Player::Match refusal = [&](const Node& node) { return textOf(node).find(kTaken) != std::string::npos; };
    for (unsigned draw = 0; draw < kMostNameDraws; ++draw) {
        player.tapNode([](const Node& node) { return isCalled(node, "onCreate"); }, 0, "there is no create button");
        player.waitUntil([&] { return !shows(naming) || shows(refusal); }, "the new role is neither made nor refused");
        if (!shows(naming)) return;
        // The refusal lies over the dice.
        player.waitUntil([&] { return !shows(refusal); }, "the refusal stays");
        player.tapNode([](const Node& node) { return isCalled(node, "onRandom"); }, 0, "there are no dice");
    }
    throw std::runtime_error("every name drawn is taken");
}

}  // namespace desktop
