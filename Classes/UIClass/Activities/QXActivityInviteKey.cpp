/*
 * Asks the server for the invite state when the page is entered, then fills labels, inputs and
 * buttons in _InitUI and the list of reward rows in _LoadData. Between them they read the stored
 * invite state, the role and the invite table, so they can run again after each change. Both code
 * boxes go through redeem(), which checks the digits locally before it sends them with their kind,
 * and a success draws the page afresh.
 */
#include "QXActivityInviteKey.h"

#include <charconv>

#include "ActivityData.h"
#include "ExchangeTables.h"
#include "GameLogicInfo.h"
#include "LabelHelpers.h"
#include "NetWorker.h"
#include "OwnRole.h"
#include "QXActivityInviteRewardCell.h"
#include "QXLabelTTF.h"
#include "QXMicroCardUI.h"
#include "QXTextInputUI.h"
#include "QXUserShare.h"
#include "RewardCards.h"
#include "RewardTables.h"

REGISTER_CLASS(QXActivityInviteKey, "QXActivityInviteKey.ccbi");

using QXGame::Logic;

namespace {

constexpr int kTextInvited = 400;
constexpr int kTextGiftCodeHint = 401;
constexpr int kTextFriendCodeHint = 402;
constexpr int kTextEmpty = 403;
constexpr int kTextNotDigits = 404;
constexpr int kTextLevelToRedeem = 405;
constexpr int kTextLevelToInvite = 406;
constexpr int kTextTaken = 407;
constexpr int kTextShare = 408;
constexpr int kTextCopied = 409;
constexpr int kCodeLength = 20;
constexpr int kCodeFontSize = 12;  // twenty digits fit the box
constexpr int kRowPitch = 60;
constexpr engine::Color kClosedText{255, 255, 0};

// Turns an input into a notice: it takes no more touches and shows the text in yellow. The last
// friend-code branch of _InitUI turns touch and colour back.
void CloseInput(QXTextInputUI* input, const std::string& text) {
    input->setTouchEnabled(false);
    input->setTextColor(kClosedText);
    input->setString(text);
}

}  // namespace

void QXActivityInviteKey::bind(engine::Binder& layout) {
    layout.member("m_pRewardButton1", m_pRewardButton1);
    layout.member("m_pRewardButton2", m_pRewardButton2);
    layout.member("m_pShareButton", m_pShareButton);
    layout.member("m_pActivityCDLayer", m_pActivityCDLayer);
    layout.member("m_pNewKeyInput", m_pNewKeyInput);
    layout.member("m_pInviteKeyInput", m_pInviteKeyInput);
    layout.member("m_pMyKey", m_pMyKey);
    layout.member("m_pInviteNum", m_pInviteNum);
    layout.member("m_pRewardCard1", m_pRewardCard1);
    layout.member("m_pRewardCard2", m_pRewardCard2);
    layout.member("m_pRewardList", m_pRewardList);
    layout.handler("onNewReward", [this](engine::Button*) { redeem(m_pNewKeyInput, kGiftCode); });
    layout.handler("onInviteReward", [this](engine::Button*) { redeem(m_pInviteKeyInput, kInviteCode); });
    layout.handler("onShare", &QXActivityInviteKey::onShare);
}

void QXActivityInviteKey::onLoaded() {
    // The delegates are set once here, so _InitUI can refill the two cards through ShowRewards
    // without passing one.
    m_pRewardCard1->SetDelegate(this);
    m_pRewardCard2->SetDelegate(this);
    const bool giftCodes = Logic().IsNetConfigOn("cd_key_show");
    m_pActivityCDLayer->setVisible(giftCodes);
    // The input's touch follows the same switch as the layer around it, so a hidden gift-code box
    // is not left accepting touches.
    m_pNewKeyInput->setTouchEnabled(giftCodes);
}

void QXActivityInviteKey::onEnter() {
    for (QXTextInputUI* input : {m_pNewKeyInput, m_pInviteKeyInput}) {
        input->autoBreak = false;
        input->SetFont(kCodeFontSize);
        input->maxChars = kCodeLength;
        input->SetOffsetNode(this);
    }
    m_pNewKeyInput->SetPlaceHolder(Text2(kTextGiftCodeHint));
    m_pInviteKeyInput->SetPlaceHolder(Text2(kTextFriendCodeHint));
    // A reply whose body size differs from the expected one is still drawn; after any other
    // failure the page keeps what the layout gave it.
    AwaitReply(NetWorker::SendSingleRequestCMD(Cmd::InviteKeyInfo), this, [this](int result) {
        if (result == ResultCode::Success || result == ResultCode::BodySizeMismatch) _InitUI(), _LoadData();
    });
}

