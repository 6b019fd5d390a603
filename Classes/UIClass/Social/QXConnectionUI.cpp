/*
 * Fills the relations hub: five tabs over one table of player cards, with a footer and buttons
 * that change with the tab. On first entry it asks for the relation list, and the answer selects
 * the requested tab. Selecting a tab may first fetch guild members or missing player details; the
 * redraw then waits for that answer, otherwise it happens at once. Redrawing rebuilds m_rows and
 * m_selected before the tabs, footer and buttons, since the last two read them.
 */
#include "QXConnectionUI.h"

#include <algorithm>

#include "Countdown.h"
#include "GameLogicInfo.h"
#include "NetGuild.h"
#include "NetSocial.h"
#include "NetWorker.h"
#include "OwnRole.h"
#include "QXRelationFlag.h"
#include "QXTextInputUI.h"
#include "QXUserAnalytics.h"
#include "QXUserInfoCard.h"
#include "Relations.h"
#include "RoleTables.h"
#include "Toolkit.h"
#include "TypingBoxes.h"

REGISTER_CLASS(QXConnectionUI, "QXConnectionUI.ccbi");

namespace {

using namespace Utility;

constexpr int kTextNone = 88;
constexpr int kTextSearchHint = 89;

constexpr int kCardPitch = 135;
constexpr int kSearchFontSize = 14;
constexpr int kMostNameChars = 15;
// In seconds: a member list 299 seconds old is still used, one of 300 is asked for again when the
// guild's tab is selected.
constexpr uint32_t kMembersLifetime = 299;
constexpr size_t kBrowsePage = 10;

constexpr const char* kPage = "sociaty";

// Keeps a second hub from opening. It is 1 while a hub is in the scene, and onExit lowers it
// without going below 0.
int s_open = 0;

// Indexed by the sub type, so the order must match the enum's values. The strings are parts of
// picture names.
const char* const kCaptions[kConnectionSubTypeCount] = {"HaoYou", "ChouRen", "TiaoXinZhe", "JiTuan", "ChaZhao"};

std::string CaptionFrame(size_t sub, bool chosen) {
    return std::string("Connection.plist:con") + kCaptions[sub] + (chosen ? "Liang.png" : "An.png");
}

// The numbers are those of QXConnectionUI::Operation, which is private to the class and cannot be
// named from here. Kicking, 6, falls to the default.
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
    // The last four characters are cut off without being looked at, so the name has to end in
    // ".png": "conShanChu.png" becomes "conShanChuOff.png".
    constexpr std::string_view kSuffix = ".png";
    return std::string(picture.substr(0, picture.size() - kSuffix.size())) + "Off.png";
}

}  // namespace

QXGame::SociatyData& QXConnectionUI::Sociaty() {
    return QXGame::Logic().sociaty();
}

uint32_t QXConnectionUI::OwnGuild() {
    return Player().record().guild_leader_id;
}

// The level is narrowed to eight bits for the lookup. The result can be null, for instance past
// the highest level, so callers test it.
const BlocRecord* QXConnectionUI::LevelRow(uint32_t level) {
    return QXBlocTable::getInstance()->getData(static_cast<uint8_t>(level));
}

// Returns null while another hub is open or if the layout does not load. The request is stored
// before the hub joins the scene, because the first answer reads m_requested.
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

// Only clears the count and removes no hub, so that showDialog is able to open one again.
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
    // The resting height is taken once, before showTabs raises a caption.
    m_captionY = m_pTypeTexts[0]->position().y;
}

void QXConnectionUI::onEnter() {
    QXUserAnalytics::GetSigleton().StartPage(kPage);
    s_open = 1;  // again on coming back from a visit, under which it was lowered
    m_pTextInput->textDelegate = this;
    PrepareLineInput(*m_pTextInput, {kSearchFontSize, Text2(kTextSearchHint), kMostNameChars});
    // A tab is already chosen when the hub comes back from a visit, so its rows are kept and the
    // list is not asked for again.
    if (m_current != kNoSub) return;
    NextFrame(m_pCardTable,
              [this] { AwaitReply(NetWorker::SendSingleRequestCMD(Cmd::RelationList), this, kWaitRelations); });
}

void QXConnectionUI::onExit() {
    QXUserAnalytics::GetSigleton().EndPage(kPage);
    s_open = std::max(s_open - 1, 0);
}

