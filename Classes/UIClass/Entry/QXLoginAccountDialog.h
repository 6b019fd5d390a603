// Login and registration by name and password, for accounts that the game's own login server keeps. Every path ends
// in the account centre, which tells the login screen.
#pragma once

#include <initializer_list>
#include <string>

#include "engine/Button.h"

class QXTextInputUI;

class QXLoginAccountDialog : public engine::Layer {
public:
    /// There is one dialog for the whole process, so only the first call's `fileName` counts.
    static void ShowDialog(bool autoLogin, const std::string& fileName = {});

    /// No button leads there: registration is done from the login fields.
    void showRegisterPanel() { showPanel(Panel::Register); }

    void bind(engine::Binder& layout) override;
    void onLoaded() override;

private:
    enum class Panel { Login, Register };

    void onEnter() override;
    void showPanel(Panel panel);
    void tryAutoLogin();
    bool isSliding() const { return m_rootLayer->actionCount() > 0; }

    void onLogin();
    void onGoRegist();
    void onRegist();
    void onReturn();
    void onForget();
    void onQQLogin(engine::Button* sender);
    void finish(const std::string& name, const std::string& password, const std::string& extra);

    engine::Node* m_rootLayer = nullptr;
    engine::Node* m_pLoginLayer = nullptr;
    QXTextInputUI* m_pLoginName = nullptr;
    QXTextInputUI* m_pLoginPWD = nullptr;
    engine::Button* m_pForgetButton = nullptr;
    engine::Node* m_pRegistLayer = nullptr;
    QXTextInputUI* m_pRegistName = nullptr;
    QXTextInputUI* m_pRegistPWD = nullptr;
    QXTextInputUI* m_pRegistPhone = nullptr;

    bool m_autoLogin = false;
    engine::Point m_restPosition;
};
