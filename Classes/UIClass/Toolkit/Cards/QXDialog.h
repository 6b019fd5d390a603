// The base of the dialogs that show one card: a dimmed ground and a row of buttons that depends on who opened it.
#pragma once

#include "engine/Button.h"

class QXNoTouchLayer;

enum class QXDialogButtonType { Close, Left, Middle, Right };

enum class ECardDialogType {
    CloseOnly,
    EnhanceReplace,
    EnhanceUnloadReplace,
    Receive,
    SellReceive,
};

class QXDialogDelegate {
public:
    virtual ~QXDialogDelegate() = default;
    /// The dialog closes afterwards.
    virtual void onButtonClick(QXDialogButtonType button) = 0;
};

class QXDialog : public engine::Layer {
public:
    /// Pops up in the running scene, unless it is there already.
    virtual void ShowDialog();
    virtual void SetDialogType(ECardDialogType type);
    virtual void SetButtonVisible(QXDialogButtonType button, bool visible);
    virtual void SetButtonImage(QXDialogButtonType button, const char* frameName);
    void SetDelegate(QXDialogDelegate* delegate) { m_delegate = delegate; }

    /// An override calls this one too.
    void bind(engine::Binder& layout) override;

protected:
    /// Tells the delegate, and closes.
    void choose(QXDialogButtonType button);

    QXNoTouchLayer* m_noTouchLayer = nullptr;
    engine::Button* m_pCloseButton = nullptr;
    engine::Button* m_pLeftButton = nullptr;
    engine::Button* m_pMidButton = nullptr;
    engine::Button* m_pRightButton = nullptr;
    engine::Weak<QXDialogDelegate> m_delegate;

private:
    engine::Button* buttonOf(QXDialogButtonType button) const;
};
