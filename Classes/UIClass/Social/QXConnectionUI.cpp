#include "QXConnectionUI.h"

#include <algorithm>

#include "Countdown.h"
#include "GameLogicInfo.h"
#include "NetGuild.h"
#include "NetSocial.h"
#include "NetWorker.h"
#include "OwnRole.h"
#include "QXEmailWriteDialog.h"
#include "QXMakeMoneyUI.h"
#include "QXRelationFlag.h"
#include "QXSociatyCreateDialog.h"
#include "QXSociatyDialog.h"
#include "QXTextInputUI.h"
#include "QXUserAnalytics.h"
#include "QXUserInfoCard.h"
#include "Relations.h"
#include "RoleTables.h"
#include "SMakeMoneyData.h"
#include "Toolkit.h"
#include "TypingBoxes.h"

REGISTER_CLASS(QXConnectionUI, "QXConnectionUI.ccbi");

namespace {

using namespace Utility;

enum WaitId {
    kWaitRelations = 507,
    kWaitBriefs = 508,
    kWaitRelationChange = 509,
    kWaitMembers = 510,
    kWaitUpgrade = 511,
    kWaitDissolve = 512,
    kWaitQuit = 513,
    kWaitKick = 514,
};
enum ConfirmTag { kAskRelation = 1242, kAskUpgrade = 1243, kAskDissolve = 1244, kAskQuit = 1245, kAskKick = 1246 };

constexpr int kTextNone = 88;
constexpr int kTextSearchHint = 89;
constexpr int kTextAlreadyFriend = 91;
constexpr int kTextAlreadyEnemy = 92;
constexpr int kTextFirstSuccess = 92;  // + the operation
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

constexpr int kCardPitch = 135;
constexpr int kSearchFontSize = 14;
constexpr int kMostNameChars = 15;
constexpr uint32_t kMembersLifetime = 299;
constexpr size_t kBrowsePage = 10;

constexpr const char* kPage = "sociaty";

int s_open = 0;

QXGame::SociatyData& Sociaty() {
    return QXGame::Logic().sociaty();
}

uint32_t OwnGuild() {
    return Player().record().guild_leader_id;
}

const char* const kCaptions[kConnectionSubTypeCount] = {"HaoYou", "ChouRen", "TiaoXinZhe", "JiTuan", "ChaZhao"};

std::string CaptionFrame(size_t sub, bool chosen) {
    return std::string("Connection.plist:con") + kCaptions[sub] + (chosen ? "Liang.png" : "An.png");
}

const char* OperationPicture(int code) {
    switch (code) {
        case 1: return "Connection.plist:conJiaWeiChouRen.png";
        case 2: return "Connection.plist:conJiaWeiHaoYou.png";
        case 3: return "Connection.plist:conShanChu.png";
        case 4: return "Connection.plist:conJiTuanShengJi.png";
        case 5: return "Connection.plist:conYaoQingJiaMeng.png";
        default: return "Connection.plist:conYiChuChengYuan.png";
    }
}

/// The grey picture of an operation, shown while it cannot be pressed.
std::string OffPicture(std::string_view picture) {
    constexpr std::string_view kSuffix = ".png";
    return std::string(picture.substr(0, picture.size() - kSuffix.size())) + "Off.png";
}

const BlocRecord* LevelRow(uint32_t level) {
    return QXBlocTable::getInstance()->getData(static_cast<uint8_t>(level));
}

void OfferRechargeWithToast() {
    QXErrorPopUI::showErrorPop(Text2(kTextDiamondsShort));
    OfferRecharge();
}

}  // namespace

QXConnectionUI* QXConnectionUI::showDialog(EConnectionSubType sub, EConnectionListType type,
                                           QXConnectionListDelegate* delegate) {
    if (s_open != 0) return nullptr;
    auto hub = LoadLayout<QXConnectionUI>();
    if (!hub) return nullptr;
    hub->m_requested = sub;
    hub->m_listType = type;
    hub->m_delegate = delegate;
    s_open = 1;
    return AddToScene(hub, ZOrder::Dialog);
}

