/*
 * Shows a card dialog with a close button and a row of up to three choices. SetDialogType picks
 * which of the row's buttons show and with what pictures, from a table by type. Every button ends
 * in choose(), which tells the delegate and then takes the dialog away, so one showing brings at
 * most one answer per tap and the owner can show the same object again.
 */
#include "QXDialog.h"

#include "SpriteHelpers.h"
#include "Toolkit.h"

namespace {

constexpr const char* kEnhance = "CardUI.plist:cardQiangHua.png";
constexpr const char* kUnload = "CardUI.plist:cardXieZai.png";
constexpr const char* kReplace = "CardUI.plist:cardTiHuan.png";
constexpr const char* kReceive = "Connection2.plist:acLingQu.png";
constexpr const char* kSell = "GetEquip.plist:geChuShou.png";

// The columns of kRowPictures follow this order, so a change here has to be made there too.
constexpr std::array kRow = {QXDialogButtonType::Left, QXDialogButtonType::Middle, QXDialogButtonType::Right};
/// By ECardDialogType. Null hides the button.
constexpr const char* kRowPictures[][kRow.size()] = {
    {nullptr, nullptr, nullptr},   {kEnhance, nullptr, kReplace}, {kEnhance, kUnload, kReplace},
    {kReceive, nullptr, kReceive}, {kSell, nullptr, kReceive},
};

}  // namespace

void QXDialog::bind(engine::Binder& layout) {
    layout.member("m_noTouchLayer", m_noTouchLayer);
    layout.member("m_pCloseButton", m_pCloseButton);
    layout.member("m_pLeftButton", m_pLeftButton);
    layout.member("m_pMidButton", m_pMidButton);
    layout.member("m_pRightButton", m_pRightButton);
    layout.handler("onButtonCloseClick", [this](engine::Button*) { choose(QXDialogButtonType::Close); });
    layout.handler("onButtonLeftClick", [this](engine::Button*) { choose(QXDialogButtonType::Left); });
    layout.handler("onButtonMidClick", [this](engine::Button*) { choose(QXDialogButtonType::Middle); });
    layout.handler("onButtonRightClick", [this](engine::Button*) { choose(QXDialogButtonType::Right); });
}

void QXDialog::ShowDialog() {
    constexpr float kPeriod = 0.8f;
    // A call while it is on stage does nothing: it is neither added twice nor sprung up again.
    if (isOnStage()) return;
    removeFromParent();  // which may be a covered scene
    AddToScene(engine::share(this), ZOrder::Dialog);
    SpringUp(this, m_noTouchLayer, kPeriod);
    Dim(m_noTouchLayer);
}

void QXDialog::SetDialogType(ECardDialogType type) {
    // The type is the row index, so a value past the table is refused and the buttons stay as they
    // were.
    if (!ENGINE_CHECK(size_t(type) < std::size(kRowPictures))) return;
    for (size_t i = 0; i < kRow.size(); ++i) {
        const char* picture = kRowPictures[size_t(type)][i];
        // Row 1, for example, shows the left button with kEnhance, hides the middle one and shows
        // the right one with kReplace. A hidden button keeps its old picture.
        SetButtonVisible(kRow[i], picture != nullptr);
        if (picture) SetButtonImage(kRow[i], picture);
    }
}

void QXDialog::SetButtonVisible(QXDialogButtonType button, bool visible) {
    if (engine::Button* item = buttonOf(button)) item->setVisible(visible);
}

void QXDialog::SetButtonImage(QXDialogButtonType button, const char* frameName) {
    using State = engine::Button::State;
    engine::Button* item = buttonOf(button);
    if (!item) return;
    // Only the normal picture differs from button to button; the pressed and disabled ones are the
    // same for all.
    item->setStateFrame(State::Normal, Utility::CreateSpriteFrameFromName(frameName));
    item->setStateFrame(State::Pressed, Utility::CreateSpriteFrameFromName("blackimage.png"));
    item->setStateFrame(State::Disabled, Utility::CreateSpriteFrameFromName("grayimage.png"));
}

void QXDialog::choose(QXDialogButtonType button) {
    // The delegate hears of the close button as well, and before the dialog leaves its parent.
    if (m_delegate) m_delegate->onButtonClick(button);
    removeFromParent();
}

engine::Button* QXDialog::buttonOf(QXDialogButtonType button) const {
    // The value of the button type is the index, so this order has to match the enum's. A value
    // out of range gives null, which both callers test for.
    const std::array buttons = {m_pCloseButton, m_pLeftButton, m_pMidButton, m_pRightButton};
    return ENGINE_CHECK(size_t(button) < buttons.size()) ? buttons[size_t(button)] : nullptr;
}
