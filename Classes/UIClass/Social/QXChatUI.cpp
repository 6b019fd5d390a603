/*
 * Shows one chat channel at a time and sends lines to it. Nearly everything follows m_current:
 * choosing a channel reloads its lines, redraws the tabs, refits the input and picks a tip. While
 * the window is in the scene, a check each second compares the channel's change counter with the
 * one last shown and reloads on a difference. Sending runs from text checks through the request to
 * the charge and a local echo, in that order. Taps on names and cards in the rows come back
 * through the delegate methods at the end.
 */
#include "QXChatUI.h"

#include <algorithm>
#include <utility>

#include "DialogCover.h"
#include "GameInfoCenter.h"
#include "GameLogicInfo.h"
#include "NetSocial.h"
#include "OurRandom.h"
#include "OwnRole.h"
#include "PlayerInfoManager.h"
#include "QXCommonConfigTable.h"
#include "QXCostLabel.h"
#include "QXDialogManager.h"
#include "QXDirtyWordTable.h"
#include "QXFlyTextUI.h"
#include "QXGuidIndex.h"
#include "QXTextInputUI.h"
#include "Relations.h"
#include "SociatyData.h"
#include "Toolkit.h"
#include "TypingBoxes.h"

REGISTER_CLASS(QXChatUI, "QXChatUI.ccbi");

namespace {

using QXGame::EMsgType;

constexpr int kTextToWorld = 262;
constexpr int kTextToGuild = 263;
constexpr int kTextToPlayer = 264;
constexpr int kTextEmpty = 265;
constexpr int kTextTooLong = 266;
constexpr int kTextNoGuild = 267;
constexpr int kTextNoPartner = 268;
constexpr int kTextNotice = 321;
constexpr int kTextGuildNotice = 322;
constexpr int kTextMindYourWords = 368;
constexpr const char* kUnknown = "NULL";

constexpr const char* kCheck = "chat-window-check";
constexpr float kCheckSeconds = 1;
constexpr int kInputFontSize = 14;
/// Of the typed text, in bytes; the wrapped line stays within what the server takes.
constexpr size_t kMostTextBytes = 150;
constexpr uint32_t kWorldLinePriceKey = 15;
constexpr int kLinePitch = 21;

QXGame::ChatData& Chat() {
    return QXGame::Center().chat();
}

QXGame::SociatyData& Sociaty() {
    return QXGame::Logic().sociaty();
}

// System and Events can only be read here. For them _resetOpts hides the input and the send
// button, and onSend returns at once.
bool Sends(EMsgType channel) {
    return channel != EMsgType::System && channel != EMsgType::Events;
}

// Gives 0 for an empty value or one with anything but digits, so callers can treat 0 as no id. At
// most ten digits are read, which keeps stoull in range, and the result is capped: "99999999999"
// is cut to 9999999999 and ends as 4294967295.
uint32_t Parsed(const std::string& value) {
    if (value.empty() || !std::ranges::all_of(value, [](char c) { return c >= '0' && c <= '9'; })) return 0;
    return static_cast<uint32_t>(std::min(std::stoull(value.substr(0, 10)), 0xFFFFFFFFull));
}

std::string PlayerName(uint32_t roleId) {
    const std::optional<opponent_brief_info> player = social::HeardOf(roleId);
    return player ? player->name.str() : kUnknown;
}

uint32_t WorldLinePrice() {
    return QXCommonConfigTable::getInstance()->getDValue(kWorldLinePriceKey);
}

/// What a player types goes out as one plain label, whatever mark-up it holds.
std::string AsLine(std::string text) {
    // Each mark is swapped for one other character, so the length stays the same: "<b>#1" becomes
    // "[b]@1".
    for (const auto& [mark, harmless] : {std::pair{'#', '@'}, {'<', '['}, {'>', ']'}})
        std::ranges::replace(text, mark, harmless);
    // The wrapping adds 15 bytes, so the longest typed text of 150 bytes leaves here as 165.
    return "<label>" + text + "</label>";
}

// System and Events would fall to kWorld, but onSend, the one caller, has already turned them
// away.
uint8_t KindOf(EMsgType channel) {
    switch (channel) {
        case EMsgType::Guild: return notice_info::kGuild;
        case EMsgType::Private: return notice_info::kPrivate;
        default: return notice_info::kWorld;
    }
}

}  // namespace