void QXConnectionUI::CleanSceneRef() {
    s_open = 0;
}

void QXConnectionUI::bind(engine::Binder& layout) {
    layout.members("m_pTypeButton", m_pTypeButtons);
    layout.members("m_pTypeText", m_pTypeTexts);
    layout.members("m_pOptButton", m_pOptButtons);
    layout.members("m_pVisitButton", m_pVisitButtons);
    layout.members("m_pLayer", m_pLayers);
    layout.member("m_pRelationFlag", m_pRelationFlag);
    layout.member("m_pRoleNum", m_pRoleNum);
    layout.member("m_pSociatyName", m_pSociatyName);
    layout.member("m_pTextInput", m_pTextInput);
    layout.member("m_pCardTable", m_pCardTable);
    layout.member("m_pNoCardText", m_pNoCardText);
    layout.handler("onClose", &QXConnectionUI::onClose);
    layout.handler("onVisit", &QXConnectionUI::onVisit);
    layout.handler("onOpt", &QXConnectionUI::onOpt);
    layout.handler("onTypeSelect", &QXConnectionUI::onTypeSelect);
}

void QXConnectionUI::onLoaded() {
    m_captionY = m_pTypeTexts[0]->position().y;
}

void QXConnectionUI::onEnter() {
    QXUserAnalytics::GetSigleton().StartPage(kPage);
    s_open = 1;  // again on coming back from a visit, under which it was lowered
    m_pTextInput->textDelegate = this;
    PrepareLineInput(*m_pTextInput, {kSearchFontSize, Text2(kTextSearchHint), kMostNameChars});
    if (m_current != kNoSub) return;
    NextFrame(m_pCardTable,
              [this] { AwaitReply(NetWorker::SendSingleRequestCMD(Cmd::RelationList), this, kWaitRelations); });
}

void QXConnectionUI::onExit() {
    QXUserAnalytics::GetSigleton().EndPage(kPage);
    s_open = std::max(s_open - 1, 0);
}

void QXConnectionUI::onClose() {
    NetWorker::SendSingleRequestCMD(Cmd::LeaveRelations);
    removeFromParent();
}

void QXConnectionUI::SetSelectedType(EConnectionSubType wanted) {
    if (static_cast<int>(wanted) == m_current) return;
    m_selected = -1;
    m_current = static_cast<int>(wanted);
    m_requested = wanted;

    QXGame::SociatyData& sociaty = Sociaty();
    sociaty.ResetNeedUpdateRoles(wanted);
    if (wanted == kConnectionAllies && OwnGuild() != 0 &&
        QXGame::SecondsBetween(sociaty.allyListStamp, QXGame::LocalNow()) > kMembersLifetime) {
        AwaitReply(NetGuild::RequestSociatyMembers(OwnGuild()), this, kWaitMembers);
        return;
    }
    auto& needed = sociaty.needUpdateIds[wanted];
    if (!needed.empty() && AwaitReply(NetSocial::RequestGetFriends(needed), this, kWaitBriefs)) {
        needed.clear();
        return;
    }
    _updateSelectType();
}

void QXConnectionUI::UpdateSelectedInfo() {
    const int current = std::max(m_current, 0);
    m_current = kNoSub;
    SetSelectedType(static_cast<EConnectionSubType>(current));
}

void QXConnectionUI::onTypeSelect(engine::Button* sender) {
    if (sender) SetSelectedType(static_cast<EConnectionSubType>(sender->tag() - 1));
}

void QXConnectionUI::_updateSelectType() {
    showRows();
    showTabs();
    showFooters();
    showButtons();
}

