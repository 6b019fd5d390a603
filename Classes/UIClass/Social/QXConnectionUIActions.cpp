// What can be done to the chosen player and to the own guild, and the server's answers.
#include "QXConnectionUI.h"

#include <algorithm>

#include "GameLogicInfo.h"
#include "NetGuild.h"
#include "NetSocial.h"
#include "NetWorker.h"
#include "OwnRole.h"
#include "QXEmailWriteDialog.h"
#include "QXMakeMoneyUI.h"
#include "QXSociatyCreateDialog.h"
#include "QXSociatyDialog.h"
#include "Relations.h"
#include "RoleTables.h"
#include "SMakeMoneyData.h"
#include "Toolkit.h"

namespace {

using namespace Utility;

// Sent along with a question and returned in onYesNoChoose, where the tag decides which request
// goes out.
enum ConfirmTag { kAskRelation = 1242, kAskUpgrade = 1243, kAskDissolve = 1244, kAskQuit = 1245, kAskKick = 1246 };

constexpr int kTextAlreadyFriend = 91;
constexpr int kTextAlreadyEnemy = 92;
// The operations add 1 to 3, so an added enemy shows text 93, an added friend 94 and a deletion
// 95.
constexpr int kTextFirstSuccess = 92;  // + the operation
// Works the same way, giving 101 to 103. The base itself is not used as a question, so
// kTextUpgraded can share 100, and the kick asks with the same text as a deletion.
constexpr int kTextFirstQuestion = 100;
constexpr int kTextUpgraded = 100;
constexpr int kTextAskUpgrade = 105;
constexpr int kTextListFull = 106;
constexpr int kTextNotOnYourself = 107;
constexpr int kTextLeft = 111;
constexpr int kTextTopLevel = 135;
constexpr int kTextDissolved = 136;
constexpr int kTextAskDissolve = 137;
constexpr int kTextAskQuit = 138;
constexpr int kTextInGuildAlready = 139;
constexpr int kTextKicked = 141;
constexpr int kTextAskKick = 103;
constexpr int kTextDiamondsShort = 55;

void OfferRechargeWithToast() {
    QXErrorPopUI::showErrorPop(Text2(kTextDiamondsShort));
    OfferRecharge();
}

}  // namespace

// Finds the operation through the button's place in the array. Refusals that can be decided from
// local data are shown at once, before any question or request.
void QXConnectionUI::onOpt(engine::Button* sender) {
    const auto at = std::ranges::find(m_pOptButtons, sender);
    if (at == m_pOptButtons.end()) return;
    const int code = m_optCodes[at - m_pOptButtons.begin()];
    const opponent_brief_info* player = selected();
    // After this line player is null only for kUpgrade, so the other cases may use it without a
    // test.
    if (code == kNone || (!player && code != kUpgrade)) return;
    if (code != kUpgrade && player->role_id == Player().GetRoleID())
        return QXErrorPopUI::showErrorPop(Text2(kTextNotOnYourself));

    QXGame::SociatyData& sociaty = Sociaty();
    const std::string name = player ? player->name.str() : std::string();
    switch (code) {
        case kAddFriend:
            if (sociaty.IsMyFriend(player->role_id)) return QXErrorPopUI::showErrorPop(Text2(kTextAlreadyFriend, name));
            if (social::IsFull(kRelationFriend)) return QXErrorPopUI::showErrorPop(Text2(kTextListFull));
            return prepare(kAddFriend, *player);
        case kAddEnemy:
            if (sociaty.IsMyEnermy(player->role_id)) return QXErrorPopUI::showErrorPop(Text2(kTextAlreadyEnemy, name));
            if (social::IsFull(kRelationEnemy)) return QXErrorPopUI::showErrorPop(Text2(kTextListFull));
            return prepare(kAddEnemy, *player);
        case kDelete: return prepare(kDelete, *player);
        case kUpgrade: return askUpgrade();
        case kInvite:
            if (player->guild_leader_id != 0) return QXErrorPopUI::showErrorPop(Text2(kTextInGuildAlready));
            // No delegate or wait id is passed, so an invitation does not come back through
            // OnWaitingEnd and the rows stay as they are.
            AwaitReply(NetGuild::RequestInviteSociaty(player->role_id));
            return;
        case kKick:
            if (player->guild_leader_id != 0) QXYesNoDialog::ShowDialog(this, kAskKick, Text2(kTextAskKick, name));
            return;
    }
}

// Stores the request and asks; nothing is sent until onYesNoChoose gets a yes. For a player named
// Ann, kAddFriend asks with text 102 and later reports success with text 94.
void QXConnectionUI::prepare(Operation code, const opponent_brief_info& player) {
    const std::string name = player.name.str();
    // A delete goes out as one of the friend list's, from whichever list; the server removes any relation.
    Sociaty().relationRequest = {
        static_cast<uint8_t>(code == kDelete ? relation_opt_req::kRemove : relation_opt_req::kAdd),
        static_cast<uint8_t>(code == kAddEnemy ? kRelationEnemy : kRelationFriend), player.role_id};
    m_successText = Text2(kTextFirstSuccess + code, name);
    QXYesNoDialog::ShowDialog(this, kAskRelation, Text2(kTextFirstQuestion + code, name));
}

void QXConnectionUI::askUpgrade() {
    if (!Player().IsMeCEO() || OwnGuild() == 0) return;
    // Guilds are looked up by their leader's role id. The player is known to be the leader here,
    // so the own id finds the guild.
    const bloc_info* guild = Sociaty().GetSociatybyID(Player().GetRoleID());
    if (!guild) return;
    const BlocRecord* next = LevelRow(guild->level + 1);
    if (!next) return QXErrorPopUI::showErrorPop(Text2(kTextTopLevel));
    QXYesNoDialog::ShowDialog(this, kAskUpgrade,
                              Text2(kTextAskUpgrade, next->memberLimit, next->diamondCost, next->id));
}

