// The bar district, flirting in a bar and grabbing gifts.

#include "FlirtPlayerData.h"
#include "Gallery.h"
#include "GameLogicInfo.h"
#include "GrabGiftPlayerData.h"
#include "QXAutoFightDialog.h"
#include "QXAutoFlirtDialog.h"
#include "QXBarScene.h"
#include "QXFlirtGirlDialog.h"
#include "QXFlirtGirlUI.h"
#include "QXFlirtOKDialog.h"
#include "QXGameGuider.h"
#include "QXGrabGiftUI.h"

using QXGame::Logic;

namespace {

// One invented player of the bar; relations stays 0 for the rows that leave it out.
struct Rival {
    const char* name;
    uint32_t girl;
    uint16_t avatar;
    int glamour;
    uint8_t relations = 0;
};

constexpr Rival kRivals[] = {
    {"晚风守望者", 11304, 2, 32},  {"望月收藏家", 11103, 3, 41, 2}, {"灯下好邻居", 11001, 13, 18},
    {"逍遥浪子", 11502, 14, -12},  {"踏雪剑客", 11203, 32, 56},     {"云间诗人", 11402, 1, 27, 1},
    {"星河骑士", 11504, 2, 63},    {"微醺探险家", 11004, 3, 8},     {"听海好邻居", 11102, 13, 22},
    {"青石梦想家", 11302, 14, 35}, {"逍遥画家", 11202, 32, 14},     {"灯下收藏家", 11401, 1, 45},
};

// Builds up to count opponents from kRivals. A larger count is cut at the table's twelve rows and
// zero gives an empty list, so callers should not assume they get the number they asked for.
OpponentList rivals(size_t count) {
    OpponentList list{};
    for (size_t i = 0; i < count && i < std::size(kRivals); ++i) {
        opponent_brief_info& brief = list.entries.emplace_back();
        brief.role_id = 800001 + static_cast<uint32_t>(i);
        brief.name.fill(test::SampleGame::nameOf(kRivals[i].name, static_cast<int>(i)));
        brief.user_type = kRivals[i].avatar;
        // Level and power grow with the index: the first rival has 20 and 1200, the fourth 29 and
        // 2250.
        brief.level = static_cast<uint16_t>(test::SampleGame::numberOf(20 + i * 3, test::SampleGame::kTopLevel));
        brief.shown_power =
            test::SampleGame::numberOf(1200 + static_cast<uint32_t>(i) * 350, test::SampleGame::kMostPower);
        brief.glamour = kRivals[i].glamour;
        brief.wife_template_id = kRivals[i].girl;
        brief.relation_flags = kRivals[i].relations;
    }
    return list;
}

/// Four of them: a fifth would stand at the screen's edge, where the room scrolls on.
QXFlirtGirlUI* openBar(int bar, size_t strangers = 4) {
    // The flag is added to those already set, so other finished guides stay finished.
    Logic().guide.finishedFlags |= kGuidFlagFlirt;
    Logic().barLevel = static_cast<uint32_t>(bar);
    // The strangers are handed over before the scene is created, so it opens on a filled bar.
    Logic().flirt().UpdateNewPlayer(rivals(strangers), true);
    PushScene(QXFlirtGirlUI::scene());
    gallery::Entry::wait(1);
    // The scene is looked up after it has run for a second, and callers use the result to reach
    // its opponents or to open dialogs on it.
    return gallery::Entry::find<QXFlirtGirlUI>();
}

QXGrabGiftUI* openGrab() {
    QXGame::GrabGiftPlayerData& grab = Logic().grabGift();
    // The needs come first because the next line takes the first wanted gift from them; at(0)
    // relies on there being at least one.
    grab.SetNeedsByMainCard(11304);
    grab.currentGift = grab.wantedGifts.at(0).template_id;
    grab.UpdateData(rivals(4));
    // The rival can be looked up only after UpdateData has brought the list in. Marking one as
    // beaten puts both kinds of player in the picture.
    grab.GetOpponentInfoForGift(grab.currentGift)->SetPlayerState(1, QXGame::kGiftPlayerBeaten);
    PushScene(QXGrabGiftUI::scene());
    gallery::Entry::wait(1.5);
    return gallery::Entry::find<QXGrabGiftUI>();
}

}  // namespace

GALLERY(Bar, District) {
    // The star count is set before the district opens.
    role.setStar(4);
    QXBarScene::ShowScene();
    wait(1.5);
}

GALLERY(Bar, Strangers) {
    role.SetVIPLevel(2);
    openBar(3);
    wait(1);
}

GALLERY(Bar, OpponentDialog) {
    QXFlirtGirlUI* bar = openBar(4);
    // The opponent is dereferenced, so the bar needs at least one stranger; openBar brings four
    // unless told otherwise.
    QXFlirtGirlDialog::ShowDialog(*bar->opponentAt(0), 0, bar);
    wait(1);  // while he taunts the player
    shoot();
}

GALLERY(Bar, Seduce) {
    openBar(2);
    // The girl won is noted on the role before the dialog opens, as ShowDialog is not told about
    // her.
    role.setPendingWonGirl(11304);
    QXFlirtOKDialog::showDialog();
    wait(1.5);
}

GALLERY(Bar, AutoFlirt) {
    role.SetVIPLevel(3);
    QXFlirtGirlUI* bar = openBar(5);
    QXGame::FlirtPlayerData& flirt = Logic().flirt();
    // Lines are pushed between StartAutoFight and EndAutoFight, in the order in which the log
    // should read. The run is ended before the dialog opens, so the picture shows a finished one.
    flirt.StartAutoFight();
    for (int text : {479, 467}) flirt.PushAutoFightInfo(Utility::QXTextData::GetString2(text));
    flirt.PushAutoFightInfo(Utility::Format(Utility::QXTextData::GetString2(477), "晚风守望者"));
    flirt.PushAutoFightInfo(Utility::QXTextData::GetString2(474));
    // The arguments must suit the places in the text being filled: here a number and then a
    // string, while 477 takes a string and 478 a number.
    flirt.PushAutoFightInfo(Utility::Format(Utility::QXTextData::GetString2(476), 1402, "小汤圆"));
    flirt.PushAutoFightInfo(Utility::Format(Utility::QXTextData::GetString2(478), 2));
    flirt.PushAutoFightInfo(Utility::QXTextData::GetString2(467));
    flirt.EndAutoFight();
    QXAutoFlirtDialog::ShowDialog(bar);
    wait(1.5);
}

GALLERY(Bar, GrabGift) {
    openGrab();
    wait(1);
}

GALLERY(Bar, AutoGrab) {
    QXGrabGiftUI* grab = openGrab();
    QXGame::GrabGiftPlayerData& state = Logic().grabGift();
    state.StartAutoFight();
    for (int text : {463, 467}) state.PushAutoFightInfo(Utility::QXTextData::GetString2(text));
    state.PushAutoFightInfo(Utility::Format(Utility::QXTextData::GetString2(465), "云间诗人"));
    // The gift's number comes from the currentGift that openGrab chose, while its name is written
    // out, so a different main card can make the two disagree.
    state.PushAutoFightInfo(Utility::Format(Utility::QXTextData::GetString2(469), state.currentGift, "一束玫瑰"));
    state.EndAutoFight();
    QXAutoFightDialog::ShowDialog(grab);
    wait(1.5);
}
