/*
 * Shows the loser with the head of his avatar and rocks the flag in his hand. SetData() picks the
 * head, ShowEffect() starts or ends the waving.
 */
#include "QXFightFailBoy.h"

#include "FightHabits.h"
#include "ModelTables.h"
#include "SFightInfo.h"
#include "SpriteHelpers.h"
#include "Toolkit.h"

REGISTER_CLASS(QXFightFailBoy, "QXFightFailBoy.ccbi", "QXFightFailBoyRight.ccbi");

namespace {

constexpr float kWaveSeconds = 0.1f;
constexpr float kWaveDegrees = 5;
// Stands for endless waving, which Reset() cuts short.
constexpr unsigned kWaves = 10000;

}  // namespace

engine::Ref<QXFightFailBoy> QXFightFailBoy::CreateModel(bool left) {
    return onSide(LoadLayout<QXFightFailBoy>(left ? "QXFightFailBoy.ccbi" : "QXFightFailBoyRight.ccbi"), left);
}

void QXFightFailBoy::bind(engine::Binder& layout) {
    layout.member("m_pModelLayer", m_pModelLayer);
    layout.member("m_pTrickLayer", m_pTrickLayer);
    m_face.bind(layout);
    layout.member("m_pShadeHandle", m_pShadeHandle);
    layout.member("m_pHead", m_pHead);
}

void QXFightFailBoy::SetData(const QXGame::SFightRoleInfo& side) {
    if (side.avatarModelId == m_modelId) return;
    m_modelId = side.avatarModelId;

    const ModelRecord* model = QXModelTable::getInstance()->getData(m_modelId);
    // Model 0 means no avatar and is allowed to have no record. Another id without one is an
    // error.
    ENGINE_CHECK(model || m_modelId == 0);
    m_pHead->setVisible(model && !model->headPicture.empty());
    // Past this line the head is visible, which implies that model is not null.
    if (!m_pHead->isVisible()) return;
    m_pHead->setFrame(Utility::CreateSpriteFrameFromName(model->headPicture));
    Utility::setColorByGlam(m_pHead, side.glamour);
}

void QXFightFailBoy::Reset() {
    m_face._stopEyes();
    m_pShadeHandle->stopActions();
    setVisible(false);
}

void QXFightFailBoy::ShowEffect(bool show) {
    // Resetting first, even to show him, keeps a second call from adding another rocking action to
    // the one still running.
    Reset();
    setVisible(show);
    if (show) m_pShadeHandle->run(fight::Rock(kWaveSeconds, kWaveDegrees, kWaves));
}
