/*
 * Collects an account name and password and hands them to the account centre. One dialog is loaded
 * and used again; on entering it resets its inputs, shows the login panel and slides down, and at
 * the end of the slide it may log in by itself. The login and registration buttons check the texts
 * and meet in finish(), whose third argument tells the routes apart: empty for a login, a phone
 * number or its substitute for a registration, and a marker for QQ. Most buttons do nothing while
 * the panel slides.
 */
#include "QXLoginAccountDialog.h"

#include <algorithm>

#include "GameLogicInfo.h"
#include "LabelHelpers.h"
#include "QXTextInputUI.h"
#include "QXUserAccountCenter.h"
#include "QXUserAnalytics.h"
#include "SEnterInfo.h"
#include "Toolkit.h"

REGISTER_CLASS(QXLoginAccountDialog, "QXLoginAccountDialog.ccbi");

namespace {

// Of the first list.
constexpr int kTextNewNameCharacters = 31;
constexpr int kTextNewPasswordCharacters = 32;
constexpr int kTextNewNameEmpty = 33;
constexpr int kTextNewPasswordEmpty = 34;
constexpr int kTextConfirmRegistration = 35;
constexpr int kTextNewNameShort = 36;
constexpr int kTextNewPasswordShort = 37;

// Of the second list.
constexpr int kHintRegisterName = 388;
constexpr int kHintRegisterPassword = 389;
constexpr int kHintRegisterPhone = 390;
constexpr int kHintLoginName = 391;
constexpr int kHintLoginPassword = 392;
constexpr int kTextNameCharacters = 393;
constexpr int kTextPasswordCharacters = 394;
constexpr int kTextPhoneCharacters = 395;
constexpr int kTextNameEmpty = 396;
constexpr int kTextPasswordEmpty = 397;
constexpr int kTextForgotten = 445;

constexpr int kFontSize = 14;
constexpr int kMostCharacters = 16;
// Asked for only when registering from the login panel.
constexpr size_t kFewestCharacters = 6;
constexpr size_t kLongestStoredName = 31;
// A stored name that counts as no account at all.
constexpr const char* kNoStoredAccount = "qqNULLUser";
// Sent for a registration without a phone number, since an empty text stands for a plain login.
constexpr const char* kNoPhone = "0";
constexpr const char* kViaQQ = "goQQ";

/// What the account centre is told for a QQ button with tag 1 or 2.
constexpr std::array kQQButtonCodes{120150201, 120150202};

constexpr engine::Point kAboveScreen{0, 320};
constexpr float kSlideInSeconds = 0.5f;
constexpr float kFlipSeconds = 0.3f;

// Holds the complaint by reference, so it should not outlive the call to Pass that it is written
// in.
struct Check {
    bool passed;
    const std::string& complaint;
};

/// Toasts the first complaint.
bool Pass(std::initializer_list<Check> checks) {
    // The conditions are already worked out when Pass is called; the order of the list only
    // decides which complaint is shown when several fail.
    const auto failed = std::ranges::find(checks, false, &Check::passed);
    if (failed != checks.end()) QXErrorPopUI::showErrorPop(failed->complaint);
    return failed == checks.end();
}

bool IsAccountText(const std::string& text) {
    return Utility::IsStringEnable(text, Utility::kAccountText);
}

bool AreCredentialsWellFormed(const std::string& name, const std::string& password, const std::string& phone = {}) {
    // A login gives no phone number and still goes through the digits check, so IsStringEnable has
    // to accept an empty text for it to succeed.
    return Pass({{IsAccountText(name), Text2(kTextNameCharacters)},
                 {IsAccountText(password), Text2(kTextPasswordCharacters)},
                 {Utility::IsStringEnable(phone, Utility::kDigitsOnly), Text2(kTextPhoneCharacters)},
                 {!name.empty(), Text2(kTextNameEmpty)},
                 {!password.empty(), Text2(kTextPasswordEmpty)}});
}

bool IsAccountStored() {
    const std::string& name = QXGame::Logic().enter().accountName;
    // A name of 31 bytes is accepted, one of 32 is treated as not stored.
    return !name.empty() && name.size() <= kLongestStoredName && name != kNoStoredAccount;
}

void CountClick(const char* event) {
    QXUserAnalytics::GetSigleton().StaticClick(event);
}

}  // namespace