void QXConnectionUI::onClose() {
    // Sent on closing rather than in onExit, which also runs when a visit covers the hub.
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
    // This comes before the missing details, because a new member list can change which players
    // are needed. Both requests return without drawing, and OnWaitingEnd calls _updateSelectType
    // when the answer is in.
    if (wanted == kConnectionAllies && OwnGuild() != 0 &&
        QXGame::SecondsBetween(sociaty.allyListStamp, QXGame::LocalNow()) > kMembersLifetime) {
        AwaitReply(NetGuild::RequestSociatyMembers(OwnGuild()), this, kWaitMembers);
        return;
    }
    auto& needed = sociaty.needUpdateIds[wanted];
    // The ids are cleared only once the request is under way. If it is not, they are kept and the
    // tab is drawn from what is already known.
    if (!needed.empty() && AwaitReply(NetSocial::RequestGetFriends(needed), this, kWaitBriefs)) {
        needed.clear();
        return;
    }
    _updateSelectType();
}

void QXConnectionUI::UpdateSelectedInfo() {
    const int current = std::max(m_current, 0);
    // SetSelectedType ignores the tab that is shown, so the current one is forgotten first. If
    // none was chosen, the refresh goes to tab 0.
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
    // Ids without known details are left out, so there can be fewer rows than ids. The rows are
    // copies, and an index into m_rows is what the table, the selection and the buttons share.
    for (const uint32_t id : sociaty.roleIds[sub()])
        if (const QXGame::SRoleBriefInfo* known = sociaty.GetRoleInfoByID(id)) m_rows.push_back(*known);
    m_pCardTable->Show(
        m_rows.size(), {.pitch = kCardPitch},
        [this](int entry) { return engine::Ref<QXTableCellView>(QXUserInfoCard::CreateCard(&m_rows[entry])); },
        [this](int entry) { onCellClicked(entry); });
    m_pNoCardText->setVisible(m_rows.empty());
    if (!m_rows.empty()) onCellClicked(0);
}

// An index outside the rows clears the selection. A chosen row may have no cell at the moment,
// hence the null tests on both sides.
void QXConnectionUI::onCellClicked(int index) {
    if (auto* before = m_pCardTable->CellOfEntry(m_selected)) before->SetSelected(false);
    m_selected = index >= 0 && index < static_cast<int>(m_rows.size()) ? index : -1;
    if (auto* now = m_pCardTable->CellOfEntry(m_selected)) now->SetSelected(true);
}

// Points into m_rows, so it must not be kept across a refresh, which clears that vector. Null
// means that nobody is chosen.
const opponent_brief_info* QXConnectionUI::selected() const {
    return m_selected >= 0 && m_selected < static_cast<int>(m_rows.size()) ? &m_rows[m_selected].brief : nullptr;
}

void QXConnectionUI::showTabs() {
    for (size_t i = 0; i < m_pTypeButtons.size(); ++i) {
        const bool chosen = static_cast<int>(i) == m_current;
        ShowTab(m_pTypeButtons[i], chosen);
        m_pTypeTexts[i]->setPicture(CaptionFrame(i, chosen));
        // Worked out from the resting height and not from the present one, so repeated calls do
        // not push the chosen caption higher by 5 each time.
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
            // With 12 members and a limit of 30, a guild called Oak reads "Oak(12/30)". If the
            // level has no row, the name stands alone.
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

// Writes m_optCodes, from which onOpt later takes the operation by the button's index. Picture and
// action therefore change together.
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
        // The third button is invite or upgrade on every tab, and the second is kick on the
        // guild's tab. Those are for the guild's leader and hidden from others.
        const bool leaderOnly = i == 2 || (sub() == kConnectionAllies && i == 1);
        button->setVisible(!leaderOnly || leader);
        // Upgrading concerns the guild and not a player, so a leader can press it with no card
        // chosen.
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
    // The third visit button has three uses: found a guild when there is none, dissolve it for the
    // leader, leave it for a member. Founding needs no chosen card, so it is enabled again here.
    if (OwnGuild() == 0) {
        m_pVisitButtons[2]->setPicture("Connection2.plist:conChuangJianJiTuan2.png");
        m_pVisitButtons[2]->setEnabled(true);
    } else {
        m_pVisitButtons[2]->setPicture(leader ? "Connection.plist:conJieSanJiTuan.png"
                                              : "Connection.plist:conTuiChuJiTuan.png");
    }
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
        // With a full page shown, the next one starts after the highest id: ten ids up to 57 send
        // 57. With nine or fewer the field stays 0.
        if (shown.size() >= kBrowsePage) request.after_role_id = *std::ranges::max_element(shown);
    }
    AwaitReply(NetSocial::RequestSearchFriends(request), this, kWaitBriefs);
}

// The refresh chooses row 0 again; only the view goes back to where the chosen row was.
void QXConnectionUI::reselectAt(int index) {
    UpdateSelectedInfo();
    // The clamp below needs at least one row. If row 4 of five was removed, four rows remain and
    // the view goes to row 3.
    if (m_rows.empty()) return;
    m_pCardTable->ScrollToEntry(std::clamp(index, 0, static_cast<int>(m_rows.size()) - 1), false);
}
