/*
 * Opens a dialog on one bad man and fills it by two lookups: his id finds his record, and the
 * girlId in it finds the girl whose body is shown.
 */
#include "QXBeatManInfo.h"

#include "CardTables.h"
#include "FightTables.h"
#include "QXSayDialog.h"
#include "SpriteHelpers.h"
#include "Toolkit.h"

REGISTER_CLASS(QXBeatManInfo, "QXBeatManInfo.ccbi");

namespace {

constexpr const char* kNoPicture = "a_mz01.png";

}  // namespace

void QXBeatManInfo::showDialog(uint32_t badManId) {
    if (auto* info = AddToScene(LoadLayout<QXBeatManInfo>())) info->setData(badManId);
}

void QXBeatManInfo::bind(engine::Binder& layout) {
    ModalDialog::bind(layout);
    layout.member("m_title", m_title);
    layout.member("m_desc", m_desc);
    layout.member("m_girlImage", m_girlImage);
    layout.handler("onQuit", &QXBeatManInfo::popOut);
}

void QXBeatManInfo::setData(uint32_t badManId) {
    const RogueRecord* badMan = QXRogueTable::getInstance()->getData(static_cast<uint16_t>(badManId));
    // For an unknown id the dialog still opens, with nothing filled in.
    if (!badMan) return;
    const auto* girl = QXCardTable::getInstance()->getAs<GirlCardRecord>(badMan->girlId);
    engine::Frame body = girl ? Utility::CreateBodySpriteFrameFromId(girl->iconId) : engine::Frame();
    // A missing girl record and a body frame that comes back empty both end here, with the same
    // fallback picture.
    m_girlImage->setFrame(body ? body : Utility::CreateSpriteFrameFromName(kNoPicture));
    m_title->setText(badMan->name);
    m_desc->setText(badMan->speech);
}
