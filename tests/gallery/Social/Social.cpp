/*
 * Fills the stores for chat, players, relations, guilds, mail and recharges with made-up data,
 * then opens the screens that show them. The helpers at the top build message markup, and the
 * later ones build guilds, letters and a small circle of acquaintances. The data goes in before a
 * dialog opens, except in the strip and ticker entry, where the messages have to arrive while the
 * views are up. Ids tie the stores together, so a message, letter or relation must use the role id
 * of the brief stored for that player.
 */
#include "ActivityData.h"
#include "ChatData.h"
#include "EmailData.h"
#include "Gallery.h"
#include "GameInfoCenter.h"
#include "GameLogicInfo.h"
#include "PlayerInfoManager.h"
#include "QXChatMsgCell.h"
#include "QXChatScroller.h"
#include "QXChatTipper.h"
#include "QXChatUI.h"
#include "QXConnectionUI.h"
#include "QXEmailUI.h"
#include "QXEmailWriteDialog.h"
#include "QXRechargeRank.h"
#include "QXSelfPayChooseDialog.h"
#include "QXSociatyCreateDialog.h"
#include "QXSociatyDialog.h"
#include "RewardTiers.h"
#include "SociatyData.h"
#include "engine/TextField.h"

namespace {

using QXGame::EMsgType;

// The first label names the speaker and carries the role id in its link, so id 4711 becomes
// user:4711. Name and text are joined in unescaped, and markup characters in them would break the
// labels.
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
    // Captures y by reference, because each row has to move the start of the next one. From 276, a
    // cell 30 high is centred at 261 and leaves y at 242.
    const auto row = [&y](const engine::Ref<QXTableCellView>& cell) {
        place(cell, {240, y - cell->size().height / 2});
        y -= cell->size().height + 4;
    };
    row(QXChatMsgCell::CreateCell(kSystemLine, false));
    row(QXChatMsgCellHead::CreateCell(
        Spoken(speaker.role_id, speaker.name.view(), "今晚八点渔港集合，一起去赶走码头的恶霸！"), speaker.role_id));
    // Nobody with this id is added to the player manager here, so the row has only the name in its
    // markup to go by.
    row(QXChatMsgCellHead::CreateCell(Spoken(4711, "无名旅人", "有人一起去救海遥吗？"), 4711));
    row(QXChatMsgCell::CreateCell(Spoken(9, "晚风旅人", "好的，我马上到。"), false));

    const auto little = engine::make<engine::Sprite>("Common.plist:cmInset.png");
    little->setSize({236, 60});
    place(little, {130, 50});
    // Small rows, made with true, are placed by hand at fixed heights inside the inset.
    place(QXChatMsgCell::CreateCell(kSystemLine, true), {130, 62});
    place(QXChatMsgCell::CreateCell(Spoken(9, "晚风旅人", "第三回合暴击，胜利！"), true), {130, 40});
}

GALLERY(Social, ChatStripAndTicker) {
    // Clears what earlier entries pushed, so the ticker starts with no messages but the two below.
    Chat().ResetData();
    Chat().tickerHeight = 290;
    QXChatScroller::ShowChatScroller(EMsgType::World);
    QXChatTipper* strip = place(QXChatTipper::CreateTipper(EMsgType::World), {140, 60});
    wait(1.1);
    Chat().PushMsg(EMsgType::World, Spoken(800003, "柳岸听风", "新开的花园真漂亮，大家快去看看！"), 800003);
    Chat().PushMsg(EMsgType::World, kSystemLine);
    wait(2.2);
    // The strip has to be showing by now; the check stops a picture without it from passing.
    ENGINE_CHECK(strip->isVisible());
    shoot();
}

GALLERY(Social, ChatWindow) {
    Chat().ResetData();
    const opponent_brief_info first = player(3), second = player(5);
    QXGame::PlayerInfoManager::GetSigleton().AddPlayers({&first, 1});
    QXGame::PlayerInfoManager::GetSigleton().AddPlayers({&second, 1});
    Chat().PushMsg(EMsgType::World, kSystemLine);
    Chat().PushMsg(EMsgType::World,
                   Spoken(first.role_id, first.name.view(), "今晚八点渔港集合，一起去赶走码头的恶霸！"), first.role_id);
    Chat().PushMsg(EMsgType::World, Spoken(second.role_id, second.name.view(), "算我一个，我带上便当。"),
                   second.role_id);
    // The player's own id stands among the others, so the window has a line of his own to show
    // beside those of two strangers and the system.
    Chat().PushMsg(EMsgType::World, Spoken(kRoleId, "我", "好的，不见不散！"), kRoleId);
    QXChatUI::showDialog(EMsgType::World);
}

