/*
 * Takes the player from the login server to a chosen role, then fetches the role's cards in
 * batches. Session words, server and role lists and the current ids are kept in SEnterInfo, where
 * one answer leaves what the next request sends. Login answers count only while loginWord is
 * Pending; nothing here sets Pending, so the waiting stage must do so before the answer arrives.
 * The package listing fills two queues of card ids, and cardFetch lets one batch be under way at a
 * time across both.
 */
#include "NetLogin.h"

#include <algorithm>

#include "ActivityData.h"
#include "CNetEngine.h"
#include "GameInfoCenter.h"
#include "PlayerInfoManager.h"
#include "QXHydrangeaData.h"
#include "QXMetaPackage.h"
#include "QXUserAccountCenter.h"
#include "Replies.h"
#include "Requests.h"
#include "Role.h"
#include "SEnterInfo.h"
#include "engine/Clock.h"
#include "engine/Log.h"

using namespace QXGame;

namespace {

/// The header id of what is sent before a game server knows the account.
constexpr uint32_t kNobody = 0;
// The largest number of card ids put into one batch.
constexpr size_t kBatchSize = 150;

SEnterInfo& Enter() {
    return Logic().enter();
}

// The header id depends on how far the login has come: kNobody up to the session check, the
// server's id for listing and creating roles, and the role's id for entering the game.
template <class... Fields>
RequestResult SendAs(uint32_t headerId, Cmd command, Fields... fields) {
    return net::SendBody(command, headerId, BodyWriter().put(fields...));
}

/// Null, and the assertion line, for an index outside the list.
template <class Entry>
const Entry* EntryAt(const std::vector<Entry>& list, int index) {
    // A list of 3 accepts 0, 1 and 2. The pointer leads into the list itself, so it must not be
    // kept across a change of the list.
    return ENGINE_CHECK(index >= 0 && index < std::ssize(list)) ? &list[index] : nullptr;
}

RequestResult Connect(const std::string& address) {
    return KXNetWork::CNetEngine::GetSigleton().Connect(address) ? kRequestSent : kRequestNotSent;
}

/// A reply of the chain counts only while a stage waits for it, and tells that stage how it went.
template <class Apply>
void ChainReply(int result, net::Body body, const Apply& apply) {
    // Late and repeated answers end here, before they can touch the state.
    if (Enter().loginWord != LoginWord::Pending) return;
    // Done is written before the body is applied, so that `apply` can replace it with a more exact
    // word, as _GetGSListCallBack does with NoServers. A failure then overwrites either with
    // Failed.
    Enter().loginWord = LoginWord::Done;
    if (net::SilentReply(result, body, apply) != net::kSuccess) Enter().loginWord = LoginWord::Failed;
}

/// The block for the account kit is absent, or has content and states its own length.
bool IsWholeKitBlock(std::string_view block) {
    // The stated length counts its own two bytes: a block of 10 bytes must start with the value
    // 10. The size test comes first, so the length is not read from a block too short to hold it,
    // and a bare length without content is rejected.
    return block.empty() || (block.size() > sizeof(uint16_t) && BodyReader(block).read<uint16_t>() == block.size());
}

void TakeSession(const session_info& session, const std::string& kitBlock) {
    SEnterInfo& enter = Enter();
    QXUserAccountCenter& kit = QXUserAccountCenter::GetSigleton();
    // The kit has the last word on the login. If it does not accept the block, the session's own
    // account name is used and the login type becomes kLoginRefusedByKit.
    const bool kitAgrees = kit.SetExtData(kitBlock.c_str(), kitBlock.size());
    enter.accountName = kitAgrees ? kit.GetName() : session.account_name.str();
    enter.loginType = kitAgrees ? uint32_t{session.login_type} : kLoginRefusedByKit;
    // Both words are sent back to the game server by RequestSessionCheck.
    enter.firstSessionWord = session.first_word;
    enter.secondSessionWord = session.second_word;
    // For other login types, a refusal by the kit among them, the earlier accountId stays.
    if (enter.loginType == kLoginGuest || enter.loginType == kLoginAccepted) enter.accountId = session.account_id;
}

// Shared by creating a role and by entering with an existing one. The activeRoleId set here is
// what RequestDayCounters later needs.
void TakeRole(const enter_role_res& entered) {
    Role::getInstance()->Enter(entered.role, entered.propel_progress, entered.equipped);
    Enter().activeRoleId = entered.role.role_id;
    Logic().hydrangea().ballsLeftToday = entered.role.hydrangea_balls_left;
}

void QueueBatches(QXMetaPackage::Batches& batches, const std::vector<uint32_t>& ids) {
    // 400 ids make batches of 150, 150 and 100; the min stops the last one at the end of the list.
    // An empty list adds no batch.
    for (size_t first = 0; first < ids.size(); first += kBatchSize)
        batches.emplace_back(ids.begin() + first, ids.begin() + std::min(first + kBatchSize, ids.size()));
}

RequestResult RequestBatch(Cmd command, const QXMetaPackage::Batches& batches) {
    if (!net::IsConnected()) return kRequestNotSent;
    // An empty queue gives the same answer as a batch still under way, so kRequestBusy alone does
    // not tell a caller that more cards will come.
    if (Enter().cardFetch != CardFetchWord::Ready || batches.empty()) return kRequestBusy;
    ENGINE_CHECK(!batches.front().empty());
    // The batch stays at the front of its queue until the answer is handled; TakeBatch removes it.
    const RequestResult result = net::Send(command, card_batch<uint32_t>{0, batches.front()});
    // Changed only after a successful send. Otherwise the fetch would wait for an answer to a
    // request that never left.
    if (result == kRequestSent) Enter().cardFetch = CardFetchWord::Requested;
    return result;
}

/// A batch that fails is dropped, and the fetch goes on.
template <class CardInfo>
void TakeBatch(int result, net::Body body, QXMetaPackage::Batches& batches) {
    // While cardFetch is Ready no batch is under way, so an answer now was not asked for. Taking
    // it would remove a batch that has not been fetched yet.
    if (!engine::check(Enter().cardFetch != CardFetchWord::Ready, body.handler)) return;
    engine::check(result == net::kSuccess, body.handler);
    net::SilentReply(result, body, [](const card_batch<CardInfo>& batch) {
        Role::getInstance()->inventory().loadPackageCard(batch.entries);
    });
    // Removes the batch just answered before cardFetch returns to Ready, so the next request finds
    // the following batch at the front.
    if (!batches.empty()) batches.pop_front();
    Enter().cardFetch = CardFetchWord::Ready;
}

}  // namespace