// Returns null if the layout does not load, if the window would lie under a dialog, or if no scene
// is running. The channel is stored before the window joins the scene, because onEnter reads it.
QXChatUI* QXChatUI::showDialog(EMsgType channel) {
    auto window = LoadLayout<QXChatUI>();
    if (!window || WouldBeUnderDialog(window->zOrder())) return nullptr;
    window->m_initial = channel;
    engine::Scene* scene = engine::director().runningScene();
    return scene ? scene->add(window) : nullptr;
}

void QXChatUI::bind(engine::Binder& layout) {
    layout.members("m_pTypeButton", m_pTypeButtons);
    layout.member("m_pTip", m_pTip);
    layout.member("m_pSendButton", m_pSendButton);
    layout.member("m_pTextInput", m_pTextInput);
    layout.member("m_pChatTable", m_pChatTable);
    layout.member("m_pWorldChatCost", m_pWorldChatCost);
    layout.handler("onClose", &QXChatUI::onClose);
    layout.handler("onSend", &QXChatUI::onSend);
    layout.handler("onClear", &QXChatUI::onClear);
    layout.handler("onTypeSelect", &QXChatUI::onTypeSelect);
}

void QXChatUI::onEnter() {
    PrepareLineInput(*m_pTextInput, {kInputFontSize, Text2(kTextToWorld), static_cast<int>(kMostTextBytes), this});
    // The first entry has no channel yet and takes the requested one. A later entry keeps its
    // channel, but goes through UpdateInfo to bring the rows and the input up to date.
    if (m_current == kNoChannel)
        SetSelectedType(m_initial);
    else
        UpdateInfo();
    every(kCheck, kCheckSeconds, [this](float) { _onCheckChange(); });
    // The server gives the day's free world lines back at midnight. A line sent before they have come would be paid
    // here on yesterday's count, and there on today's.
    m_dayTurn.Start(this, [this] {
        if (channel() == EMsgType::World) _setChatCostState();
        // The flag is lowered before onSend runs, so one held line leads to one new attempt, and
        // onSend is free to raise the flag again.
        if (std::exchange(m_sendOnNewDay, false)) onSend();
    });
    QXGuidIndex::HideGuid(true);
    const opponent_brief_info own = Player().GetOpponentBriefInfo();
    QXGame::PlayerInfoManager::GetSigleton().AddPlayers({&own, 1});
    Chat().tickerOn = false;
}

void QXChatUI::onExit() {
    QXGuidIndex::HideGuid(false);
    cancel(kCheck);
    Chat().tickerOn = true;
}

// Negative values count as channel 0. Choosing the channel that is already shown does nothing, so
// typed text survives a tap on its own tab.
void QXChatUI::SetSelectedType(EMsgType wanted) {
    const int channel = std::max(static_cast<int>(wanted), 0);
    if (channel == m_current) return;
    m_current = channel;
    _updateSelectType();
}

void QXChatUI::UpdateInfo() {
    const int current = std::max(m_current, 0);
    // Without this reset SetSelectedType would see the same channel and return before redrawing.
    m_current = kNoChannel;
    SetSelectedType(static_cast<EMsgType>(current));
}

void QXChatUI::_updateSelectType() {
    // A held world line is given up here. Otherwise the day's turn would call onSend on whichever
    // channel is shown by then.
    m_sendOnNewDay = false;
    loadData();
    for (size_t i = 0; i < m_pTypeButtons.size(); ++i) {
        const bool chosen = static_cast<int>(i) == m_current;
        const std::string frame =
            "ChatUI.plist:chatLabel" + std::to_string(i + 1) + (chosen ? "_Liang.png" : "_An.png");
        m_pTypeButtons[i]->setPicture(frame);
    }
    _resetOpts();
    _resetTip();
}

