// The pictures of avatars and cards, and the files of the players' own head pictures.

#include "CardTables.h"
#include "FileManager.h"
#include "Format.h"
#include "ModelTables.h"
#include "QXCommonConfigTable.h"
#include "Role.h"
#include "RoleTables.h"

namespace {

// Goes from avatar to model in two lookups; null if either row is missing.
const ModelRecord* modelOfAvatar(uint32_t avatarId) {
    const RoleAvatarRecord* avatar = QXRoleAvatarTable::getInstance()->getData(avatarId);
    return avatar ? QXModelTable::getInstance()->getData(avatar->modelId) : nullptr;
}

// Role 12 with counter 3 gives "12-3.png", so a changed counter leads to a different file. The ids
// are printed as signed numbers, so one above 2147483647 gets a minus sign.
std::string cutPicName(uint32_t roleId, uint32_t pictureCounter) {
    return Utility::Format("%d-%d.png", static_cast<int32_t>(roleId), static_cast<int32_t>(pictureCounter));
}

}  // namespace

// The model id is written in either case, 0 on failure, but body and head keep their old contents
// when false is returned.
bool Role::getPlayerShowImage(uint32_t avatarId, uint32_t& modelId, std::string& body, std::string& head) {
    const ModelRecord* model = modelOfAvatar(avatarId);
    modelId = model ? model->id : 0;
    if (!model) return false;
    body = model->bodyPicture;
    head = model->headPicture;
    return true;
}

std::string Role::getPlayerShowHead(uint32_t avatarId) {
    const ModelRecord* model = modelOfAvatar(avatarId);
    return model ? model->headPicture : std::string();
}

// The card's icon leads to the model; 0 means that the card or its model was not found.
uint32_t Role::getCardModel(uint32_t templateId) {
    const CardRecord* card = QXCardTable::getInstance()->getData(templateId);
    const ModelRecord* model = card ? QXModelIconTable::getInstance()->getModelRecord(card->iconId) : nullptr;
    return model ? model->id : 0;
}

bool Role::IsCanCutPic() const {
    return getVipLevel() >= QXCommonConfigTable::getInstance()->getDValue(Setting::AvatarUploadVipLevel);
}

std::string Role::GetCutPicPath() {
    return Utility::FileManager::GetSigleton().GetDownloadResPath() + "/CutPic/";
}

// The parent directory must exist before CutPic can be made in it, and a failure there stops the
// second step.
bool Role::CreateCutPicPath() {
    const Utility::FileManager& files = Utility::FileManager::GetSigleton();
    return files.CreateDirectory(files.GetDownloadResPath()) && files.CreateDirectory(GetCutPicPath());
}

// A zero role or counter gives an empty name, meaning no picture. GetCutPicFileName makes no such
// check and formats a name even for counter 0.
std::string Role::GetCutPicNameByRoleID(uint32_t roleId, uint32_t pictureCounter) {
    return roleId != 0 && pictureCounter != 0 ? cutPicName(roleId, pictureCounter) : std::string();
}

std::string Role::GetCutPicFileName() const {
    return cutPicName(GetRoleID(), record().picture_counter);
}
