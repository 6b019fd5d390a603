/*
 * Shows the settings and carries a new head picture from cropping to the server. The cropping
 * reports through a flag in QXUserShare, which a timer polls once a second; the picture is then
 * shown, and closing the dialog asks whether to upload it. A yes sends the file over HTTP, and
 * after that succeeds a second request tells the game server the new picture counter. The role's
 * record changes only when that request succeeds too, so a failure at either step leaves the old
 * picture in force.
 */
#include "QXSystemSettingDialog.h"

#include <utility>

#include "Encoding.h"
#include "FileManager.h"
#include "GameInfoCenter.h"
#include "KXFileSystem.h"
#include "MusicPlayer.h"
#include "NetWorker.h"
#include "PictureCounter.h"
#include "QXCommonConfigTable.h"
#include "QXGuidIndex.h"
#include "QXHeadIcon.h"
#include "QXUserAccountCenter.h"
#include "QXUserShare.h"
#include "Role.h"
#include "Settings.h"
#include "Toolkit.h"
#include "engine/Http.h"

REGISTER_CLASS(QXSystemSettingDialog, "QXSystemSetting.ccbi");

using QXGame::MusicPlayer;

namespace {

constexpr int kSettingsZ = 3000;
// Tags that come back in OnWaitingEnd and onYesNoChoose, where they tell which request or question
// has ended.
constexpr int kWaitShowPicture = 403;
constexpr int kAskUpload = 401;
constexpr float kCropPollSeconds = 1;
constexpr size_t kKilobyte = 1024;

constexpr int kTextAskUpload = 38;
constexpr int kTextUploadFailed = 39;
constexpr int kTextUploaded = 40;
constexpr int kTextNeedsVip = 41;
constexpr int kTextPictureUnreadable = 42;

/// Failures too are told in green here.
void Tell(const std::string& text) {
    QXErrorPopUI::showPop(text, EPopMsgType::Success);
}

/// Empty if there is none.
std::string CroppedPicture() {
    return KXFoundation::FileSystem::LoadFile(Role::GetCutPicTempName()).value_or("");
}

// Computes the counter without storing it. The uploaded file's name, the request to the game
// server and the final record all take it from here, so they agree as long as the record is
// changed last.
uint8_t NextPictureCounter() {
    return PictureCounterAfter(Role::getInstance()->record().picture_counter);
}

/// No value has a character that JSON would escape. The server expects the file's name under "roleId".
std::string UploadBody(const std::string& fileName, const std::string& picture) {
    // The "ext" field carries no file extension but the MD5, in hex, of the file name followed by
    // the salt.
    return R"({"data":")" + Utility::Base64Encode(picture) + R"(","roleId":")" + fileName + R"(","ext":")" +
           Utility::Md5Hex(fileName + Settings::kUploadSalt) + R"("})";
}

}  // namespace

void QXSystemSettingDialog::ShowDialog(bool cropAtOpening) {
    const auto dialog = LoadLayout<QXSystemSettingDialog>();
    if (!dialog) return;
    // Has to be set before the dialog joins the scene, because onEnter reads it.
    dialog->m_cropAtOpening = cropAtOpening;
    AddToScene(dialog, kSettingsZ);
}

void QXSystemSettingDialog::bind(engine::Binder& layout) {
    ModalDialog::bind(layout);
    layout.member("m_pName", m_pName);
    layout.member("m_pEffectOff", m_pEffectOff);
    layout.member("m_pEffectOn", m_pEffectOn);
    layout.member("m_pMusicOff", m_pMusicOff);
    layout.member("m_pMusicOn", m_pMusicOn);
    layout.member("m_pSetSelfIconButton", m_pSetSelfIconButton);
    layout.member("m_pUserCenterButton", m_pUserCenterButton);
    layout.member("m_pHeadIcon", m_pHeadIcon);
    layout.handler("onSetEffect", &QXSystemSettingDialog::onSetEffect);
    layout.handler("onSetMusic", &QXSystemSettingDialog::onSetMusic);
    layout.handler("onAcount", &QXSystemSettingDialog::onAcount);
    layout.handler("onLogout", &QXSystemSettingDialog::onLogout);
    layout.handler("onClose", &QXSystemSettingDialog::onClose);
    layout.handler("onSetSelfIcon", &QXSystemSettingDialog::onSetSelfIcon);
}

void QXSystemSettingDialog::onLoaded() {
    // Fully transparent but visible: the button draws nothing and still stays in place for taps.
    m_pSetSelfIconButton->setOpacity(0);
    m_pSetSelfIconButton->setVisible(true);
}

void QXSystemSettingDialog::onEnter() {
    QXGuidIndex::HideGuid2(true);
    ModalDialog::onEnter();
    every("crop", kCropPollSeconds, [this](float) { IsPicCutOK(); });
    // The exchange clears the wish, so that entering again does not start another crop.
    if (std::exchange(m_cropAtOpening, false)) onSetSelfIcon();
    InitUI();
}

void QXSystemSettingDialog::onExit() {
    cancel("crop");
    QXGuidIndex::HideGuid2(false);
}

void QXSystemSettingDialog::InitUI() {
    m_pName->setText(QXUserAccountCenter::GetSigleton().GetName());
    const MusicPlayer& player = MusicPlayer::GetSigleton();
    m_pEffectOn->setVisible(player.IsEffectOn());
    m_pEffectOff->setVisible(!player.IsEffectOn());
    m_pMusicOn->setVisible(player.IsMusicOn());
    m_pMusicOff->setVisible(!player.IsMusicOn());
    // A switch must not take away the picture that is about to be uploaded.
    if (!m_pictureChanged) m_pHeadIcon->SetIcon(Role::getInstance()->GetOpponentBriefInfo());
}