RequestResult NetLogin::_ConnectLServer() {
    // kRequestSent here means that a connection exists, even if nothing had to be done for it.
    return net::IsConnected() ? kRequestSent : Connect(Enter().loginServer);
}

RequestResult NetLogin::_ConnectGServer(int serverIndex) {
    SEnterInfo& enter = Enter();
    const online_info* server = EntryAt(enter.servers, serverIndex);
    if (!server) return kRequestNotSent;
    // Choosing the connected server again keeps the connection and goes straight on.
    if (serverIndex == enter.connectedServerIndex) return kRequestSent;
    if (Connect(server->ip.str() + ":" + std::to_string(server->port)) != kRequestSent) return kRequestNotSent;
    // The index and the ids are recorded only once Connect has succeeded. Later role requests use
    // currentServerId as their header id.
    enter.connectedServerIndex = serverIndex;
    enter.currentServerId = enter.lastServerId = server->server_id;
    return kRequestSent;
}

RequestResult NetLogin::RequestGameLogin() {
    if (_ConnectLServer() != kRequestSent) return kRequestNotSent;
    const QXUserAccountCenter& kit = QXUserAccountCenter::GetSigleton();
    game_login_req login{};
    login.platform_id = static_cast<uint8_t>(Center().platform.id);
    login.system_id = game_login_req::kSystemId;
    login.channel_token.fill(Enter().channelToken);
    login.account_id.fill(kit.GetAccountID());

    uint32_t length = 0;
    // Fills in `length` as well, so it has to run before the body is built. The credential follows
    // the fixed login record as text of that length.
    const char* credential = kit.GetExtLoginReqData(&length);
    return net::SendBody(Cmd::GameLogin, kNobody, BodyWriter().put(login).text({credential, length}));
}

RequestResult NetLogin::RequestFastGame() {
    if (_ConnectLServer() != kRequestSent) return kRequestNotSent;
    AccountText name;
    name.fill(Enter().accountName);
    return SendAs(kNobody, Cmd::FastGame, name);
}

RequestResult NetLogin::RequestGameServerList() {
    return SendAs(kNobody, Cmd::GameServerList);
}

RequestResult NetLogin::RequestSessionCheck(int serverIndex) {
    if (_ConnectGServer(serverIndex) != kRequestSent) return kRequestNotSent;
    // Starts zeroed and carries only the account id and the two session words. In the answer, the
    // login_type left at zero here tells whether the session was accepted.
    session_info session{};
    session.account_id = Enter().accountId;
    session.first_word = Enter().firstSessionWord;
    session.second_word = Enter().secondSessionWord;
    return SendAs(kNobody, Cmd::SessionCheck, session);
}