void QXConnectionUI::onYesNoChoose(bool yes, int tag) {
    if (!yes) return;
    switch (tag) {
        case kAskRelation:
            // Sends the request that prepare stored, so it still means the player named in the
            // question even if another card has been chosen since.
            AwaitReply(NetSocial::RequestOptFriends(Sociaty().relationRequest), this, kWaitRelationChange);
            break;
        case kAskUpgrade: {
            // Guild and price are read again, as they may have changed while the question was
            // open. The diamonds are compared only at this point, after the yes.
            const bloc_info* guild = Sociaty().GetSociatybyID(Player().GetRoleID());
            if (!guild) return;
            const BlocRecord* next = LevelRow(guild->level + 1);
            if (!next) return QXErrorPopUI::showErrorPop(Text2(kTextTopLevel));
            if (Player().getDiamond() < next->diamondCost) return OfferRechargeWithToast();
            AwaitReply(NetWorker::SendSingleRequestCMD(Cmd::SociatyUplevel), this, kWaitUpgrade);
            break;
        }
        case kAskDissolve: AwaitReply(NetWorker::SendSingleRequestCMD(Cmd::SociatyDelete), this, kWaitDissolve); break;
        case kAskQuit: AwaitReply(NetWorker::SendSingleRequestCMD(Cmd::SociatyLeave), this, kWaitQuit); break;
        case kAskKick:
            // Unlike a relation change, the kick takes the player who is chosen when the answer
            // comes, and sends nothing if nobody is.
            if (const opponent_brief_info* player = selected())
                AwaitReply(NetGuild::RequestKickMember(player->role_id), this, kWaitKick);
            break;
    }
}

// The guild dialog and founding a guild need no chosen player, so they are handled before the null
// test. Everything after it works with a card chosen.
void QXConnectionUI::onVisit(engine::Button* sender) {
    const opponent_brief_info* player = selected();
    if (sender == m_pVisitButtons[3]) {
        QXSociatyDialog::ShowDialog(this);
        return;
    }
    if (sender == m_pVisitButtons[2] && OwnGuild() == 0) {
        QXSociatyCreateDialog::ShowDialog(this);
        return;
    }
    if (!player) return;
    if (sender == m_pVisitButtons[0]) {
        QXEmailWriteDialog::ShowDialog(player->role_id);
    } else if (sender == m_pVisitButtons[1]) {
        if (player->role_id == Player().GetRoleID()) return QXErrorPopUI::showErrorPop(Text2(kTextNotOnYourself));
        visitGarden(player->role_id);
    } else if (sender == m_pVisitButtons[2]) {
        if (Player().IsMeCEO())
            QXYesNoDialog::ShowDialog(this, kAskDissolve, Text2(kTextAskDissolve));
        else
            QXYesNoDialog::ShowDialog(this, kAskQuit, Text2(kTextAskQuit));
    }
}

// Chosen for the garden that opened the hub, it goes there; from anywhere else the garden opens on that player's.
void QXConnectionUI::visitGarden(uint32_t roleId) {
    // If the opener is gone by now, the visit goes on below like one from the ordinary hub.
    if (m_listType == kConnectionGardenChooser && m_delegate) {
        m_delegate->onSelectRole(roleId);
        return onClose();
    }
    QXGame::SMakeMoneyData& garden = QXGame::Logic().garden();
    // Both fields are set before the scene is shown, so that it finds whose garden to open.
    garden.ownGardenShown = false;
    garden.visitedRoleId = roleId;
    QXMakeMoneyUI::ShowScene();
}

// All answers to the hub's own requests end here. Too few diamonds leads to the recharge offer
// whichever request it was, and any other failure leaves the hub as it is.
void QXConnectionUI::OnWaitingEnd(int waitId) {
    const int result = QXWaitingDialog::Result();
    if (result == ResultCode::NotEnoughDiamonds) return OfferRecharge();
    if (result != ResultCode::Success) return;
    // Taken before any refresh, because rebuilding the rows moves the choice to row 0. No choice,
    // -1, counts as the top row.
    const int before = std::max(m_selected, 0);
    switch (waitId) {
        // The tab is forgotten first, so that SetSelectedType runs in full even if the requested
        // tab is the one shown.
        case kWaitRelations: m_current = kNoSub; return SetSelectedType(m_requested);
        case kWaitBriefs:
        case kWaitMembers: return _updateSelectType();
        case kWaitRelationChange:
            QXErrorPopUI::showPop(m_successText, EPopMsgType::Success);
            // The friend and enemy lists are reloaded to show the change. The other tabs keep
            // their rows and the chosen card.
            if (sub() == kConnectionFriends || sub() == kConnectionEnemies) reselectAt(before);
            return;
        // Only the footer is redrawn, as it shows the member limit that depends on the guild's
        // level.
        case kWaitUpgrade: QXErrorPopUI::showPop(Text2(kTextUpgraded), EPopMsgType::Success); return showFooters();
        case kWaitDissolve:
            QXErrorPopUI::showPop(Text2(kTextDissolved), EPopMsgType::Success);
            return UpdateSelectedInfo();
        case kWaitQuit: QXErrorPopUI::showPop(Text2(kTextLeft), EPopMsgType::Success); return UpdateSelectedInfo();
        case kWaitKick: QXErrorPopUI::showPop(Text2(kTextKicked), EPopMsgType::Success); return reselectAt(before);
    }
}

void QXConnectionUI::onSociatyCreateReslut(bool created) {
    if (created) UpdateSelectedInfo();
}
