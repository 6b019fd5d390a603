/*
 * Loads the dialog, fills in its text and adds it to the running scene at the level of the confirm
 * dialogs. Entering the stage starts one long sequence on the root layer while the blocker dims,
 * and the sequence ends by shaking the pictures under that layer.
 */
#include "QXTipDialog.h"

#include "Toolkit.h"

REGISTER_CLASS(QXTipDialog, "QXTipDialog.ccbi");

namespace {

void ShakePictures(engine::Node& node) {
    constexpr float kSeconds = 4, kRange = 15;
    constexpr int kColumns = 15, kRows = 10;
    // Only sprites shake, but the walk goes through every node; a sprite inside another one moves
    // with both.
    if (dynamic_cast<engine::Sprite*>(&node)) node.run(act::shake(kSeconds, kColumns, kRows, kRange));
    for (const auto& child : node.children()) ShakePictures(*child);
}

}  // namespace

void QXTipDialog::ShowTipDialog(std::string_view text) {
    const auto dialog = LoadLayout<QXTipDialog>();
    if (!dialog) return;
    // An empty text leaves the caption as the layout has it.
    if (!text.empty()) dialog->m_pTitle->setText(text);
    AddToScene(dialog, ZOrder::Confirm);
}

void QXTipDialog::bind(engine::Binder& layout) {
    layout.member("m_pTitle", m_pTitle);
    layout.member("m_pTipImage", m_pTipImage);
    layout.member("m_pNoTouchLayer", m_pNoTouchLayer);
    layout.member("m_pRootLayer", m_pRootLayer);
    layout.member("m_pOkButton", m_pOkButton);
    layout.handler("onYes", &QXTipDialog::onYes);
}

void QXTipDialog::SetTipGirlByID(uint32_t cardId) {
    m_pTipImage->setFrame(TipGirlPicture(cardId));
}

void QXTipDialog::onEnter() {
    constexpr float kRestSeconds = 5, kDriftSeconds = 3, kDriftScale = 0.5f;
    constexpr engine::Point kDriftEnd{240, 320}, kOrnamentPlace{240, 160};

    // After 5 seconds at rest the layer drops to half size at once and is placed anew, then drifts
    // for 3 seconds, so the shaking starts about 8 seconds after the entrance.
    m_pRootLayer->run(
        act::sequence({act::delay(kRestSeconds), act::scaleTo(0, kDriftScale), act::place({}),
                       act::moveTo(kDriftSeconds, kDriftEnd), act::call([this] { ShakePictures(*m_pRootLayer); })}));
    // As a child of the root layer it shrinks and drifts with that, and it is there in time for
    // the shake.
    m_pRootLayer->add(engine::make<engine::Sprite>("a_hz001.png"))->setPosition(kOrnamentPlace);
    // The shade is at its darkest just as the rest ends and the layer shrinks.
    Dim(m_pNoTouchLayer, kRestSeconds);
}

void QXTipDialog::RotateFunc() {
    constexpr float kSeconds = 3, kPeriod = 0.8f;
    // Springs from the scale that the layer has at the time, such as the half size that the
    // entrance leaves.
    m_pRootLayer->run(act::elasticOut(act::scaleTo(kSeconds, 1), kPeriod));
}