void QXLoginAccountDialog::ShowDialog(bool autoLogin, const std::string& fileName) {
    // Never destroyed: the engine goes first.
    static auto& dialog = *new engine::Ref<QXLoginAccountDialog>;
    // The file name counts only until a dialog has been loaded; later calls reuse that one
    // whatever they name. A failed load is tried again at the next call.
    if (!dialog)
        dialog = fileName.empty() ? LoadLayout<QXLoginAccountDialog>() : LoadLayout<QXLoginAccountDialog>(fileName);
    if (!dialog) return;
    // Set before the dialog is added, because the slide that onEnter starts ends by reading it.
    dialog->m_autoLogin = autoLogin;
    // The dialog may still be on a scene from an earlier call; it has to leave that before it is
    // added again, and onEnter then starts it afresh.
    dialog->removeFromParent();
    AddToScene(dialog, ZOrder::Confirm);
}

void QXLoginAccountDialog::bind(engine::Binder& layout) {
    layout.member("m_rootLayer", m_rootLayer);
    layout.member("m_pLoginLayer", m_pLoginLayer);
    layout.member("m_pLoginName", m_pLoginName);
    layout.member("m_pLoginPWD", m_pLoginPWD);
    layout.member("m_pForgetButton", m_pForgetButton);
    layout.member("m_pRegistLayer", m_pRegistLayer);
    layout.member("m_pRegistName", m_pRegistName);
    layout.member("m_pRegistPWD", m_pRegistPWD);
    layout.member("m_pRegistPhone", m_pRegistPhone);
    layout.handler("onLogin", &QXLoginAccountDialog::onLogin);
    layout.handler("onGoRegist", &QXLoginAccountDialog::onGoRegist);
    layout.handler("onRegist", &QXLoginAccountDialog::onRegist);
    layout.handler("onReturn", &QXLoginAccountDialog::onReturn);
    layout.handler("onForget", &QXLoginAccountDialog::onForget);
    layout.handler("onQQLogin", &QXLoginAccountDialog::onQQLogin);
}

void QXLoginAccountDialog::onLoaded() {
    // Noted at loading, before onEnter moves the root off the screen. Every slide ends at this
    // point.
    m_restPosition = m_rootLayer->position();
    m_pForgetButton->setVisible(true);
    m_pForgetButton->setOpacity(0);
}

void QXLoginAccountDialog::onEnter() {
    for (const auto& [input, hint] : {std::pair{m_pRegistName, kHintRegisterName},
                                      {m_pRegistPWD, kHintRegisterPassword},
                                      {m_pRegistPhone, kHintRegisterPhone},
                                      {m_pLoginName, kHintLoginName},
                                      {m_pLoginPWD, kHintLoginPassword}}) {
        input->autoBreak = false;
        input->maxChars = kMostCharacters;
        input->SetFont(kFontSize);
        input->SetOffsetNode(this);
        input->SetPlaceHolder(Text2(hint));
        // Only the two password fields get the password display.
        input->SetPassWordShow(input == m_pRegistPWD || input == m_pLoginPWD);
    }
    // Must come before the slide: the automatic login at its end reads the fields that this fills.
    showPanel(Panel::Login);

    // Ends a slide left over from an earlier showing, which would pull against the new one.
    m_rootLayer->stopActions();
    m_rootLayer->setPosition(m_restPosition + kAboveScreen);
    m_rootLayer->run(act::sequence(
        {act::sineOut(act::moveTo(kSlideInSeconds, m_restPosition)), act::call([this] { tryAutoLogin(); })}));
}

void QXLoginAccountDialog::showPanel(Panel panel) {
    const bool login = panel == Panel::Login;
    m_pLoginLayer->setVisible(login);
    m_pRegistLayer->setVisible(!login);
    // Hiding a panel is not relied on to silence its inputs: those of the other panel are switched
    // off, so that a tap reaches only fields that can be seen.
    for (QXTextInputUI* input : {m_pLoginName, m_pLoginPWD}) input->setTouchEnabled(login);
    for (QXTextInputUI* input : {m_pRegistName, m_pRegistPWD, m_pRegistPhone}) input->setTouchEnabled(!login);

    // The login fields are filled from the stored account whenever this panel comes up, also on
    // the way back from registration, which replaces what was typed there.
    if (!login || !IsAccountStored()) return;
    m_pLoginName->setString(QXGame::Logic().enter().accountName);
    m_pLoginPWD->setString(QXGame::Logic().enter().password);
}