// Newest at the top; a spoken line has its empty follower above it, where its head picture reaches.
void QXChatUI::loadData() {
    const auto& lines = Chat().lines(channel());
    // Noted together with the lines, so the check each second reloads only for what changes after
    // this point.
    m_shownChanges = Chat().changes(channel()).value();
    std::vector<QXGame::SMsgInfo> shown(lines.rbegin(), lines.rend());
    m_pChatTable->Show(std::move(shown), {.pitch = kLinePitch}, [this](const QXGame::SMsgInfo& line) {
        engine::Ref<QXChatRow> row;
        if (line.value == 0)
            row = QXChatMsgCell::CreateCell(line.text, false);
        else
            row = QXChatMsgCellHead::CreateCell(line.text, line.value);
        if (row) row->SetClickDelegate(this);
        return engine::Ref<QXTableCellView>(row);
    });
}

// Hides the cost first, since the world channel alone shows it, and empties the input for each
// channel that can send. It also runs when the private partner changes, so text meant for the
// former partner does not stay.
void QXChatUI::_resetOpts() {
    m_pWorldChatCost->setVisible(false);
    const bool sends = Sends(channel());
    SetVisible({m_pSendButton, m_pTextInput}, sends);
    if (!sends) return;
    m_pTextInput->setString("");
    switch (channel()) {
        case EMsgType::World:
            m_pTextInput->SetPlaceHolder(Text2(kTextToWorld));
            m_pWorldChatCost->setVisible(true);
            _setChatCostState();
            break;
        case EMsgType::Guild: {
            const bloc_info* guild = Sociaty().GetSociatybyID(Player().record().guild_leader_id);
            m_pTextInput->SetPlaceHolder(Text2(kTextToGuild, guild ? guild->name.str() : std::string(kUnknown)));
            break;
        }
        default: m_pTextInput->SetPlaceHolder(Text2(kTextToPlayer, PlayerName(Chat().privatePartnerId))); break;
    }
}

void QXChatUI::_resetTip() {
    const bloc_info* guild = Sociaty().GetSociatybyID(Player().record().guild_leader_id);
    // With a known guild, its own channel always shows the guild's notice, while the other
    // channels toss a coin on the lowest random bit. Without one the general notice is shown.
    const bool guildNotice = guild && (channel() == EMsgType::Guild || (Random::getRandom() & 1) == 0);
    m_pTip->setText(guildNotice ? Text2(kTextGuildNotice, guild->description.str()) : Text2(kTextNotice));
}

void QXChatUI::_setChatCostState() {
    const uint8_t free = Player().getFreeNum(FreeNumTypeEnum::WorldChat);
    if (free > 0)
        m_pWorldChatCost->setData(CostLabelTypeEnum::FreeUses, free);
    else
        m_pWorldChatCost->setData(CostLabelTypeEnum::Diamonds, static_cast<int>(WorldLinePrice()));
}

void QXChatUI::onTypeSelect(engine::Button* sender) {
    if (!sender) return;
    // Button tags count from 1 and channels from 0, so tag 1 is channel 0. A refusal below leaves
    // the current channel and its typed text as they were.
    const auto wanted = static_cast<EMsgType>(sender->tag() - 1);
    if (wanted == EMsgType::Guild && Player().record().guild_leader_id == 0)
        return QXErrorPopUI::showErrorPop(Text2(kTextNoGuild));
    if (wanted == EMsgType::Private && Chat().privatePartnerId == 0)
        return QXErrorPopUI::showErrorPop(Text2(kTextNoPartner));
    SetSelectedType(wanted);
}

bool QXChatUI::canPayWorldLine() const {
    return Player().getFreeNum(FreeNumTypeEnum::WorldChat) > 0 || Player().getDiamond() >= WorldLinePrice();
}

// Free lines go before diamonds: 3 free become 2 and no diamonds are touched. The unlimited value
// is written back unchanged, as counting it down would turn it into an ordinary number.
void QXChatUI::payWorldLine() {
    if (const uint8_t free = Player().getFreeNum(FreeNumTypeEnum::WorldChat); free > 0) {
        Player().SetFreeNum(FreeNumTypeEnum::WorldChat, free == Role::kUnlimitedFreeUses ? free : free - 1);
    } else if (Player().costDiamond(WorldLinePrice())) {
        QXFlyTextUI::ShowValueFly(-static_cast<int>(WorldLinePrice()), EFlyTextType::Diamonds);
    }
    _setChatCostState();
}

