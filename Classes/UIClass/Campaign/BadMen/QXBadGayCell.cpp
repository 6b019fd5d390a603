/*
 * Shows one bad man of the ladder as a list row. Filling it goes from his own record to his
 * monster's appearance and on to the model with the head picture, then opens either the info layer
 * or the lock layer. Whether he is locked is worked out from the player's progress at each call
 * and not stored, so a row has to be filled again once that progress moves.
 */
#include "QXBadGayCell.h"

#include "BeatBadManData.h"
#include "CampaignRecords.h"
#include "FightTables.h"
#include "GameLogicInfo.h"
#include "ModelTables.h"
#include "OwnRole.h"
#include "QXLabelTTF.h"
#include "QXSorceStar.h"
#include "SpriteHelpers.h"
#include "Toolkit.h"

REGISTER_CLASS(QXBadGayCell, "QXBadGayCell.ccbi");

namespace {

constexpr int kTextEnergy = 316;
constexpr int kTextCoins = 317;
constexpr int kTextBeatFirst = 439;
constexpr uint8_t kBlinkFaintest = 128;

const RogueRecord* BadMan(uint32_t id) {
    return QXRogueTable::getInstance()->getData(static_cast<uint16_t>(id));
}

}  // namespace

engine::Ref<QXBadGayCell> QXBadGayCell::CreateCard(uint32_t badManId) {
    auto cell = LoadLayout<QXBadGayCell>();
    // Id 0 gives a loaded row that is not filled.
    if (cell && badManId != 0) cell->setInfo(badManId);
    return cell;
}

void QXBadGayCell::bind(engine::Binder& layout) {
    layout.member("m_pBackItem", m_pBackItem);
    layout.member("m_pCardLayer", m_pCardLayer);
    layout.member("m_pSelectImage", m_pSelectImage);
    layout.member("m_pName", m_pName);
    layout.member("m_pHeadIcon", m_pHeadIcon);
    layout.member("m_pEnergy", m_pEnergy);
    layout.member("m_pReward", m_pReward);
    layout.member("m_pDrop", m_pDrop);
    layout.member("m_pInfoLayer", m_pInfoLayer);
    layout.member("m_pLockLayer", m_pLockLayer);
    layout.member("m_pOpenTip", m_pOpenTip);
    layout.member("m_pFirstWinReward", m_pFirstWinReward);
    layout.member("m_pScoreStar", m_pScoreStar);
}

void QXBadGayCell::onLoaded() {
    // The row answers through the list's click alone.
    m_pBackItem->setEnabled(false);
    m_pSelectImage->setVisible(false);
}

bool QXBadGayCell::isLocked() const {
    // Progress is the id of the bad man to beat next: at progress 5, number 5 is open and number 6
    // is locked.
    return m_id > Player().record().bad_man_progress;
}

void QXBadGayCell::setInfo(uint32_t badManId) {
    m_id = badManId;
    const RogueRecord* badMan = BadMan(badManId);
    const NPCShowRecord* show = badMan ? QXMonsterShowTable::getInstance()->getData(badMan->monsterId) : nullptr;
    const ModelRecord* model = show ? QXModelTable::getInstance()->getData(show->modelId) : nullptr;
    // A gap anywhere in the chain of three records hides the whole card. An error is logged only
    // if the bad man himself exists.
    m_pCardLayer->setVisible(model != nullptr);
    if (!model) {
        if (badMan) engine::logError("QXBadGayCell: bad man %u has no model", badManId);
        return;
    }
    m_pName->setString(badMan->name);
    m_pHeadIcon->setFrame(Utility::CreateSpriteFrameFromName(model->headPicture));

    const bool locked = isLocked();
    m_pInfoLayer->setVisible(!locked);
    m_pLockLayer->setVisible(locked);
    if (locked) {
        // The tip for number 6 names number 5, so ids are expected to run without gaps. If there
        // is no record before him, the tip is hidden.
        const RogueRecord* before = BadMan(badManId - 1);
        m_pOpenTip->setVisible(before != nullptr);
        if (before) m_pOpenTip->setString(Text2(kTextBeatFirst, before->name));
        return;
    }
    const MonsterRecord* monster = QXMonsterTable::getInstance()->getData(badMan->monsterId);
    m_pEnergy->setString(Text2(kTextEnergy, badMan->energyCost));
    m_pReward->setString(Text2(kTextCoins, monster ? monster->win.coins : 0));
    m_pDrop->setString(badMan->description);
    const QXGame::BeatBadManData& ladder = QXGame::Logic().badMan();
    // The index is checked first because the ladder may have been emptied or shortened since the
    // choice was made.
    const bool lastFought =
        ladder.chosenBadMan < ladder.badMen.size() && ladder.badMen[ladder.chosenBadMan] == badManId;
    m_pScoreStar->SetStar(kBadManVictory, static_cast<int>(badManId), lastFought);
}

void QXBadGayCell::SetSelected(bool selected) {
    m_selected = selected;
    m_pSelectImage->stopActions();
    // A stopped glow leaves the picture at whatever opacity it had reached, so it is set back to
    // full before it is shown again.
    m_pSelectImage->setOpacity(255);
    m_pSelectImage->setVisible(selected && !isLocked());
    if (selected && !isLocked()) Glow(m_pSelectImage, kBlinkFaintest);
}

void QXBadGayCell::OnPressIn() {
    m_pBackItem->setColor(kPressedTint);
}

void QXBadGayCell::OnPressUp() {
    m_pBackItem->setColor(engine::kWhite);
}