RequestResult NetLogin::RequestUserRoleList() {
    // Needs what earlier steps left behind: currentServerId from _ConnectGServer and accountId
    // from TakeSession.
    return SendAs(Enter().currentServerId, Cmd::UserRoleList, Enter().accountId);
}

RequestResult NetLogin::RequestCreateRole(create_role_info role, int serverIndex) {
    const online_info* server = EntryAt(Enter().servers, serverIndex);
    if (!server) return kRequestNotSent;
    // The role is a copy, so both ids can be filled in here whatever the caller left in them.
    role.account_id = Enter().accountId;
    role.server_id = server->server_id;
    return SendAs(Enter().currentServerId, Cmd::CreateRole, role);
}

RequestResult NetLogin::RequestUseRole(int roleIndex) {
    // The index refers to the role list stored by _GetUserRolesCallBack.
    const select_role_info* role = EntryAt(Enter().roles, roleIndex);
    return role ? SendAs(role->role_id, Cmd::UseRole, Enter().accountId) : kRequestNotSent;
}

RequestResult NetLogin::RequestDayCounters() {
    const SEnterInfo& enter = Enter();
    // _UseRoleCallBack tells this request from a login by the same inGame and loginWord test. Sent
    // while a stage is pending, its answer would be taken as that stage's own.
    if (!enter.inGame || enter.activeRoleId == 0 || enter.loginWord == LoginWord::Pending) return kRequestNotSent;
    return SendAs(enter.activeRoleId, Cmd::UseRole, enter.accountId);
}

RequestResult NetLogin::RequestGetPackage() {
    return net::Send(Cmd::PackageMeta);
}

RequestResult NetLogin::RequestGetDCard() {
    return RequestBatch(Cmd::GetDCard, Center().metaPackage().dynamicBatches);
}

RequestResult NetLogin::RequestGetSCard() {
    return RequestBatch(Cmd::GetSCard, Center().metaPackage().staticBatches);
}

// GameLogin and FastGame share a handler because both are answered with a session record and the
// kit's block.
ReplyRoutes NetLogin::Routes() {
    return {
        {Cmd::GameLogin, _EnterCallBack},           {Cmd::FastGame, _EnterCallBack},
        {Cmd::GameServerList, _GetGSListCallBack},  {Cmd::SessionCheck, _CheckSessionCallBack},
        {Cmd::UserRoleList, _GetUserRolesCallBack}, {Cmd::CreateRole, _CreateRoleCallBack},
        {Cmd::UseRole, _UseRoleCallBack},           {Cmd::PackageMeta, _PackageMetaCallBack},
        {Cmd::GetDCard, _GetDCardCallBack},         {Cmd::GetSCard, _GetSCardCallBack},
        {Cmd::GetGuidData, _GetGuidDataCallBack},   {Cmd::RoleRelogin, _RoleReloginCallBack},
    };
}

void NetLogin::_EnterCallBack(int result, char* body, unsigned length) {
    ChainReply(result, {body, length}, [length](BodyReader& in) {
        const auto session = in.read<session_info>();
        // Whatever follows the fixed session record is the kit's block, so the record must be read
        // first.
        const std::string kitBlock = in.text(in.remaining());
        // Tested before TakeSession, so a malformed answer leaves the stored session as it was.
        if (!in.ok() || !IsWholeKitBlock(kitBlock)) {
            engine::logInfo("iCheckSize=%d iSize=%d", static_cast<int>(sizeof session), static_cast<int>(length));
            return false;
        }
        TakeSession(session, kitBlock);
        return true;
    });
}

void NetLogin::_GetGSListCallBack(int result, char* body, unsigned length) {
    ChainReply(result, {body, length}, [](const ServerList& servers) {
        Enter().servers = servers;
        // Server indexes used by RequestSessionCheck and RequestCreateRole count in this sorted
        // order, not in the order of the message.
        std::ranges::sort(Enter().servers, {}, [](const online_info& server) { return server.server_id; });
        // An empty list is a valid answer, but the chain cannot go on from it, so it gets its own
        // word in place of Done.
        if (servers.empty()) Enter().loginWord = LoginWord::NoServers;
    });
}

void NetLogin::_CheckSessionCallBack(int result, char* body, unsigned length) {
    // A login_type of 0 means that the game server did not accept the session. The rest of the
    // record is not used.
    ChainReply(result, {body, length, net::Surplus::Ignored},
               [](const session_info& session) { return session.login_type != 0; });
}

