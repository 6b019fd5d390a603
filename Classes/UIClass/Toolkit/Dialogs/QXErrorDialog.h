// Tells why the connection or the login has failed. Its only button leads back to the login screen.
#pragma once

#include "GameStage.h"
#include "ModalDialog.h"
#include "engine/Button.h"
#include "engine/Label.h"

class QXErrorDialog : public ModalDialog {
public:
    static void ShowDialog(Utility::ELoginErrorType type);

    void bind(engine::Binder& layout) override;
    void onLoaded() override;

private:
    void onEnter() override;
    void onYes();

    engine::Label* m_pTitle = nullptr;
    engine::Label* m_pTipWord = nullptr;
    engine::Label* m_pQQ = nullptr;
    engine::Label* m_pEmail = nullptr;
    engine::Button* m_pYesButton = nullptr;
    Utility::ELoginErrorType m_type = Utility::ELoginErrorType::Unknown;
};
