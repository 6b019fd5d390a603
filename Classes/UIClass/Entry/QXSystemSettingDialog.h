// The settings: music and sound, the account, and the player's own head picture, which is uploaded on closing.
#pragma once

#include "ModalDialog.h"
#include "QXWaitingDialog.h"
#include "QXYesNoDialog.h"
#include "engine/Button.h"

class QXHeadIcon;

namespace engine {
struct HttpResponse;
}

class QXSystemSettingDialog : public ModalDialog, public QXWaitingDialogDelegate, public QXYesNoDialogDelegate {
public:
    // With cropAtOpening set, the cropping starts as soon as the dialog is entered, as if the
    // player had tapped the head picture.
    static void ShowDialog(bool cropAtOpening);

    void OnWaitingEnd(int waitId) override;
    void onYesNoChoose(bool yes, int tag) override;
    void bind(engine::Binder& layout) override;
    void onLoaded() override;

private:
    void onEnter() override;
    void onExit() override;
    void InitUI();

    void onSetEffect();
    void onSetMusic();
    void onAcount();
    void onLogout();
    void onClose();

    // The head picture.
    void onSetSelfIcon();
    // Called by the timer; does nothing until a crop has been reported as finished.
    void IsPicCutOK();
    void SendRequestHttp();
    void _HttpCallFun(const engine::HttpResponse& response);

    engine::Label* m_pName = nullptr;
    engine::Button* m_pEffectOff = nullptr;
    engine::Button* m_pEffectOn = nullptr;
    engine::Button* m_pMusicOff = nullptr;
    engine::Button* m_pMusicOn = nullptr;
    engine::Button* m_pSetSelfIconButton = nullptr;
    engine::Button* m_pUserCenterButton = nullptr;
    QXHeadIcon* m_pHeadIcon = nullptr;

    // Holds the argument of ShowDialog until the first onEnter uses it up.
    bool m_cropAtOpening = false;
    // A cropped picture is shown but not yet offered for upload. While this is true, InitUI leaves
    // the head icon alone; onClose clears it.
    bool m_pictureChanged = false;
};