void NetLogin::_GetUserRolesCallBack(int result, char* body, unsigned length) {
    ChainReply(result, {body, length}, [](BodyReader& in) {
        // The length says how many roles there are; the count is only checked against it.
        const auto head = in.read<role_list_head>();
        // With 300 bytes left and records of 100 bytes, 3 roles are read. A different count in the
        // head, or bytes left over, is reported, but the roles read are still kept.
        const auto roles = in.list<select_role_info>(in.remaining() / sizeof(select_role_info));
        if (!in.ok()) return false;
        ENGINE_CHECK(in.finished() && roles.size() == head.count);
        Enter().roles = roles;
        return true;
    });
}

void NetLogin::_CreateRoleCallBack(int result, char* body, unsigned length) {
    // Makes by hand the check that ChainReply makes for other stages, because here a refusal must
    // not end the wait.
    if (Enter().loginWord != LoginWord::Pending) return;
    // A refusal leaves the chain waiting: the player may try another name.
    net::StandardReply(result, {body, length, net::Surplus::Logged}, [](enter_role_res created) {
        // `created` is taken by value so that its strength stamp can be set to the local clock
        // before the role is entered.
        created.role.strength_stamp = static_cast<uint32_t>(engine::Clock::unixTime());
        TakeRole(created);
        Center().role().InitializeCreateInfo();
        Enter().loginWord = LoginWord::Done;
    });
}

void NetLogin::_UseRoleCallBack(int result, char* body, unsigned length) {
    // The same command answers two requests. In the game with no stage waiting, it is the repeat
    // sent by RequestDayCounters; otherwise it belongs to the login chain.
    if (Enter().inGame && Enter().loginWord != LoginWord::Pending) {
        // Asked for at a new day, in the game: the listing that follows it is not waited for, and goes unread.
        net::SilentReply(result, {body, length}, [](const enter_role_res& entered) {
            // Counters of another role must not be written into the active one.
            if (!ENGINE_CHECK(entered.role.role_id == Enter().activeRoleId)) return false;
            Role::getInstance()->TakeDayCounters(entered.role);
            Logic().hydrangea().ballsLeftToday = entered.role.hydrangea_balls_left;
            return true;
        });
        // A refusal brings nothing new, but the screens must not wait for ever.
        Logic().activity().EndDayTurn();
        return;
    }
    ChainReply(result, {body, length}, [](const enter_role_res& entered) {
        const role_base_info& role = entered.role;
        PlayerInfoManager::GetSigleton().AddPlayer(role.role_id, role.name.view(), role.user_type,
                                                   role.picture_counter);
        TakeRole(entered);
    });
}

void NetLogin::_PackageMetaCallBack(int result, char* body, unsigned length) {
    ChainReply(result, {body, length, net::Surplus::Logged}, [](const PackageListing& listing) {
        std::vector<uint32_t> cards;
        std::vector<uint32_t> stacks;
        for (const package_meta& entry : listing) {
            // Item types are fetched as static cards and the rest as dynamic ones, through
            // separate queues and requests.
            const bool isStack = QXCardType::isItemType(entry.type);
            ENGINE_CHECK(!isStack || entry.card_id != 0);
            (isStack ? stacks : cards).push_back(uint32_t{entry.card_id});
        }
        QueueBatches(Center().metaPackage().dynamicBatches, cards);
        QueueBatches(Center().metaPackage().staticBatches, stacks);
    });
}

void NetLogin::_GetDCardCallBack(int result, char* body, unsigned length) {
    TakeBatch<dynamic_card_info>(result, {body, length, net::Surplus::Logged}, Center().metaPackage().dynamicBatches);
}

void NetLogin::_GetSCardCallBack(int result, char* body, unsigned length) {
    TakeBatch<static_card_info>(result, {body, length, net::Surplus::Logged}, Center().metaPackage().staticBatches);
}

void NetLogin::_GetGuidDataCallBack(int result, char* body, unsigned length) {
    ChainReply(result, {body, length}, [](BodyReader& in) {
        // A bad body does not stop the entry: the save file's words then stand.
        const auto saved = in.read<guide_data>();
        // Returns without a value rather than false, so the stage still ends as Done.
        if (!ENGINE_CHECK(in.finished())) return;
        GuideProgress& guide = Logic().guide;
        guide.finishedFlags = saved.finished_flags;
        guide.step = saved.step;
        guide.rewardsTaken = saved.rewards_taken;
    });
}

void NetLogin::_RoleReloginCallBack(int, char*, unsigned) {
    // The message itself is the news, so neither result nor body is read.
    ProcessError(Utility::ELoginErrorType::LoggedInElsewhere);
}