// The music player holds the setting; InitUI reads it back, so the buttons show what is really in
// force.
void QXSystemSettingDialog::onSetEffect() {
    MusicPlayer::GetSigleton().EnablePlayEffect(!MusicPlayer::GetSigleton().IsEffectOn());
    InitUI();
    QXGame::Center().SaveDocumentConfigData();
}

void QXSystemSettingDialog::onSetMusic() {
    MusicPlayer::GetSigleton().EnablePlayBackGround(!MusicPlayer::GetSigleton().IsMusicOn());
    InitUI();
    QXGame::Center().SaveDocumentConfigData();
}

void QXSystemSettingDialog::onAcount() {
    QXUserAccountCenter::GetSigleton().ShowAccountCenter();
}

void QXSystemSettingDialog::onLogout() {
    // The dialog may be released by this, so the steps after it use none of its members.
    removeFromParent();
    QXGame::ProcessError(Utility::ELoginErrorType::Relogin);
    QXGame::Screens().popToRootScene();
    QXGame::Screens().pushScene(QXGame::SceneKind::Login);
}

void QXSystemSettingDialog::onSetSelfIcon() {
    if (!Role::getInstance()->IsCanCutPic())
        return Tell(Text(kTextNeedsVip, QXCommonConfigTable::getInstance()->getDValue(Setting::AvatarUploadVipLevel)));
    // A flag left from an earlier crop would make the next poll take the old file for the result
    // of this one.
    QXUserShare::GetSigleton().SetPicCutOK(false);
    QXUserShare::GetSigleton().StartPicCut(Role::GetCutPicTempName());
}

void QXSystemSettingDialog::IsPicCutOK() {
    if (!QXUserShare::GetSigleton().IsPicCutOK()) return;
    // Cleared at once, so that one crop is handled by one poll only.
    QXUserShare::GetSigleton().SetPicCutOK(false);

    const std::string cropped = Role::GetCutPicTempName();
    // The flag can be set without a file being there; the shown picture then stays and nothing is
    // offered for upload.
    if (!Utility::FileManager::GetSigleton().isFileExist(cropped)) return;
    m_pictureChanged = true;
    m_pHeadIcon->SetSelfIcon(cropped);
    // Crops share one temporary file name. Dropping the cached picture now makes the next crop
    // load from the file instead of showing this one again.
    engine::pictures().forget(cropped);
}

void QXSystemSettingDialog::onClose() {
    // The exchange makes the question come once for each crop. If the upload then fails, the
    // dialog stays open, and the next press on close removes it without asking.
    if (!std::exchange(m_pictureChanged, false)) return removeFromParent();
    // Whole kilobytes, rounded down: 51300 bytes are shown as 50, and a file under 1024 bytes as
    // 0.
    QXYesNoDialog::ShowDialog(this, kAskUpload, Text(kTextAskUpload, CroppedPicture().size() / kKilobyte));
}

void QXSystemSettingDialog::onYesNoChoose(bool yes, int tag) {
    if (tag != kAskUpload) return;
    // A no drops the new picture: nothing is sent and the role keeps its counter.
    yes ? SendRequestHttp() : removeFromParent();
}

void QXSystemSettingDialog::SendRequestHttp() {
    const std::string picture = CroppedPicture();
    // Also covers a file that has disappeared since the crop, for which CroppedPicture gives an
    // empty string.
    if (picture.empty()) return Tell(Text(kTextPictureUnreadable));
    const char* url = QXCommonConfigTable::getInstance()->getSValue(Setting::AvatarUploadUrl);
    if (!url) return Tell(Text(kTextUploadFailed));

    engine::HttpRequest request;
    request.url = url;
    request.body =
        UploadBody(Role::GetCutPicNameByRoleID(Role::getInstance()->GetRoleID(), NextPictureCounter()), picture);
    request.tag = "PicCut";
    // The reply can come after the dialog has gone; whileAlive then keeps the callback from
    // running on it.
    request.onDone = engine::whileAlive(this, [this](const auto& response) { _HttpCallFun(response); });
    engine::http().send(std::move(request));
    QXWaitingDialog::ShowDialog(true);
}

void QXSystemSettingDialog::_HttpCallFun(const engine::HttpResponse& response) {
    QXWaitingDialog::ShowDialog(false);
    if (!response.succeeded) return Tell(Text(kTextUploadFailed));
    // The record still holds the old counter here, so this is the same number that went into the
    // file name.
    AwaitReply(NetWorker::RequestSetShowAvatar(NextPictureCounter()), this, kWaitShowPicture);
}

void QXSystemSettingDialog::OnWaitingEnd(int waitId) {
    // On a failed request the dialog stays open and the record keeps its old counter.
    if (!ENGINE_CHECK(waitId == kWaitShowPicture) || QXWaitingDialog::Result() != 0) return;

    Role* role = Role::getInstance();
    role->record().picture_counter = NextPictureCounter();
    ++role->data().changeCounter;
    // The player's own picture then need not be downloaded.
    Utility::FileManager::GetSigleton().CopyFile(Role::GetCutPicTempName(), role->GetCutPicFullName());
    // A picture cached under this name would be the one from before the copy.
    engine::pictures().forget(role->GetCutPicFullName());
    removeFromParent();
    Tell(Text(kTextUploaded));
}