// The text is checked before anything is charged, and the charge and the echo follow only a request that went out.
void QXChatUI::onSend() {
    // The sign is tested first, because channel() would otherwise cast kNoChannel to a channel
    // that does not exist.
    if (m_current < 0 || !Sends(channel())) return;
    const std::string typed = m_pTextInput->getString();
    if (typed.empty()) return QXErrorPopUI::showErrorPop(Text2(kTextEmpty));
    if (typed.size() > kMostTextBytes) return QXErrorPopUI::showErrorPop(Text2(kTextTooLong));
    const uint32_t partner = channel() == EMsgType::Private ? Chat().privatePartnerId : 0;
    if (channel() == EMsgType::Private && partner == 0) return;
    // The text stays in the input while it is held. The later onSend reads it afresh and repeats
    // the checks, including the price.
    if (channel() == EMsgType::World && m_dayTurn.Due()) {
        m_sendOnNewDay = true;
        return;
    }
    if (channel() == EMsgType::World && !canPayWorldLine()) return OfferRecharge();

    std::string text = AsLine(typed);
    // A match brings up a warning but does not stop the send. The check comes before the header is
    // filled, so text_length is taken from the text as it stands afterwards.
    if (QXDirtyWordTable::getInstance()->CheckWorld(text, '*')) QXErrorPopUI::showErrorPop(Text2(kTextMindYourWords));

    notice_info head{};
    head.kind = KindOf(channel());
    head.target_id = partner;
    head.sender_id = Player().GetRoleID();
    head.sender_name.fill(Player().record().name.view());
    // Counts the wrapped text, not the typed one: "hello" gives 20.
    head.text_length = static_cast<uint32_t>(text.size());
    // On any other result the input keeps its text and nothing is paid, so the player can simply
    // press again.
    if (NetSocial::RequestChat(head, text) != kRequestSent) return;

    if (channel() == EMsgType::World) payWorldLine();
    m_pTextInput->setString("");
    // The player's own line is shown at once instead of at the next check. The loadData after it
    // also notes the new change counter.
    Chat().PushMsg(channel(), QXGame::ChatData::GetPrefix(head) + text, head.sender_id);
    loadData();
}

void QXChatUI::_onCheckChange() {
    if (Chat().changes(channel()).value() != m_shownChanges) loadData();
    // A line that the server refuses costs nothing: it sends back the free lines that the window had charged.
    if (channel() == EMsgType::World) _setChatCostState();
}

void QXChatUI::onClear() {
    if (m_current < 0) return;
    Chat().CleanMsg(channel(), 0);
    loadData();
}

void QXChatUI::onClose() {
    removeFromParent();
}

void QXChatUI::onLinkClick(const std::string& kind, const std::string& value) {
    const uint32_t id = Parsed(value);
    if (kind == "user") {
        if (id == 0 || id == Player().GetRoleID()) return;
        // On the private channel a tapped name becomes the partner directly, without the dialog,
        // and _resetOpts puts the new name into the input's hint.
        if (channel() == EMsgType::Private) {
            Chat().privatePartnerId = id;
            return _resetOpts();
        }
        QXChatChooseDialog::ShowDialog(id, this);
    } else if (kind == "card" && id != 0) {
        QXDialogManager::GetSingletion().ShowCardDialog(id);
    }
}

// Reacts to the private chat choice alone. The partner is read from the chat data and not set from
// roleId, so it must be in place before this call.
void QXChatUI::onChatChoosed(uint32_t roleId, int choice) {
    if (roleId == 0 || choice != kPrivateChat) return;
    if (Chat().privatePartnerId != 0)
        SetSelectedType(EMsgType::Private);
    else
        QXErrorPopUI::showErrorPop(Text2(kTextNoPartner));
}