GALLERY(Social, ChatPlayerLink) {
    const opponent_brief_info speaker = player(3);
    QXGame::PlayerInfoManager::GetSigleton().AddPlayers({&speaker, 1});
    Chat().PushMsg(EMsgType::World, Spoken(speaker.role_id, speaker.name.view(), "有人一起去救海遥吗？"),
                   speaker.role_id);
    QXChatUI::showDialog(EMsgType::World);
    // Opened second, so that the choice for this speaker lies over the chat window.
    QXChatChooseDialog::ShowDialog(speaker.role_id, nullptr);
}

namespace {

QXGame::SociatyData& Sociaty() {
    return QXGame::Logic().sociaty();
}

// The guild's id is its leader's role id, and callers rely on that when they point members at a
// guild. The leader's name passes through nameOf with the same id, while the guild's name and
// declaration are taken as given.
bloc_info Guild(uint32_t leader, const char* leaderName, const char* name, uint8_t level, uint8_t members,
                const char* declaration) {
    bloc_info guild{};
    guild.guild_id = leader;
    guild.leader_name.fill(test::SampleGame::nameOf(leaderName, static_cast<int>(leader)));
    guild.level = level;
    guild.name.assign(name);
    guild.description.assign(declaration);
    guild.member_count = members;
    return guild;
}

// Stores four players, a friend relation to each and three guilds. The relations take their ids
// from the briefs just added, so the two lists cannot drift apart.
void KnowSomePlayers() {
    std::vector<opponent_brief_info> briefs;
    std::vector<relation_info> relations;
    for (int i = 0; i < 4; ++i) {
        briefs.push_back(gallery::Entry::player(i));
        relations.push_back({briefs.back().role_id, kRelationFriend, {}});
    }
    // Changes the second brief only; her entry among the relations stays a plain friend. It has to
    // happen before the briefs are handed over.
    briefs[1].relation_flags = 3;
    Sociaty().UpdateRole(briefs);
    Sociaty().UpdateRelations(relations);
    const std::vector guilds{Guild(7001, "海港老船长", "渔港兄弟会", 3, 12, "每天上线打擂台，周末一起救女神！"),
                             Guild(7002, "花田主人", "花语小筑", 2, 8, "爱花的朋友都来，互相浇水不迷路。"),
                             Guild(7003, "银杏树下", "银杏书社", 1, 5, "读书、聊天、晒晒太阳。")};
    Sociaty().UpdateSociaty(guilds);
}

// Only a player's letter has its sender's name passed through nameOf, with the mail id as the
// number. Other kinds, such as the post office's, show the name exactly as written.
mail_info Letter(uint32_t id, uint8_t kind, uint32_t from, const char* name, const char* text, uint8_t state,
                 bool gift) {
    mail_info mail{};
    mail.mail_id = id;
    mail.kind = kind;
    mail.sender_id = from;
    mail.sender_name.fill(kind == mail_info::kFromPlayer ? test::SampleGame::nameOf(name, static_cast<int>(id)) : name);
    mail.text.assign(text);
    mail.state = state;
    mail.has_attachment = gift;
    return mail;
}

}  // namespace

GALLERY(Social, RelationsHub) {
    KnowSomePlayers();
    QXConnectionUI* hub = QXConnectionUI::showDialog(Utility::kConnectionFriends, kConnectionHub, nullptr);
    hub->SetSelectedType(Utility::kConnectionFriends);
    wait(1);
    shoot("friends");
    QXConnectionUI::CleanSceneRef();
}

GALLERY(Social, Mailbox) {
    const opponent_brief_info writer = player(2);
    Sociaty().UpdateRole({&writer, 1});
    // The string behind c_str() is a temporary, but it lives until the whole declaration is done,
    // so Letter can still read it. The third letter has no sender id and is the only one with an
    // attachment.
    const std::vector mails{Letter(1, mail_info::kFromPlayer, writer.role_id, writer.name.str().c_str(),
                                   "收到你的信啦，下次一起去渔港吃碗鱼丸吧！", mail_info::kNew, false),
                            Letter(2, mail_info::kFromPlayer, 4711, "南巷清风",
                                   "谢谢你还惦记着我。最近忙着种花，回信晚了别见怪。", mail_info::kRead, false),
                            Letter(3, 2, 0, "暮歌岛邮局", "周末活动奖励已送达，请查收附件。", mail_info::kNew, true)};
    QXGame::Logic().mail().AddMail(mails);
    QXEmailUI::showDialog(kInbox);
}

