/*
 * Shows one campaign task and turns the player's choice into a call to the delegate or a request
 * to the server. showDialog hands the task id to setData, which looks up the record and fills the
 * labels. Going to the fight and quitting both end in choose, which tells the delegate and closes
 * the dialog; looking at the girl or sweeping does not go through it.
 */
#include "QXTaskGirlUI.h"

#include "CampaignTables.h"
#include "CardTables.h"
#include "NetCampaign.h"
#include "QXDialogManager.h"
#include "QXGuidTaskRewardDialog.h"
#include "QXLabelTTF.h"
#include "QXPropUseDialog.h"
#include "QXSayDialog.h"
#include "Role.h"
#include "SpriteHelpers.h"
#include "Toolkit.h"

REGISTER_CLASS(QXTaskGirlUI, "QXTaskGirlUI.ccbi");

namespace {

constexpr int kTextStrengthNeeded = 22;
constexpr uint32_t kFallbackIcon = 1;
constexpr uint8_t kOneSweep = 1;

// Falls back twice: a girl missing from the table gets the body of icon 1, and a body without a
// frame gets a named picture.
engine::Frame PictureOf(uint32_t girlId) {
    const auto* girl = QXCardTable::getInstance()->getAs<GirlCardRecord>(girlId);
    const engine::Frame body = Utility::CreateBodySpriteFrameFromId(girl ? girl->iconId : kFallbackIcon);
    return body ? body : Utility::CreateSpriteFrameFromName("a_mz01.png");
}

}  // namespace

void QXTaskGirlUI::showDialog(uint32_t taskId, engine::Node* parent, QXDialogDelegate* delegate) {
    if (auto* dialog = parent->add(LoadLayout<QXTaskGirlUI>(), ZOrder::Dialog)) dialog->setData(taskId, delegate);
}

void QXTaskGirlUI::bind(engine::Binder& layout) {
    ModalDialog::bind(layout);
    layout.member("m_title", m_title);
    layout.member("m_girlImage", m_girlImage);
    layout.member("m_desc", m_desc);
    layout.member("m_pLabelCondition", m_pLabelCondition);
    layout.member("m_pLabelDrop", m_pLabelDrop);
    layout.member("m_pLabelConditionData", m_pLabelConditionData);
    layout.member("m_pLabelDropData", m_pLabelDropData);
    layout.handler("onLookInfo", &QXTaskGirlUI::onLookInfo);
    layout.handler("onGoToFight", &QXTaskGirlUI::onGoToFight);
    layout.handler("onQuit", &QXTaskGirlUI::onQuit);
    layout.handler("onAutoFight", &QXTaskGirlUI::onAutoFight);
}

void QXTaskGirlUI::setData(uint32_t taskId, QXDialogDelegate* delegate) {
    m_taskId = taskId;
    m_delegate = delegate;
    const PropelTaskRecord* task = QXPropelTaskTable::getInstance()->getData(taskId);
    // For an unknown task the id and the delegate are already kept, so the buttons still report,
    // while the labels stay as the layout made them.
    if (!task) return;
    m_girlImage->setFrame(PictureOf(task->girlId));
    m_title->setString(task->title);
    m_desc->setText(task->description);
    m_pLabelDropData->setString(task->dropText);
    m_pLabelConditionData->setString(Text(kTextStrengthNeeded, task->fightCount));
}

void QXTaskGirlUI::onLookInfo() {
    if (const PropelTaskRecord* task = QXPropelTaskTable::getInstance()->getData(m_taskId))
        QXDialogManager::GetSingletion().ShowCardDialog(task->girlId);
}

void QXTaskGirlUI::choose(QXDialogButtonType button) {
    // The delegate is held weakly and may be gone or null, in which case the dialog just closes.
    if (m_delegate) m_delegate->onButtonClick(button);
    popOut();
}

void QXTaskGirlUI::onAutoFight() {
    AwaitReply(NetCampaign::RequestPropelClean(m_taskId, kOneSweep), this, [](int result) {
        // Too little strength opens the offer and then leaves by the next line, as does any other
        // failure.
        if (result == ResultCode::NotEnoughStrength) QXPropUseDialog::ShowDialog(EUseOrBuyType::Strength, nullptr);
        if (result != ResultCode::Success) return;
        // The answer's handler has used up the sweep item.
        QXGuidTaskRewardDialog::ShowDialog(nullptr, kTaskRewardSweep);
    });
}
