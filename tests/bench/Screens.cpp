#include "Screens.h"

#include <algorithm>

namespace bench {

const char* const kMeetAGirl =
    "tap onConnectGirl; wait-for QXGirlShow; tap m_buttonConnect1; wait-for m_blackLayer; wait-gone m_blackLayer; "
    "tap onQuit; wait-for QXMainUILayer";

// The first place on offer is empty once its girl has been met, and filled again only with the whole offer.
const char* const kMeetAnotherGirl =
    "tap onConnectGirl; wait-for QXGirlShow; tap onConnectGirl; wait-for m_blackLayer; wait-gone m_blackLayer; "
    "tap onQuit; wait-for QXMainUILayer";

namespace {

// The login, the role's creation, the splash and the story come before the main screen, which holds the rest. The
// activity centre's pages and the walk of a task are parts of the screens that show them.
const Screen kFullScreens[] = {
    // From the main screen's own buttons.
    {"QXKelmoraUI", "", "onKelmora", "tap onQuit"},
    {"QXConnectGirlUI", "", "onConnectGirl", "tap onQuit"},
    {"QXBirthChildUI", "", "onBirthChild", "tap onQuit"},
    {"QXShopUI", "", "onShop", "tap onClose"},
    {"QXPackageUI", "", "onPackage", "tap onClose"},
    {"QXEquipDialog", "", "m_pBoyModel", "tap onClose"},
    {"QXActivityFrameUI", "", "onActivity", "tap onClose"},
    {"QXChatUI", "", "onChat", "tap onClose"},
    {"QXEmailUI", "", "onEmail", "tap onClose"},
    {"QXConnectionUI", "", "onSociaty", "tap onClose"},
    {"QXBeatBadManUI", "", "onFightBoss", "tap onClose"},
    {"QXFestival", "", "onFestival", "tap onClose"},
    {"QXRankList", "", "onRank", "tap onClose"},
    {"QXRechargeRank", "", "onRechargeRank", "tap onClose"},
    {"QXActivityDayMission", "", "onDayMission", "tap onClose"},
    {"QXActivityHydrangea", "", "onBall", "tap onClose"},
    {"QXActivityCollectionTuJian", "", "onTuJian", "tap onClose"},
    {"QXActivityChildLuckDraw", "", "onExChangeChildFun", "tap onClose"},
    {"QXFeedChildUI", "", "onFeed", "tap onButtonCloseClick"},
    {"QXGetEquipScene", "", "onGetEquip", "tap onClose"},
    {"QXReincarnateScene", "", "onGifts", "tap onClose"},
    {"QXContestUI", "", "onContest", "tap onClose"},
    {"QXInvest", "", "onInvest", "tap onClose"},
    {"QXMakeMoneyUI", "", "onMakeMoney", "tap onClose"},
    {"QXActivitySaveGirl", "", "onSaveGirl", "tap onClose"},
    {"QXBarScene", "", "onFlirtGirl", "tap onClose"},
    // The flag of the girl who has been met.
    {"QXGiftUI", "", "QXFlagIconCardUI 1", "tap onQuit"},

    // From the hubs.
    {"QXGetEquipUI", "tap onGetEquip; wait-for QXGetEquipScene", "m_pBuild1",
     "tap onClose; wait-gone QXGetEquipUI; tap onClose"},
    {"QXContestRank", "tap onContest; wait-for QXContestUI", "onRank",
     "tap onClose; wait-gone QXContestRank; tap onClose"},
    {"QXFlirtGirlUI", "tap onFlirtGirl; wait-for QXBarScene", "bar2",
     "tap onClose; wait-gone QXFlirtGirlUI; tap onClose"},
    // Back on her screen, the list that it asks for comes before its close is tapped: it may bring her farewell.
    {"QXGrabGiftUI", "tap QXFlagIconCardUI 1; wait-for QXGiftUI", "onGrabGift",
     "tap onClose; wait-gone QXGrabGiftUI; wait 0.5; tap onQuit"},
    {"QXPacifyGirlUI", "tap QXFlagIconCardUI 1; wait-for QXGiftUI", "onPacifyGirl",
     "tap onButtonCloseClick; wait-gone QXPacifyGirlUI; wait 0.5; tap onQuit"},
    {"QXUplevelCardUI", "tap onPackage; wait-for QXPackageUI", "onEnhanceOrUse",
     "tap onCloseClick; wait-gone QXUplevelCardUI; tap onClose"},
    {"QXTaskGroupInfoUI", "tap onKelmora; wait-for QXKelmoraUI", "onShowCurrTaskGroup",
     "tap onQuit; wait-gone QXTaskGroupInfoUI; tap onQuit"},
    {"QXRankScene", "tap onRank; wait-for QXRankList", "onRank", "tap onClose; wait-gone QXRankScene; tap onClose"},
    // The tyrant's page is the first of the activity centre's, on its bottom line; he is put back on stage for each
    // visit.
    {"QXBeatRichScene",
     "server tyrant open; tap onActivity; wait-for QXActivityFrameUI; drag 32 10 32 250; wait 1; tap 32 31; "
     "wait-for QXActivityBeatRich",
     "m_pGoButton", "tap onClose; wait-gone QXBeatRichScene; tap onClose"},
    // An arena challenge; the role has challenges without end.
    {"QXFightScene", "tap onRank; wait-for QXRankList; tap onRank; wait-for QXRankScene", "m_pRankModel4",
     "tap onEnd; wait-for QXFightOverDialog; tap onQuit; wait-for QXRankScene; tap onClose; wait-gone QXRankScene; "
     "tap onClose"},
};

}  // namespace

std::span<const Screen> fullScreens() {
    return kFullScreens;
}

std::vector<std::string> linesOf(const std::string& lines) {
    constexpr std::string_view kBetween = "; ";
    std::vector<std::string> all;
    for (size_t start = 0; start < lines.size();) {
        const size_t end = std::min(lines.find(kBetween, start), lines.size());
        all.push_back(lines.substr(start, end - start));
        start = end + kBetween.size();
    }
    return all;
}

}  // namespace bench