void QXLoginAccountDialog::tryAutoLogin() {
    if (!m_autoLogin || !IsAccountStored() || QXGame::Logic().enter().password.empty()) return;
    // This runs inside the slide's own sequence, and onLogin ignores calls while isSliding()
    // holds, so the slide is ended first.
    m_rootLayer->stopActions();
    onLogin();
}

void QXLoginAccountDialog::onLogin() {
    if (isSliding()) return;
    CountClick("userLogin");
    const std::string name = m_pLoginName->getString(), password = m_pLoginPWD->getString();
    if (AreCredentialsWellFormed(name, password)) finish(name, password, "");
}

// Registers with what stands in the login fields and does not open the registration panel.
void QXLoginAccountDialog::onGoRegist() {
    if (isSliding()) return;
    CountClick("userRegist");
    const std::string name = m_pLoginName->getString(), password = m_pLoginPWD->getString();
    // An empty name is reported as empty before the length is looked at; "abc" passes that check
    // and is reported as too short, since six are needed.
    if (!Pass({{IsAccountText(name), Text(kTextNewNameCharacters)},
               {IsAccountText(password), Text(kTextNewPasswordCharacters)},
               {!name.empty(), Text(kTextNewNameEmpty)},
               {name.size() >= kFewestCharacters, Text(kTextNewNameShort)},
               {!password.empty(), Text(kTextNewPasswordEmpty)},
               {password.size() >= kFewestCharacters, Text(kTextNewPasswordShort)}}))
        return;
    // The question shows the name as typed but the password only as stars: eight characters give
    // eight stars.
    QXYesNoDialog::Ask(Text(kTextConfirmRegistration, name, std::string(password.size(), '*')), this,
                       [this] { finish(m_pLoginName->getString(), m_pLoginPWD->getString(), kNoPhone); });
}

void QXLoginAccountDialog::onRegist() {
    if (isSliding()) return;
    const std::string name = m_pRegistName->getString(), password = m_pRegistPWD->getString();
    const std::string phone = m_pRegistPhone->getString();
    // The phone number is optional here: left empty, it is sent as kNoPhone.
    if (AreCredentialsWellFormed(name, password, phone)) finish(name, password, phone.empty() ? kNoPhone : phone);
}

void QXLoginAccountDialog::onReturn() {
    if (m_pLoginLayer->isVisible() || isSliding()) return;
    // The panels are swapped at the top of the move, 320 up and 0.3 s in, so the change is not
    // seen; the whole turn takes 0.6 s.
    m_rootLayer->run(act::sequence({act::sineOut(act::moveBy(kFlipSeconds, kAboveScreen)),
                                    act::call([this] { showPanel(Panel::Login); }),
                                    act::sineIn(act::moveTo(kFlipSeconds, m_restPosition))}));
}

void QXLoginAccountDialog::onForget() {
    CountClick("forgetPassWord");
    // Only shows a text; there is no delegate to act on the answer.
    QXYesNoDialog::ShowDialog(nullptr, 0, Text2(kTextForgotten));
}

void QXLoginAccountDialog::onQQLogin(engine::Button* sender) {
    CountClick("qqLogin");
    const int tag = sender ? sender->tag() : engine::kNoTag;
    // Without a sender, or with a tag other than 1 or 2, the login goes to the account centre with
    // the QQ marker as both name and extra. Tags 1 and 2 pick the first and second code, which go
    // to ProcessError, and OnLoginEnd is not called from here.
    if (tag < 1 || tag > std::ssize(kQQButtonCodes)) return finish(kViaQQ, "", kViaQQ);
    QXUserAccountCenter::GetSigleton().ProcessError(kQQButtonCodes[tag - 1]);
    removeFromParent();
}

void QXLoginAccountDialog::finish(const std::string& name, const std::string& password, const std::string& extra) {
    QXUserAccountCenter::GetSigleton().OnLoginEnd(name, password, extra);
    // Takes the dialog off the scene without destroying it, as ShowDialog keeps a reference for
    // the next time.
    removeFromParent();
}