// Handles both boxes; kind tells the server which sort of code it is. Each failed check shows its
// message and returns, so nothing is sent unless the whole text is a number.
void QXActivityInviteKey::redeem(QXTextInputUI* input, uint8_t kind) {
    const std::string& text = input->getString();
    if (!Utility::IsStringEnable(text, 1)) return QXErrorPopUI::showErrorPop(Text2(kTextNotDigits));
    if (text.empty()) return QXErrorPopUI::showErrorPop(Text2(kTextEmpty));
    // A code beyond what 64 bits hold would otherwise become another code.
    uint64_t code = 0;
    // Parsing stops at the first character that is no digit, hence the comparison of end with the
    // end of the text. Twenty digits can still be too many: 18446744073709551615 passes, while
    // 18446744073709551616 gives an error.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), code);
    if (error != std::errc{} || end != text.data() + text.size())
        return QXErrorPopUI::showErrorPop(Text2(kTextNotDigits));
    AwaitReply(NetWorker::RequestAdoptCode(static_cast<CodeKind>(kind), code), this, [this](int result) {
        if (result == ResultCode::Success) _InitUI(), _LoadData();
    });
}

void QXActivityInviteKey::_InitUI() {
    const invite_key_info& state = Logic().activity().inviteKey;
    m_pMyKey->setString(std::to_string(state.code));
    m_pInviteNum->setString(Text2(kTextInvited, state.friends_invited));

    const InviteKeyRecord* first = QXInviteKeyTable::getInstance()->first();
    const uint32_t packageId = first ? first->codePackageId : 0;
    // An id above 65535 counts as no package, as does a table without rows, which leaves packageId
    // at 0.
    const GiftPackageRecord* package =
        packageId <= UINT16_MAX ? QXGiftPackageTable::getInstance()->getData(packageId) : nullptr;
    ShowRewards(std::array{m_pRewardCard1, m_pRewardCard2}, package);

    // The level limits are read from row 1, whichever row comes first in the table. Without it the
    // inputs and the share button stay as they are.
    const InviteKeyRecord* rules = QXInviteKeyTable::getInstance()->getData(1);
    if (!rules) return;
    const Role& role = Player();
    if (role.getUserFlag(kFlagGiftCodeRedeemed)) {
        CloseInput(m_pNewKeyInput, Text2(kTextTaken));
        m_pRewardButton1->setVisible(false);
    }
    // Three cases in order: already redeemed, level too low, open. The redeemed flag is tested
    // first, so a role that has used a code sees that and not a level notice. The open case sets
    // everything again because an earlier call may have closed the input or disabled the button.
    if (role.getUserFlag(kFlagFriendCodeRedeemed)) {
        CloseInput(m_pInviteKeyInput, Text2(kTextTaken));
        m_pRewardButton2->setVisible(false);
    } else if (role.getLevel() < rules->redeemLevel) {
        CloseInput(m_pInviteKeyInput, Text2(kTextLevelToRedeem, rules->redeemLevel));
        m_pRewardButton2->setEnabled(false);
    } else {
        m_pInviteKeyInput->setTouchEnabled(true);
        m_pInviteKeyInput->setTextColor(engine::kWhite);
        m_pRewardButton2->setEnabled(true);
        m_pRewardButton2->setVisible(true);
    }
    const bool mayInvite = role.getLevel() >= rules->inviteLevel;
    // Replaces the code written above, so a role below the invite level sees the level it needs in
    // place of its code.
    if (!mayInvite) m_pMyKey->setString(Text2(kTextLevelToInvite, rules->inviteLevel));
    m_pShareButton->setEnabled(mayInvite);
}

// The list is given row ids rather than positions, and each cell looks up its own row by that id.
void QXActivityInviteKey::_LoadData() {
    std::vector<uint32_t> keys;
    for (const InviteKeyRecord& row : QXInviteKeyTable::getInstance()->rows()) keys.push_back(row.id);
    m_pRewardList->Show(std::move(keys), {.pitch = kRowPitch},
                        [](uint32_t key) { return QXActivityInviteRewardCell::CreateCell(key); });
}

void QXActivityInviteKey::onShare() {
    const std::string text = Text2(kTextShare, Player().getName(), std::to_string(Logic().activity().inviteKey.code));
    QXUserShare::GetSigleton().SetShareText(text);
    QXUserShare::GetSigleton().CopyStringToPasteBoard(text);
    QXYesNoDialog::ShowDialog(nullptr, 0, Text2(kTextCopied, text));
}