void QXConnectionUI::showRows() {
    m_selected = -1;
    m_rows.clear();
    QXGame::SociatyData& sociaty = Sociaty();
    for (const uint32_t id : sociaty.roleIds[sub()])
        if (const QXGame::SRoleBriefInfo* known = sociaty.GetRoleInfoByID(id)) m_rows.push_back(*known);
    m_pCardTable->Show(
        m_rows.size(), {.pitch = kCardPitch},
        [this](int entry) { return engine::Ref<QXTableCellView>(QXUserInfoCard::CreateCard(&m_rows[entry])); },
        [this](int entry) { onCellClicked(entry); });
    m_pNoCardText->setVisible(m_rows.empty());
    if (!m_rows.empty()) onCellClicked(0);
}

void QXConnectionUI::onCellClicked(int index) {
    if (auto* before = m_pCardTable->CellOfEntry(m_selected)) before->SetSelected(false);
    m_selected = index >= 0 && index < static_cast<int>(m_rows.size()) ? index : -1;
    if (auto* now = m_pCardTable->CellOfEntry(m_selected)) now->SetSelected(true);
}

const opponent_brief_info* QXConnectionUI::selected() const {
    return m_selected >= 0 && m_selected < static_cast<int>(m_rows.size()) ? &m_rows[m_selected].brief : nullptr;
}

void QXConnectionUI::showTabs() {
    for (size_t i = 0; i < m_pTypeButtons.size(); ++i) {
        const bool chosen = static_cast<int>(i) == m_current;
        ShowTab(m_pTypeButtons[i], chosen);
        m_pTypeTexts[i]->setPicture(CaptionFrame(i, chosen));
        m_pTypeTexts[i]->setY(m_captionY + (chosen ? 5 : 0));
    }
}

void QXConnectionUI::showFooters() {
    for (engine::Node* layer : m_pLayers) layer->setVisible(false);
    m_pTextInput->setVisible(false);
    switch (sub()) {
        case kConnectionAllies: {
            m_pLayers[1]->setVisible(true);
            const bloc_info* guild = Sociaty().GetSociatybyID(OwnGuild());
            if (OwnGuild() == 0 || !guild) {
                m_pSociatyName->setText(Text2(kTextNone));
                break;
            }
            std::string line = guild->name.str();
            if (const BlocRecord* row = LevelRow(guild->level))
                line += Utility::Format("(%d/%d)", guild->member_count, row->memberLimit);
            m_pSociatyName->setText(line);
            break;
        }
        case kConnectionSearch:
            m_pLayers[2]->setVisible(true);
            m_pTextInput->setVisible(true);
            break;
        default: {
            m_pLayers[0]->setVisible(true);
            m_pRoleNum->setText(Utility::Format("%d/%d", m_rows.size(), social::kMostRelations));
            const opponent_brief_info* player = selected();
            m_pRelationFlag->setFlag(player ? player->relation_flags : 0);
        }
    }
}

void QXConnectionUI::showButtons() {
    const bool leader = OwnGuild() != 0 && Player().IsMeCEO();
    const bool chosen = selected() != nullptr;
    switch (sub()) {
        case kConnectionFriends: m_optCodes = {kAddEnemy, kDelete, kInvite}; break;
        case kConnectionEnemies: m_optCodes = {kAddFriend, kDelete, kInvite}; break;
        case kConnectionAllies: m_optCodes = {kAddFriend, kKick, kUpgrade}; break;
        default: m_optCodes = {kAddFriend, kAddEnemy, kInvite}; break;
    }
    for (size_t i = 0; i < m_pOptButtons.size(); ++i) {
        engine::Button* button = m_pOptButtons[i];
        button->setPicture(OperationPicture(m_optCodes[i]));
        button->setStateFrame(engine::Button::State::Disabled,
                              engine::pictures().frame(OffPicture(OperationPicture(m_optCodes[i]))));
        const bool leaderOnly = i == 2 || (sub() == kConnectionAllies && i == 1);
        button->setVisible(!leaderOnly || leader);
        button->setEnabled(chosen || (m_optCodes[i] == kUpgrade && leader));
    }

    for (engine::Button* button : m_pVisitButtons) {
        button->setVisible(false);
        button->setEnabled(chosen);
    }
    const bool allies = sub() == kConnectionAllies;
    m_pVisitButtons[0]->setVisible(m_listType == kConnectionHub);
    m_pVisitButtons[1]->setVisible(true);
    m_pVisitButtons[2]->setVisible(allies && m_listType == kConnectionHub);
    m_pVisitButtons[3]->setVisible(allies && m_listType == kConnectionHub);
    m_pVisitButtons[3]->setEnabled(true);
    if (OwnGuild() == 0) {
        m_pVisitButtons[2]->setPicture("Connection2.plist:conChuangJianJiTuan2.png");
        m_pVisitButtons[2]->setEnabled(true);
    } else {
        m_pVisitButtons[2]->setPicture(leader ? "Connection.plist:conJieSanJiTuan.png"
                                              : "Connection.plist:conTuiChuJiTuan.png");
    }
}

