// The login screen: signs in with the account kit, has the login server list the game servers, lets the player
// choose one, and pops itself so that the splash shows the progress of the game entry.
#pragma once

#include "QXUserAccountCenter.h"
#include "QXWaitingDialog.h"
#include "engine/Button.h"
#include "engine/Label.h"

class QXServerSelectCell;
class QXTableView;

namespace engine {
struct HttpResponse;
}

class QXGameLogin : public engine::Layer, public UserAccountCenterDelegate, public QXWaitingDialogDelegate {
public:
    static constexpr int kWaitLoginChain = 815;

    static engine::Ref<engine::Scene> scene();

    void OnLoginEnd(const std::string& id, const std::string& token) override;
    void OnWaitingEnd(int waitId) override;

    void bind(engine::Binder& layout) override;
    void onLoaded() override;

private:
    void onEnter() override;
    void onExit() override;

    // From the account kit to the list of game servers.
    void _TryLogin();
    void onLoginEndDelay();
    void RequestLoginList();
    void _onLoginListCallBack(const engine::HttpResponse& response);

    bool takesButtons() const;
    void onLogin();
    void onChangeUser();
    void onSelectServer();
    void chooseServer(uint32_t serverId);
    void showStartPanel();
    void showCurrentInfo();

    engine::Sprite* m_pEye = nullptr;
    engine::Sprite* m_pMuGeDao = nullptr;
    engine::Node* m_pGoGameLayer = nullptr;
    engine::Button* m_pStartButton = nullptr;
    engine::Button* m_pSelectServer = nullptr;
    engine::Label* m_pQQ = nullptr;
    QXServerSelectCell* m_pCurrentServer = nullptr;
    engine::Label* m_pUserName = nullptr;
    engine::Node* m_pServerListLayer = nullptr;
    QXTableView* m_pServerList = nullptr;

    bool m_loginTried = false;
    /// The default is drawn at random among equals, and the player is to enter the one that is shown.
    uint32_t m_shownServerId = 0;
};
