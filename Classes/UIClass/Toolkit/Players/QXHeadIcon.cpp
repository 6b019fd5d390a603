/*
 * Switches between two stacked sprites, one for the avatar and one for the photo. A player's photo
 * is looked up on disk by a name made from his id and picture counter; if it is absent, a download
 * starts and the avatar stands in. Nothing here waits for that download, so the photo appears when
 * the icon is set again.
 */
#include "QXHeadIcon.h"

#include "FileManager.h"
#include "QXCommonConfigTable.h"
#include "QXFileAnsyDownload.h"
#include "Role.h"
#include "SpriteHelpers.h"
#include "Toolkit.h"

REGISTER_CLASS(QXHeadIcon, "QXHeadIcon.ccbi");

namespace {

void Download(const std::string& name, const std::string& path) {
    static auto* downloader = new QXFileAnsyDownload;  // never destroyed: the engine goes first
    const char* prefix = QXCommonConfigTable::getInstance()->getSValue(Setting::HeadPictureUrlPrefix);
    // With no prefix configured nothing is fetched, and the avatar stays.
    if (prefix) downloader->DownloadFile(prefix + name, path);
}

bool Exists(const std::string& path) {
    return Utility::FileManager::GetSigleton().isFileExist(path);
}

}  // namespace

void QXHeadIcon::bind(engine::Binder& layout) {
    layout.member("m_pDefaultIcon", m_pDefaultIcon);
    layout.member("m_pSelfIcon", m_pSelfIcon);
}

void QXHeadIcon::SetIcon(const opponent_brief_info& player) {
    const auto counter = static_cast<uint8_t>(player.picture_counter);
    if (const std::string name = Role::GetCutPicNameByRoleID(player.role_id, counter); !name.empty()) {
        const std::string path = Role::GetCutPicPath() + name;
        if (Exists(path)) return showPhoto(path);
        Download(name, path);
    }
    // Reached when the player has no photo name or the file is not there yet. If the avatar has no
    // name either, the default sprite keeps its present picture.
    showDefault(true);
    if (const std::string head = Role::getPlayerShowHead(player.user_type); !head.empty()) SetDefaultIcon(head);
}

void QXHeadIcon::SetDefaultIcon(const std::string& picture) {
    showDefault(true);
    if (const engine::Frame frame = Utility::CreateSpriteFrameFromName(picture)) m_pDefaultIcon->setFrame(frame);
}

void QXHeadIcon::SetSelfIcon(const std::string& path) {
    if (!Exists(path)) return;
    // Must come before the frame is looked up, or the cached old photo could be shown.
    engine::pictures().forget(path);  // a newly cropped photo has the name of the last one
    showPhoto(path);
}

engine::Sprite* QXHeadIcon::getShowingIcon() const {
    // Setting an icon leaves one of the two visible; null means that both are hidden.
    if (m_pSelfIcon->isVisible()) return m_pSelfIcon;
    return m_pDefaultIcon->isVisible() ? m_pDefaultIcon : nullptr;
}

void QXHeadIcon::showPhoto(const std::string& path) {
    showDefault(false);
    m_pSelfIcon->setFrame(Utility::CreateSpriteFrameFromName(path));
}

void QXHeadIcon::showDefault(bool shown) {
    m_pDefaultIcon->setVisible(shown);
    m_pSelfIcon->setVisible(!shown);
}