void QXConnectionUI::onOpt(engine::Button* sender) {
    const auto at = std::ranges::find(m_pOptButtons, sender);
    if (at == m_pOptButtons.end()) return;
    const int code = m_optCodes[at - m_pOptButtons.begin()];
    const opponent_brief_info* player = selected();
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
            AwaitReply(NetGuild::RequestInviteSociaty(player->role_id));
            return;
        case kKick:
            if (player->guild_leader_id != 0) QXYesNoDialog::ShowDialog(this, kAskKick, Text2(kTextAskKick, name));
            return;
    }
}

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
            AwaitReply(NetSocial::RequestOptFriends(Sociaty().relationRequest), this, kWaitRelationChange);
            break;
        case kAskUpgrade: {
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
            if (const opponent_brief_info* player = selected())
                AwaitReply(NetGuild::RequestKickMember(player->role_id), this, kWaitKick);
            break;
    }
}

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
    if (m_listType == kConnectionGardenChooser && m_delegate) {
        m_delegate->onSelectRole(roleId);
        return onClose();
    }
    QXGame::SMakeMoneyData& garden = QXGame::Logic().garden();
    garden.ownGardenShown = false;
    garden.visitedRoleId = roleId;
    QXMakeMoneyUI::ShowScene();
}

bool QXConnectionUI::onFieldDetach(engine::TextField&) {
    search();
    return false;
}

void QXConnectionUI::search() {
    search_friend_req request{};
    const std::string name = m_pTextInput->getString();
    if (!name.empty()) {
        request.kind = search_friend_req::kByName;
        request.name.assign(name);
    } else {
        request.kind = search_friend_req::kSuggestions;
        const auto& shown = Sociaty().roleIds[kConnectionSearch];
        if (shown.size() >= kBrowsePage) request.after_role_id = *std::ranges::max_element(shown);
    }
    AwaitReply(NetSocial::RequestSearchFriends(request), this, kWaitBriefs);
}

void QXConnectionUI::reselectAt(int index) {
    UpdateSelectedInfo();
    if (m_rows.empty()) return;
    const int clamped = std::clamp(index, 0, static_cast<int>(m_rows.size()) - 1);
    onCellClicked(clamped);
    m_pCardTable->ScrollToEntry(clamped, false);
}

void QXConnectionUI::OnWaitingEnd(int waitId) {
    const int result = QXWaitingDialog::Result();
    if (result == ResultCode::NotEnoughDiamonds) return OfferRecharge();
    if (result != ResultCode::Success) return;
    const int before = std::max(m_selected, 0);
    switch (waitId) {
        case kWaitRelations: m_current = kNoSub; return SetSelectedType(m_requested);
        case kWaitBriefs:
        case kWaitMembers: return _updateSelectType();
        case kWaitRelationChange:
            QXErrorPopUI::showPop(m_successText, EPopMsgType::Success);
            if (sub() == kConnectionFriends || sub() == kConnectionEnemies) reselectAt(before);
            return;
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
