#include "Follower.h"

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
    {"QXStarRewardDialog", "m_pRewardButton"},
    {"QXGuidTaskRewardDialog", "onAdapt"},
    {"QXPropelFinishDialog", ""},
    {"QXGameCreateRole", "onCreate"},
    {"QXGameCreateRole", "type1"},
    {"QXStoryScene", ""},
};

/// The way on from a screen where nothing is pointed at; the topmost first.
constexpr Cue kWaysOn[] = {
    {"QXDropCardDialog", ""},
    {"QXGirlSkillTipDialog", "onClose"},
    {"QXUplevelCardUI", "onCloseClick"},
    {"QXEquipDialog", "onClose"},
    {"QXFightOverDialog", "onQuit"},
    {"QXConnectGirlUI", "onQuit"},
    {"QXBirthChildUI", "onQuit"},
    {"QXTaskGirlUI", "onGoToFight"},
    {"QXGameLogin", "onLogin"},
    {"onGoClick", ""},
};

const Node* topmost(std::string_view name, const Node* within = nullptr) {
    const auto isInside = [within](const Node& node) {
        const Node* outer = node.parent();
        while (outer && outer != within) outer = outer->parent();
        return outer == within;
    };
    const std::vector<Node*> nodes = Player::find(
        [&](const Node& node) { return (node.className() == name || isCalled(node, name)) && isInside(node); });
    return nodes.empty() ? nullptr : nodes.back();
}

std::optional<Point> firstOf(std::span<const Cue> cues) {
    for (const Cue& cue : cues) {
        const Node* target = topmost(cue.screen);
        if (target && !cue.control.empty()) target = topmost(cue.control, target);
        if (target) return middleOf(*target);
    }
    return std::nullopt;
}

bool isOnMainScreen() {
    return topmost("QXMainUILayer") && !topmost("QXEquipDialog");
}

/// A hand without its rings only suggests. On the main screen it would do so for ever, and so would the marker on a
/// skill that lacks its cards.
std::optional<Point> pointedAt() {
    const Node* hand = topmost("QXGuidIndex");
    if (hand && (topmost("m_pSubCycle") || !isOnMainScreen())) return hand->positionInWorld();

    const Node* marker = topmost("indexEffect");
    const Node* skills = topmost("m_pSkillTable");
    if (!marker || (skills && skills->isHit(marker->positionInWorld()))) return std::nullopt;
    return marker->positionInWorld();
}

}  // namespace

void follow(Player& player, const std::function<bool()>& hasArrived) {
    const double start = Clock::steady();
    double lastAsked = start;
    for (; !hasArrived || !hasArrived(); player.wait(kGlanceSeconds)) {
        if (Clock::steady() - start > kLongestSeconds) throw std::runtime_error("following the game leads nowhere");

        const bool busy =
            engine::director().isChangingScene() || topmost("QXWaitingDialog") || topmost("QXCheerDialog");
        const bool hesitated = Clock::steady() - lastAsked > kHesitationSeconds;
        std::optional<Point> target = firstOf(kDialogs);
        if (!target && !busy) target = pointedAt();
        if (!target && !busy && hesitated) target = firstOf(kWaysOn);

        if (target) player.tap(*target);
        if (target || busy)
            lastAsked = Clock::steady();
        else if (hesitated && !hasArrived && (isOnMainScreen() || topmost("onShowCurrTaskGroup")))
            return;
    }
}

}  // namespace desktop
