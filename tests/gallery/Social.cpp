/*
 * Shows chat messages in their different forms: full rows, small rows, and the strip and ticker
 * for new messages. The messages are label markup built here; the rows take it directly, while the
 * strip and ticker get it through the shared chat data.
 */
#include "ChatData.h"
#include "Gallery.h"
#include "GameInfoCenter.h"
#include "PlayerInfoManager.h"
#include "QXChatMsgCell.h"
#include "QXChatScroller.h"
#include "QXChatTipper.h"

namespace {

using QXGame::EMsgType;

// Name and text go in unescaped, so neither may hold markup. The link carries the id: role 9 gives
// user:9.
std::string Spoken(uint32_t roleId, std::string_view name, std::string_view text) {
    return "<label color='#FFFF5511' link='user:" + std::to_string(roleId) + "'>" + std::string(name) +
           ":</label><label>" + std::string(text) + "</label>";
}

const std::string kSystemLine =
    "<label color='#FF55FF11'>[系统]</label><label>恭喜</label><label color='#FFFFD23D'>晚风旅人</label>"
    "<label>在幸运转盘中抽到了</label><label color='#FFFF88FF' link='card:11004'>海遥</label><label>！</label>";

QXGame::ChatData& Chat() {
    return QXGame::Center().chat();
}

}  // namespace

GALLERY(Social, ChatRows) {
    const opponent_brief_info speaker = player(3);
    QXGame::PlayerInfoManager::GetSigleton().AddPlayers({&speaker, 1});
    const auto panel = engine::make<engine::Sprite>("ChatUI.plist:chatWindowBack.png");
    panel->setSize({464, 200});
    place(panel, {240, 200});

    float y = 276;
    // y is the top edge of the next row. A cell 40 high is centred at 256, and the next top
    // becomes 232, after a gap of 4.
    const auto row = [&y](const engine::Ref<QXTableCellView>& cell) {
        place(cell, {240, y - cell->size().height / 2});
        y -= cell->size().height + 4;
    };
    row(QXChatMsgCell::CreateCell(kSystemLine, false));
    row(QXChatMsgCellHead::CreateCell(
        Spoken(speaker.role_id, speaker.name.view(), "今晚八点渔港集合，一起去赶走码头的恶霸！"), speaker.role_id));
    // This speaker is not added to the player manager, unlike the one above.
    row(QXChatMsgCellHead::CreateCell(Spoken(4711, "无名旅人", "有人一起去救海遥吗？"), 4711));
    row(QXChatMsgCell::CreateCell(Spoken(9, "晚风旅人", "好的，我马上到。"), false));

    const auto little = engine::make<engine::Sprite>("Common.plist:cmInset.png");
    little->setSize({236, 60});
    place(little, {130, 50});
    place(QXChatMsgCell::CreateCell(kSystemLine, true), {130, 62});
    place(QXChatMsgCell::CreateCell(Spoken(9, "晚风旅人", "第三回合暴击，胜利！"), true), {130, 40});
}

GALLERY(Social, ChatStripAndTicker) {
    Chat().ResetData();
    Chat().tickerHeight = 290;
    QXChatScroller::ShowChatScroller(EMsgType::World);
    QXChatTipper* strip = place(QXChatTipper::CreateTipper(EMsgType::World), {140, 60});
    // The messages are pushed only once strip and ticker are up, so they arrive as new ones.
    wait(1.1);
    Chat().PushMsg(EMsgType::World, Spoken(800003, "柳岸听风", "新开的花园真漂亮，大家快去看看！"), 800003);
    Chat().PushMsg(EMsgType::World, kSystemLine);
    wait(2.2);
    ENGINE_CHECK(strip->isVisible());
    shoot();
}