GALLERY(Social, MailWriting) {
    const opponent_brief_info writer = player(2);
    Sociaty().UpdateRole({&writer, 1});
    QXEmailWriteDialog::ShowDialog(writer.role_id);
}

GALLERY(Social, GuildList) {
    KnowSomePlayers();
    QXSociatyDialog* list = QXSociatyDialog::ShowDialog(nullptr);
    // The dialog is told that its keyboard has closed, with a field made just for this call, which
    // ends with the entry.
    engine::TextField keyboardGone;
    list->onFieldDetach(keyboardGone);
}

GALLERY(Social, GuildFounding) {
    role.setDiamond(500);
    QXSociatyCreateDialog::ShowDialog(nullptr);
}

GALLERY(Social, RechargeRanking) {
    constexpr std::array kNames{"海港老船长", "花田主人", "灯塔守夜人", "南巷清风", "一叶知秋",
                                "追光者",     "银杏树下", "橘子汽水",   "北岛听雪", "阿远"};
    acu_recharge_list& ranking = QXGame::Logic().activity().rechargeRanking;
    // Assigning a fresh value also empties the list, so the ten entries below are the whole
    // ranking even if the entry runs again.
    ranking = {.own_amount = 0, .own_rank = 0};
    for (size_t i = 0; i < kNames.size(); ++i) {
        role_acu_recharge_info entry{};
        // Amounts fall by 580 a place, from 6480 to 1260 for the tenth. The sum is unsigned: a
        // thirteenth name would take it below zero and wrap to a huge amount.
        entry.amount = static_cast<uint32_t>(6480 - i * 580);
        entry.name.fill(nameOf(kNames[i], static_cast<int>(i)));
        ranking.ranking.push_back(entry);
    }
    // Five runs, each closed by a zero. The first three have five words before it, the last two
    // only three, so adding a word means keeping its run whole.
    const std::vector<uint32_t> words{11404,  1,       200101,  50,    1000001, 0,      11303,   1,       200101,
                                      30,     1000002, 0,       11203, 1,       200101, 20,      1000003, 0,
                                      200101, 10,      1000010, 0,     200101,  5,      1000020, 0};
    AcuRechargeRewardManager::getInstance()->loadAcuRechargeReward(words);
    QXRechargeRank::ShowDialog();
    wait(0.1);
    // The dialog was opened without waiting for an answer, so its data is reloaded and its
    // contents built by hand, in that order. Nothing is done if it is not there.
    if (auto* screen = find<QXRechargeRank>()) {
        screen->_reloadData();
        screen->_initUI();
    }
}

GALLERY(Social, PayChooser) {
    // Goes on at once as if the second kind of payment had been picked, using the dialog that
    // ShowDialog returns.
    QXSelfPayChooseDialog::ShowDialog(nullptr, "一大袋钻石", 30)->onSelectPayType(2);
}

GALLERY(Social, RelationsHubOfALeader) {
    KnowSomePlayers();
    // Three places must agree on the player's id for him to lead: his own record, the guild, whose
    // id is its leader's, and the members below.
    role.record().guild_leader_id = kRoleId;
    const bloc_info own = Guild(kRoleId, "阿海", "海风集团", 2, 4, "一起守护暮歌岛的每一朵花。");
    Sociaty().UpdateSociaty({&own, 1});
    std::vector<opponent_brief_info> members{role.GetOpponentBriefInfo(), player(1), player(2), player(3)};
    // The sample players come with their own guild setting, so it is overwritten for all four, the
    // player included. Four is also the member count given to the guild.
    for (auto& member : members) member.guild_leader_id = kRoleId;
    Sociaty().UpdateAllyRole(members);
    QXConnectionUI* hub = QXConnectionUI::showDialog(Utility::kConnectionAllies, kConnectionHub, nullptr);
    hub->SetSelectedType(Utility::kConnectionAllies);
    wait(1);
    shoot("guild");
    QXConnectionUI::CleanSceneRef();
}
